// The boosters section.
#include "menus/scene/BoostersListSection.h"

#include "core/Main.h"
#include "economy/Boosters.h"
#include "events/TutorialSeams.h"
#include "menus/scene/BoosterButton.h"
#include "menus/scene/BoostersActivator.h"
#include "menus/scene/Inventory.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/Palette.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Builds the boosters tab once and rearranges it each time it is shown. Show picks the layout from
// the shop settings and the player's level, sets the default titles, lets ArrangeForTutorial
// change titles, visibility and button places, and then positions the rows and refreshes their
// contents. While a booster step of the tutorial is on, the reload and the upgrade rows can be
// hidden; a later Show past those steps brings them back.
constexpr QSizeF kRibbon{620, 84};
constexpr double kActivatorsY = 117.5;  // layout units, the row's middle

RichTextLabel* Title(QGraphicsItem* parent, const QString& name, double x, double y) {
  auto* ribbon = new ArtItem(BoosterPainter::TitleRibbon(kRibbon, Palette::Color(Palette::kHeaderBottom)), parent);
  ribbon->setPos(x, y);
  auto* t = new RichTextLabel(ribbon, name);
  t->SetFontSize(44);
  t->SetBold(true);
  t->SetColor(Palette::Color(Palette::kTextLight));
  t->SetOutline(Palette::Color(Palette::kTextGreen), 5);
  return t;
}

// Positions are in layout units of 3 canvas units, measured from the row's middle. Neighbours at
// -38.5 and 38.5 end up 231 canvas units apart, which leaves 21 between buttons 210 wide.
void PlaceActivators(const std::array<BoostersActivator*, 3>& a, std::array<double, 3> x) {
  for (size_t i = 0; i < a.size(); ++i)
    a[i]->setPos(x[i] * BoostersListSection::kUnit, kActivatorsY * BoostersListSection::kUnit);
}

}  // namespace

BoostersListSection::BoostersListSection(Parts parts, QObject* parent) : ListSection("List.Boosters", parts, parent) {
  LayerItem* content = scrollRect->content();
  const double cx = scrollRect->viewport().width() / 2;
  section_new = new LayerItem(content, "List.Boosters.SectionNew");
  titlePremiumBoosters = Title(section_new, "Boosters.TitlePremium", cx, 48);
  inventory = new Inventory(section_new);
  inventory->setPos(cx - Inventory::kWidth / 2, 100);
  titleBasicBoosters = Title(section_new, "Boosters.TitleBasic", cx, 340);

  activatorRow_ = new LayerItem(content, "Boosters.Activators");
  // The reload sits in a layer of its own because two owners control its visibility: the section
  // hides the slot for the tutorial, and the button hides itself while no video is ready. Neither
  // overrides the other this way.
  reloadSlot_ = new LayerItem(activatorRow_, "Boosters.ReloadSlot");
  auto* reload = new BoostersActivator(reloadSlot_, BoosterType::ReloadBoosters);
  reload->setPos(-115 * kUnit, kActivatorsY * kUnit);
  reloadBoosterButtons.push_back(reloadSlot_);
  activators = {new BoostersActivator(activatorRow_, BoosterType::Fertilizer),
                new BoostersActivator(activatorRow_, BoosterType::Watering),
                new BoostersActivator(activatorRow_, BoosterType::Repellant)};
  PlaceActivators(activators, {-38.5, 38.5, 115});

  upgradeRows_ = new LayerItem(content, "Boosters.UpgradeRows");
  int k = 0;
  for (BoosterType t :
       {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant, BoosterType::OfflineEarnings}) {
    auto* row = new BoosterButton(upgradeRows_, t);
    row->setPos(cx - BoosterButton::kWidth / 2, kRowStep * k++);
    upgradeButtons.push_back(row);
  }
  // Gives the rows and the scroll height valid values before the first Show.
  Layout(false);
}

void BoostersListSection::Layout(bool newLayout) {
  const double cx = scrollRect->viewport().width() / 2;
  // The new layout puts the inventory and the titles above the use buttons.
  const double top = newLayout ? 400 : 16;
  // The buttons' centres lie 117.5 * 3 = 352.5 below the row's origin and their upper half is 135
  // tall, so this shift puts their top edge exactly at top. For top 16 the row goes to -201.5 and
  // the centres to 151.
  activatorRow_->setPos(cx, top - (kActivatorsY * kUnit - 135));
  upgradeRows_->setPos(0, top + 300);
  // The 4 must match the number of upgrade rows made in the constructor, or the last ones cannot
  // be scrolled to. The old layout gives 16 + 300 + 848 + 12 = 1176, the new one 1560.
  scrollRect->SetContentHeight(top + 300 + kRowStep * 4 + 12);
}

void BoostersListSection::ArrangeForTutorial() {
  const auto& d = ZarnJsonData::data.Defaults;
  if (!d.FTUE_Enable) return;
  const GameData* data = Main::data.get();
  const GameData_Island* island = data ? data->currentIsland : nullptr;
  // Without an island or a booster the answer is no, so missing data keeps the tutorial's
  // arrangement during its steps.
  auto used = [&](BoosterType t) {
    auto b = island ? island->GetBooster(t) : nullptr;
    return b && Boosters::HasBeenUsed(*b);
  };
  const bool onBoosterSteps = TutorialSeams::isOnStep(TutorialStep::ClickedOnBoosterTab) ||
                              TutorialSeams::isOnStep(TutorialStep::ClickedOnBoosterButton);
  const bool allUsed = used(BoosterType::Fertilizer) && used(BoosterType::Repellant) && used(BoosterType::Watering);
  if (onBoosterSteps && !allUsed) {
    for (QGraphicsItem* o : reloadBoosterButtons) o->setVisible(false);
    for (QGraphicsItem* o : upgradeButtons) o->setVisible(false);
    // With the reload hidden, the three buttons move one place to the left and the fertilizer
    // takes the reload's spot at -115.
    PlaceActivators(activators, {-115, -38.5, 38.5});
    return;
  }
  titlePremiumBoosters->SetText(QStringLiteral("Inventory"));
  titleBasicBoosters->SetText(QStringLiteral("Free boosters"));
  TutorialSeams::activate(TutorialStep::ClickedOnAllBoosterButtons);
  // The step is read back after the activation, so the free upgrade is given only if that step is
  // really current and the island has a fertilizer booster.
  if (TutorialSeams::isOnStep(TutorialStep::ClickedOnAllBoosterButtons) && island && island->fertilizer)
    island->GetBooster(BoosterType::Fertilizer)->freeUpgrade = true;
  for (QGraphicsItem* o : reloadBoosterButtons) o->setVisible(true);
  for (QGraphicsItem* o : upgradeButtons) o->setVisible(true);
  PlaceActivators(activators, {-38.5, 38.5, 115});
}

void BoostersListSection::Show() {
  const auto& d = ZarnJsonData::data.Defaults;
  const bool newLayout = d.Shop_Type == 2 && Main::data && Main::data->level >= d.Shop_Lvl_Unlock;
  // The default titles must be set before ArrangeForTutorial, which may replace them.
  titlePremiumBoosters->SetText(QStringLiteral("Premium boosters"));
  titleBasicBoosters->SetText(QStringLiteral("Basic boosters"));
  ArrangeForTutorial();
  section_new->setVisible(newLayout);
  Layout(newLayout);
  ListSection::Show();
  for (BoostersActivator* a : activators) a->UpdateIcon();
  // value(0) gives null for an empty slot, and the cast passes that on, so a slot without a button
  // is skipped.
  if (auto* reload = dynamic_cast<BoostersActivator*>(reloadSlot_->childItems().value(0))) reload->UpdateIcon();
  for (QGraphicsItem* o : upgradeButtons) static_cast<BoosterButton*>(o)->UpdateLabels();
  if (newLayout) inventory->UpdateButtons();
  Check();
}

void BoostersListSection::Hide() {
  section_new->setVisible(false);
  ListSection::Hide();
}

}  // namespace verdelle
