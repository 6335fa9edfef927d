// A booster's use button.
#include "menus/scene/BoostersActivator.h"

#include <QPointer>

#include "core/Main.h"
#include "core/Timer.h"
#include "economy/TopBarSeams.h"
#include "events/TutorialSeams.h"
#include "menus/BoosterUse.h"
#include "menus/scene/BoosterEffects.h"
#include "menus/scene/List.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/Palette.h"
#include "services/Ads.h"
#include "services/Vibrations.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Shows whether one booster is ready or cooling down and runs it when pressed. The constructor
// finds the booster on the current island and listens to its timer: updates refresh the countdown
// and the bar, completion redraws the button through Check. A press goes to Use, which acts on the
// outcome of BoosterUse::Decide: it stops, offers a rewarded video, or fires the booster, starts
// its scene effect and redraws.
constexpr double kIcon = 170;
constexpr QSizeF kBand{190, 64};
constexpr double kBandY = 98;

BoosterArt ArtOf(BoosterType t) {
  switch (t) {
    case BoosterType::ReloadBoosters: return BoosterArt::Reload;
    case BoosterType::Fertilizer: return BoosterArt::Fertilizer;
    case BoosterType::Watering: return BoosterArt::Watering;
    case BoosterType::Repellant: return BoosterArt::Repellant;
    case BoosterType::OfflineEarnings: return BoosterArt::Offline;
  }
  return BoosterArt::Fertilizer;
}

const char* NameOf(BoosterType t) {
  switch (t) {
    case BoosterType::ReloadBoosters: return "Reload";
    case BoosterType::Fertilizer: return "Fertilizer";
    case BoosterType::Watering: return "Watering";
    case BoosterType::Repellant: return "Repellant";
    case BoosterType::OfflineEarnings: return "Offline";
  }
  return "";
}

}  // namespace

BoostersActivator::BoostersActivator(QGraphicsItem* parent, BoosterType t) : CheckButton(parent), type(t) {
  const QString name = QStringLiteral("Boosters.Activator.%1").arg(NameOf(t));
  setObjectName(name);
  auto* plate = new ArtItem(BoosterPainter::ActivatorPlate(kWidth), this);
  plate->setPos(0, -kHeight / 2 + kWidth / 2);
  spriteIconOld = BoosterPainter::Icon(ArtOf(t), kIcon, false);
  spriteIconNew = BoosterPainter::Icon(ArtOf(t), kIcon, true);
  icon = new Button(this, name + ".Button", spriteIconOld);
  icon->setPos(plate->pos() + QPointF(0, -8));
  available = BoosterPainter::ActivatorBand(kBand, true);
  notAvailable = BoosterPainter::ActivatorBand(kBand, false);
  bottomBackground = new ArtItem(available, this);
  bottomBackground->setPos(0, kBandY);
  progress = new ArtItem(BoosterPainter::ActivatorBand(QSizeF(kBand.width() - 16, 12), true), bottomBackground);
  progress->setObjectName(name + ".Progress");
  // Anchored at the left middle, so the horizontal scale set in OnTimerUpdate stretches the bar
  // from its left end instead of from its centre.
  progress->SetAnchor(QPointF(0, 0.5));
  // The bar is 190 - 16 = 174 wide and starts at -95 + 8 = -87, so when full it ends at 87 and
  // keeps 8 units free on both sides of the band.
  progress->setPos(-kBand.width() / 2 + 8, kBand.height() / 2 - 12);
  label = new RichTextLabel(bottomBackground, name + ".Label");
  label->SetFontSize(36);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kTextLight));
  label->SetOutline(Palette::Darker(Palette::Color(Palette::kActivatorCharging), 0.4), 4);
  connect(icon, &Button::clicked, this, &BoostersActivator::Use);

  // The lookup happens once, here. Without data, an island or a booster the pointer stays null:
  // the button then shows as ready, no timer is followed, and Use returns before deciding
  // anything.
  if (Main::data && Main::data->currentIsland) booster = Main::data->currentIsland->GetBooster(type);
  if (booster && booster->timer) {
    timerUpdate_ = booster->timer->OnUpdate.Subscribe([this] { OnTimerUpdate(); });
    timerComplete_ = booster->timer->OnComplete.Subscribe([this] { OnTimerComplete(); });
  }
  UpdateLabels();
}

void BoostersActivator::UpdateIcon() {
  icon->SetArt(ZarnJsonData::data.Defaults.FTUE_Enable ? spriteIconNew : spriteIconOld);
}

void BoostersActivator::Check() { UpdateLabels(); }

void BoostersActivator::UpdateLabels() {
  if (booster && BoosterUse::CoolingDown(*booster)) {
    SetCharging();
  } else {
    SetReady();
  }
}

void BoostersActivator::SetBand(bool ready) {
  const int band = ready ? 1 : 0;
  // Check can run often, so the art is set only on a change. band_ starts at -1, which matches
  // neither state, so the first call does set it.
  if (band == band_) return;
  band_ = band;
  bottomBackground->SetArt(ready ? available : notAvailable);
}

void BoostersActivator::SetCharging() {
  // Text and bar are filled in before the bar is shown, so it does not appear with a stale length
  // while waiting for the timer's next update.
  OnTimerUpdate();
  label->setPos(0, -10);
  progress->setVisible(true);
  SetBand(false);
}

void BoostersActivator::OnTimerUpdate() {
  if (!booster || !booster->timer) return;
  label->SetText(QString::fromStdString(BoosterUse::CountdownText(*booster->timer)));
  // The clamp keeps the bar inside the band if the percentage strays outside 0 to 1. At 0.25 the
  // 174 units shrink to 43.5.
  progress->setTransform(QTransform::fromScale(std::clamp(booster->timer->GetPercentage(), 0.0f, 1.0f), 1));
}

// The walk starts at the parent, not at the button, because SetReady hides the button itself while
// no video is ready. Testing the button too would keep it hidden for good after the first time.
// With fewer than three ancestors the ones present decide.
bool BoostersActivator::SectionShown() const {
  // The row, its layout and the section above it.
  const QGraphicsItem* p = parentItem();
  for (int i = 0; i < 3 && p; ++i, p = p->parentItem())
    if (!p->isVisible()) return false;
  return true;
}

void BoostersActivator::SetReady() {
  label->setPos(0, 0);
  progress->setVisible(false);
  SetBand(true);
  if (type == BoosterType::ReloadBoosters) {
    label->SetText(QStringLiteral("刷新道具"));
    // While the section is hidden the ads are not asked and the last visibility stays; the next
    // Check with the section shown catches up.
    if (SectionShown()) {
      const bool ready = Ads::IsAdReady(AdRewardSource::ReloadBoosters, 5);
      // reloadShown_ starts true because a new item is visible, so the first unready answer
      // already counts as a change and hides the button.
      if (ready != reloadShown_) {
        reloadShown_ = ready;
        setVisible(ready);
      }
    }
    return;
  }
  label->SetText(QStringLiteral("已准备"));
}

void BoostersActivator::OnTimerComplete() {
  Check();
  if (List* list = List::Instance()) list->ShowBoosterBadge();
}

// Starts the scene's reaction after the booster has fired. The caller must have checked that
// booster is set, as its value is read here without a test. Fertilizer and watering pass that
// value for both arguments, while the repellant uses only the shown amount.
void BoostersActivator::Fired(double shown) {
  switch (type) {
    case BoosterType::Fertilizer:
      if (BoosterEffects* e = BoosterEffects::Instance())
        e->ActivateFertilizer(static_cast<float>(booster->value), static_cast<float>(booster->value));
      break;
    case BoosterType::Watering:
      if (BoosterEffects* e = BoosterEffects::Instance())
        e->ActivateWatering(static_cast<float>(booster->value), static_cast<float>(booster->value));
      break;
    case BoosterType::Repellant: TopBarSeams::oxygenAddAnimate(shown); break;
    default: break;
  }
}

void BoostersActivator::Use() {
  TutorialSeams::deactivate();
  GameData* data = Main::data.get();
  if (!data || !booster) return;
  BoosterUse::Outcome out = BoosterUse::Decide(*data, *booster, ZarnJsonData::data.Defaults.FTUE_Enable);
  switch (out.action) {
    case BoosterUse::Action::CoolingDown: return;
    case BoosterUse::Action::Nothing: Vibrations::DoHaptic(VibrationsHaptic::Light); return;
    case BoosterUse::Action::ShowReloadAd: {
      if (!Ads::CanShowRewarded(AdRewardSource::ReloadBoosters, true)) return;
      // The callback may run after this button is destroyed, so it holds a QPointer, which turns
      // null then. The reward does not depend on the button: data and island are read again when
      // the callback runs, and the grant comes before the redraws so that they show its result.
      Ads::ShowRewarded(AdRewardSource::ReloadBoosters, [alive = QPointer<BoostersActivator>(this)] {
        if (Main::data && Main::data->currentIsland) BoosterUse::ReloadGranted(*Main::data->currentIsland);
        if (alive) alive->Check();
        // The other buttons show "已准备" at once, not at the next refresh.
        if (List* list = List::Instance()) list->CheckAll();
      });
      Vibrations::DoHaptic(VibrationsHaptic::Light);
      return;
    }
    case BoosterUse::Action::Fired: break;
  }
  if (type == BoosterType::Fertilizer) TutorialSeams::activate(TutorialStep::ClickedOnBoosterButton);
  if (!out.hint.empty()) {
    if (List* list = List::Instance()) list->Hide();
    TopBarSeams::showInfoTextAndHideAfter(out.hint, 5);
    if (List* list = List::Instance()) list->ShowBoosterBadge();
  }
  // The repellant's effect is split: this part starts before Fire, and the oxygen animation
  // follows in Fired with the outcome's shown amount.
  if (type == BoosterType::Repellant) {
    if (BoosterEffects* e = BoosterEffects::Instance()) e->ActivateRepellant();
  }
  BoosterUse::Fire(*data, *booster, out);
  Fired(out.shown);
  // Comes after Fire so that the label and the band are drawn from the state the use has left
  // behind.
  Check();
  Vibrations::DoHaptic(VibrationsHaptic::Light);
}

}  // namespace verdelle
