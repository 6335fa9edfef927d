// The away-earnings popup.
#include "economy/scene/OfflineEarnings.h"

#include <QParallelAnimationGroup>
#include <QPointer>
#include <algorithm>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/GardenerPopup.h"
#include "events/TutorialSeams.h"
#include "events/scene/CollectCrystalButton.h"
#include "events/scene/CollectRewardButton.h"
#include "events/scene/PopupKit.h"
#include "garden/scene/PlantEffects.h"
#include "menus/MapSeams.h"
#include "platform/Device.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "publisher/AD.h"
#include "services/Ads.h"
#include "services/SoundBase.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

const QSizeF kPanel(860, 1120);
const QSizeF kButton(520, 140);
// Steps of a fifteenth of a second for the count-up and a tenth for a multiplied reward, whose
// payment comes two seconds after its start.
constexpr float kCountUpStep = 0.06666667f;
constexpr float kMultiplyStep = 0.1f;
constexpr float kMultiplySeconds = 2.0f;

QString Oxygen(double amount) {
  return QStringLiteral("<sprite=0> ") + QString::fromStdString(StringExtension::ToCurrency(amount));
}

DateTime Now() { return Device::clock().UtcNow(); }

// Waits until `at` seconds after `start` (game time): steps counted from the
// start do not add up a frame's lateness each.
WaitSeconds Until(float start, float at) { return WaitSeconds{std::max(0.0f, start + at - Main::time())}; }

// Time since the current world's away period began, or zero when there is no data or no current
// world.
TimeSpan AwayTime() {
  const GameData* data = Main::data.get();
  if (!data || !data->currentWorld) return TimeSpan::Zero();
  return Now() - data->currentWorld->OOWTimestamp;
}

}  // namespace

OfflineEarnings::OfflineEarnings(QGraphicsItem* layer) : Popup(layer, QStringLiteral("OfflineEarnings")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  title = PopupKit::Title(*this, QStringLiteral("离线收益"), kPanel);
  auto* glow = new ArtItem(IconPainter::Get(Icon::Star, 250), popup());
  glow->setPos(0, -298);
  glow->setOpacity(0.85);
  particles = new PlantEffect(PlantEffect::Kind::Bubbles, popup());
  particles->setScale(260);
  particles->setPos(0, -120);
  auto* bubble = new ArtItem(IconPainter::Get(Icon::OxygenGreen, 170), popup());
  bubble->setPos(0, -290);

  awayNotice = PopupKit::Message(*this, QStringLiteral("AwayNotice"), {}, -100, 700);
  // Sits in the same place as awayNotice. ShowImmediately shows one and hides the other, so they
  // do not overlap.
  gardenerNotice = new Button(popup(), QStringLiteral("OfflineEarnings.GardenerNotice"), UiPainter::Pill({760, 150}));
  gardenerNotice->label()->SetFontSize(Palette::kSmallFont);
  gardenerNotice->label()->SetBold(false);
  gardenerNotice->setPos(0, -100);
  gardenerNotice->hide();
  connect(gardenerNotice, &Button::clicked, this, [] {
    if (GardenerPopup* g = GardenerPopup::Instance()) g->ShowFromOfflineEarnings();
  });

  amountLabel = new RichTextLabel(popup(), QStringLiteral("OfflineEarnings.Amount"));
  amountLabel->SetFontSize(84);
  amountLabel->SetBold(true);
  amountLabel->SetColor(Palette::Color(Palette::kTextDark));
  amountLabel->setPos(0, 36);
  multiplyLabel = new RichTextLabel(popup(), QStringLiteral("OfflineEarnings.Multiply"));
  multiplyLabel->SetFontSize(96);
  multiplyLabel->SetBold(true);
  multiplyLabel->SetColor(Palette::Color(Palette::kAccentGreen));
  multiplyLabel->SetOutline(Palette::Color(Palette::kTextLight), 8);
  multiplyLabel->setPos(300, 0);
  multiplyLabel->setOpacity(0);
  notice = new RichTextLabel(popup(), QStringLiteral("OfflineEarnings.Notice"));
  notice->SetFontSize(44);
  notice->SetBold(true);
  notice->SetColor(Palette::Color(Palette::kBadge));
  notice->setPos(0, 106);
  notice->setOpacity(0);

  collectButton = new RewardButton(popup(), QStringLiteral("OfflineEarnings.Collect"), kButton);
  collectButton->SetText(QStringLiteral("领取"));
  collectx2Button = new CollectRewardButton(popup(), QStringLiteral("OfflineEarnings.Collectx2"),
                                            QStringLiteral("▶ x3 领取"), kButton);
  crystalsButton = new CollectCrystalButton(popup(), QStringLiteral("OfflineEarnings.CollectCrystals"),
                                            QStringLiteral("x5 领取"), kButton);
  SetCollectColour(true);
  connect(collectButton, &Button::clicked, this, [this] { Collect(); });
  connect(collectx2Button, &Button::clicked, this, [this] { TapCollectx2(); });
  connect(crystalsButton, &Button::clicked, this, [this] { CollectCrystals(); });

  paused_ = AppLifecycle::OnPaused.Subscribe([this] {
    // A count-up cut short by the background ends here, or the check on the
    // way back would leave the shorter offer on screen.
    if (!countUp_.Done()) StopCountUp();
    ClosePeriod();
  });
  quitting_ = Main::OnApplicationQuitting.Subscribe([this] { ClosePeriod(); });
  // A world entered from the map offers what it earned while the player was elsewhere.
  entered_ = MapSeams::OnWorldEntered.Subscribe([this] { Check(); });
  registration_ =
      Popup_Base::Register({AutomaticPopupSlot::OfflineEarnings, "OfflineEarnings", [this] { Check(); }, {}});
}

OfflineEarnings::~OfflineEarnings() {
  ClosePeriod();
  if (instance_ == this) instance_ = nullptr;
}

// Runs on pause, on quit and from the destructor, so it may be called more than once for the same
// period.
void OfflineEarnings::ClosePeriod() {
  if (Main::data) offer.ClosePeriod(*Main::data, Now());
}

void OfflineEarnings::Save() {
  if (Main::data) AwayOffer::Save(*Main::data, Now());
}

// The whole period is cut to the cap before it is split, so 12 h 30 min reads as 10 hours and 0
// minutes, not 10 and 30. 3 h 25 min 40 s gives 3 and 25, with the seconds dropped.
QString OfflineEarnings::GardenerText(TimeSpan away) {
  const TimeSpan cap = TimeSpan::FromHours(10);
  if (away >= cap) away = cap;
  const int hours = static_cast<int>(away.TotalHours());
  return QStringLiteral("The gardener maintaned your garden\nfor <b>%1 hours and %2 minutes")
      .arg(hours)
      .arg(away.Minutes());
}

void OfflineEarnings::SetAmount(double amount) { amountLabel->SetText(Oxygen(amount)); }

void OfflineEarnings::SetCollectColour(bool available) {
  collectButton->SetStyle(available ? Palette::ButtonStyle::Green : Palette::ButtonStyle::Grey);
}

// Puts the popup back to its empty state, then lets the offer decide whether to show it. It does
// nothing during a count-up or a multiplied reward, whose amount would otherwise be reset on
// screen.
void OfflineEarnings::Check() {
  if (animating() || TutorialSeams::isGuiding()) return;
  // Must come before animating_ is set below, because HideImmediately clears that flag.
  if (IsOpen()) HideImmediately();
  gardenerNotice->hide();
  awayNotice->hide();
  SetCollectColour(true);
  // Every way out below that starts no count-up has to clear this again; left set, it would make
  // animating() true and turn away each later Check.
  animating_ = true;
  multiplyLabel->setOpacity(0);
  notice->setOpacity(0);
  SetAmount(0);
  GameData* data = Main::data.get();
  if (!data) {
    animating_ = false;
    return;
  }
  switch (offer.RunCheck(*data, Now())) {
    case AwayOffer::Check::Cheated:
    case AwayOffer::Check::JustStarted:
    case AwayOffer::Check::NothingToPay: animating_ = false; return;
    case AwayOffer::Check::PaidSilently:
      animating_ = false;
      BubbleBar::AddImmediately(offer.earnings);
      SoundBase::PlayOneShot(SoundClip::collect);
      return;
    case AwayOffer::Check::Offered:
      // From here CountUp owns animating_, which stays true until the count ends or is stopped.
      countUp_ = CountUp();
      ShowImmediately();
      return;
  }
}

// Adds the offer's steps to a running total and shows it after each one. Cancelling it leaves a
// partial amount on the label, which is why StopCountUp writes the full one.
FrameSequence OfflineEarnings::CountUp() {
  particles->Play();
  amountLabel->setScale(1);
  pulse_.Start(Tween::Yoyo(amountLabel, "scale", 1.2, 0.15, 16));
  double total = 0;
  const float start = Main::time();
  for (int i = 0; i < AwayOffer::kCountUpSteps; ++i) {
    // Step i is due (i + 1) / 15 s after the start, so the third is due at 0.2 s. If a frame comes
    // only at 0.25 s, that step's successor waits just the rest of its own time.
    co_await Until(start, kCountUpStep * static_cast<float>(i + 1));
    total += offer.CountUpStep();
    SetAmount(total);
  }
  // Shows the exact earnings at the end, whatever rounding the summed steps have gathered.
  SetAmount(offer.earnings);
  SetCollectColour(true);
  animating_ = false;
}

// Leaves the popup as a finished count-up would: full amount, normal scale, animating_ cleared.
// The sequence is cancelled first so that it cannot write another partial total. The scale is set
// by hand because the killed pulse may stop halfway.
void OfflineEarnings::StopCountUp() {
  countUp_.Cancel();
  pulse_.Kill();
  amountLabel->setScale(1);
  particles->Stop();
  SetAmount(offer.earnings);
  animating_ = false;
}

// Chooses the layout afresh at each showing. The gardener comes first; otherwise the configured
// type decides.
void OfflineEarnings::ShowImmediately() {
  const ZarnJsonData_Defaults& config = ZarnJsonData::data.Defaults;
  if (config.Gardener) {
    layout = Layout::Gardener;
    awayNotice->hide();
    gardenerNotice->SetText(GardenerText(AwayTime()));
    gardenerNotice->show();
  } else {
    const CrystalsBar* bar = CrystalsBar::Instance();
    const bool crystalBar = bar && bar->isVisible();
    const int type = config.Multiply_Earnings_Type;
    // Types 2 and 3 sell for crystals and need the crystal bar on screen. Type 3 with the bar
    // hidden gives Basic, as does any other number, so the cast only ever sees 2 or 3.
    layout = (type == 2 || type == 3) && crystalBar ? static_cast<Layout>(type) : Layout::Basic;
    gardenerNotice->hide();
    awayNotice->SetText(QStringLiteral("你离开了 ") +
                        QString::fromStdString(StringExtension::ShortDurationText(AwayTime())));
    awayNotice->show();
  }
  // The buttons are placed before the popup is shown, so it opens with its final arrangement.
  Arrange();
  Popup::ShowImmediately();
  AD::OpenLoadMsg();
}

void OfflineEarnings::Arrange() {
  const bool triple = Ads::CanShowRewarded(AdRewardSource::OfflineEarnings, true);
  // The tripled reward needs an available video and is left out of the Third layout. The crystal
  // button appears only in Second and Third, so the gardener's layout has none.
  collectx2Button->setVisible(triple && layout != Layout::Third);
  crystalsButton->setVisible(layout == Layout::Second || layout == Layout::Third);
  collectx2Button->OnEnable();
  crystalsButton->OnEnable();
  // Visible buttons stack from the top: 180, 335 and 490 with all three. With neither extra, the
  // plain one moves up to 180.
  double y = 180;
  for (Button* b : {static_cast<Button*>(collectx2Button), static_cast<Button*>(crystalsButton),
                    static_cast<Button*>(collectButton)}) {
    // Asks about visibility within the popup. While the popup itself is hidden, isVisible() would
    // be false for every button and none would be placed.
    if (!b->isVisibleTo(popup())) continue;
    b->setPos(0, y);
    y += 155;
  }
  // With both extras the plain reward is the quiet one below them.
  const bool both = collectx2Button->isVisibleTo(popup()) && crystalsButton->isVisibleTo(popup());
  collectButton->setScale(both ? 0.85 : 1.0);
}

// Ends the count-up without writing the full amount, as the popup is going away. A running
// Multiply is not cancelled, so a reward already chosen is still paid.
void OfflineEarnings::HideImmediately() {
  countUp_.Cancel();
  pulse_.Kill();
  particles->Stop();
  animating_ = false;
  Popup::HideImmediately();
}

void OfflineEarnings::OnBack() {
  // Closing without a choice keeps the period open for the next check.
  if (paying_.Done()) Hide();
}

// Shows a reward on the bubble bar and closes the popup. The popup may have been hidden during
// Multiply, hence the check.
void OfflineEarnings::Paid(double amount, bool animate) {
  if (animate) {
    BubbleBar::AddAnimate(amount);
  } else {
    BubbleBar::AddImmediately(amount);
  }
  if (IsOpen()) Hide();
  SoundBase::PlayOneShot(SoundClip::collect);
}

// A tap during the count-up takes the full earnings, not the amount shown so far; StopCountUp
// brings the label level with it. Outcomes not named here leave the popup as it is.
void OfflineEarnings::Collect() {
  if (!Main::data) return;
  switch (offer.Collect(*Main::data, Now())) {
    case AwayOffer::Outcome::Paid:
      StopCountUp();
      Paid(offer.earnings, true);
      return;
    case AwayOffer::Outcome::ClosedUnpaid:
      if (IsOpen()) Hide();
      return;
    default: return;
  }
}

void OfflineEarnings::TapCollectx2() {
  // Ignores taps once the offer is collected or while a multiplied reward is running.
  if (offer.collected || !paying_.Done()) return;
  // On a manipulated clock the option only closes: no video to watch for nothing.
  if (TimeCheatDetector::cheated) {
    Collectx2();
    return;
  }
  if (!Ads::CanShowRewarded(AdRewardSource::OfflineEarnings, false)) {
    SoundBase::PlayOneShot(SoundClip::error);
    return;
  }
  // The reward follows a video watched to the end, which also reports it.
  QPointer<OfflineEarnings> self(this);
  // The popup can be destroyed while the video plays; `self` is then null and the callback does
  // nothing.
  Ads::ShowRewarded(AdRewardSource::OfflineEarnings, [self] {
    if (self) self->Collectx2();
  });
}

// Only makes the choice and starts the animation. The payment is made by PayTriple at the end of
// Multiply.
void OfflineEarnings::Collectx2() {
  switch (offer.ChooseTriple()) {
    case AwayOffer::Outcome::Started:
      StopCountUp();
      paying_ = Multiply(3);
      return;
    case AwayOffer::Outcome::ClosedUnpaid:
      if (IsOpen()) Hide();
      return;
    default: return;
  }
}

void OfflineEarnings::CollectCrystals() {
  if (!Main::data) return;
  // The crystals are checked here, but PayFiveFold can still refuse about two seconds later, when
  // the animation ends.
  switch (offer.ChooseFiveFold(*Main::data, ZarnJsonData::data.Defaults.HC_Multiply)) {
    case AwayOffer::Outcome::Started:
      StopCountUp();
      paying_ = Multiply(5);
      return;
    case AwayOffer::Outcome::NotEnoughCrystals: ShowNotEnoughCrystals(); return;
    default: return;
  }
}

void OfflineEarnings::ShowNotEnoughCrystals() {
  // Told inside the popup, which stays open and usable; a tip would replace it.
  notice->SetText(QStringLiteral("水晶不足"));
  notice->setOpacity(1);
  // The text stays full for 1.2 s, then fades over 0.4 s, so it is gone 1.6 s after the tap.
  noticeFade_.Start(Tween::After(1.2, Tween::Make(notice, "opacity", 0.0, 0.4)));
  SoundBase::PlayOneShot(SoundClip::error);
}

// Steps the amount up to its multiple, then pays. While it runs, paying_ is not done, which keeps
// Check, going back and a new video tap out.
FrameSequence OfflineEarnings::Multiply(int factor) {
  SetCollectColour(false);
  collectx2Button->GreyOut();
  multiplyLabel->SetText(QStringLiteral("x%1").arg(factor));
  multiplyLabel->setOpacity(0);
  multiplyLabel->setScale(3);
  auto* in = new QParallelAnimationGroup(multiplyLabel);
  in->addAnimation(Tween::Make(multiplyLabel, "opacity", 1.0, 1.0));
  in->addAnimation(Tween::Make(multiplyLabel, "scale", 1.0, 1.0, QEasingCurve::OutBounce, 3.0));
  Tween::After(0.25, in);
  const float start = Main::time();
  for (int k = 1; k <= AwayOffer::kMultiplySteps; ++k) {
    // Label k is due k tenths of a second after the start, so label 5 comes at 0.5 s.
    co_await Until(start, kMultiplyStep * static_cast<float>(k));
    SetAmount(factor == 3 ? offer.TripleLabel(k) : offer.FiveFoldLabel(k));
    // Each step returns to normal size before its pulse, so a pulse cut short does not become the
    // start of the next.
    amountLabel->setScale(1);
    pulse_.Start(Tween::Yoyo(amountLabel, "scale", 1.1, 0.05, 1));
  }
  // Holds the payment until two seconds from the start, however soon the last label was shown.
  co_await Until(start, kMultiplySeconds);
  // Fetched after the waits because the data may have gone while the sequence was suspended;
  // nothing is paid then.
  GameData* data = Main::data.get();
  if (!data) co_return;
  if (factor == 3) {
    offer.PayTriple(*data, Now());
    // The bar gets the multiplied sum: earnings of 200 give 600 here and 1000 for the fivefold
    // reward.
    Paid(offer.earnings * 3, false);
    co_return;
  }
  if (offer.PayFiveFold(*data, ZarnJsonData::data.Defaults.HC_Multiply, Now()) != AwayOffer::Outcome::Paid) {
    // The crystals went elsewhere meanwhile: the offer is as it was.
    SetCollectColour(true);
    collectx2Button->OnEnable();
    crystalsButton->OnEnable();
    multiplyLabel->setOpacity(0);
    SetAmount(offer.earnings);
    ShowNotEnoughCrystals();
    co_return;
  }
  CrystalsBar::UpdateLabel();
  Paid(offer.earnings * 5, false);
}

}  // namespace verdelle
