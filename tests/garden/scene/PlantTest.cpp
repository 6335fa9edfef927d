// A plant on screen: its tap yield and "+" spacing, the growth stage as it
// levels, the planter colour of later copies, seeds and hanging plants.
#include "core/StringExtension.h"
#include "core/Timer.h"
#include "economy/scene/Plus.h"
#include "events/TutorialSeams.h"
#include "garden/PlantLevels.h"
#include "garden/PlanterColors.h"
#include "garden/scene/EffectSprite.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/PlantEffects.h"
#include "garden/scene/PlantSkin.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"
#include "menus/scene/ListCustomization.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

class PlantTest : public GardenSceneTest {
 protected:
  // A plant whose production ticks are held back, so only taps yield.
  std::shared_ptr<PlantData> QuietPlant(int32_t kind, int32_t level, int32_t floor, int32_t place) {
    auto p = PutPlant(kind, level, floor, place);
    p->insideWorld = &world();
    p->insideIsland = &island();
    p->nextTime = 1e9f;
    return p;
  }
  static std::vector<QString> PlusTexts(GameHarness& h) {
    std::vector<QString> texts;
    for (QGraphicsItem* item : h.scene().items())
      if (auto* plus = dynamic_cast<Plus*>(item); plus && plus->isVisible()) texts.push_back(plus->text->text());
    return texts;
  }
};

TEST_F(PlantTest, ATapYieldsOneTicksProductionAndShowsItsPlus) {
  auto p = QuietPlant(0, 1, 0, 1);
  ASSERT_EQ(p->value, 1);
  const double progress = data().levelValue;
  ASSERT_TRUE(H().Tap("Plant.0.0"));
  EXPECT_EQ(island().bubbles, 2);  // value 1 x multiplier 2
  EXPECT_EQ(data().levelValue, progress + 2);
  H().Step();
  EXPECT_EQ(PlusTexts(H()), std::vector<QString>{"+2"});
  // A second tap at once yields again but shows no second "+".
  ASSERT_TRUE(H().Tap("Plant.0.0"));
  EXPECT_EQ(island().bubbles, 4);
  EXPECT_EQ(PlusTexts(H()).size(), 1u);
  H().Step(6);  // 0.1 s after the first
  ASSERT_TRUE(H().Tap("Plant.0.0"));
  EXPECT_EQ(PlusTexts(H()).size(), 2u);
  // The labels rise, fade and go back to the pool within a second.
  H().StepSeconds(1.2);
  EXPECT_TRUE(PlusTexts(H()).empty());
  EXPECT_GE(PlusPool::World()->available(), 2u);
}

TEST_F(PlantTest, ProductionTicksShowTheirPlusWhileShown) {
  auto p = PutPlant(0, 10, 0, 0);
  H().StepSeconds(3.0);
  EXPECT_GE(island().bubbles, 2 * 11 * 2);  // at least two ticks of value 11
  EXPECT_GE(PlantOf(*p)->plus().timePlus(), 1.0f);
}

// The first rising bubble of a plant, where it was last put.
QPointF FirstBubble(const Plant& plant) {
  for (QGraphicsItem* child : plant.bubbles->childItems())
    if (auto* sprite = dynamic_cast<EffectSprite*>(child)) return sprite->at();
  ADD_FAILURE() << "no bubble sprite";
  return {};
}

TEST_F(PlantTest, APlantFarOffScreenHoldsItsBubblesAndBounceUntilItNearsTheView) {
  world().floors = 12;
  auto shown = PutPlant(0, 10, 0, 0);
  auto far = PutPlant(1, 10, 10, 0);  // 25 units above the floor in view
  H().Step();
  const Plant& a = *PlantOf(*shown);
  const Plant& b = *PlantOf(*far);
  ASSERT_TRUE(a.bubbles->playing());
  ASSERT_TRUE(b.bubbles->playing());
  // Over two seconds of production ticks the one in view bounces and its
  // bubbles rise; the far one earns as much and holds still.
  const QPointF aFrom = FirstBubble(a), bFrom = FirstBubble(b);
  const double before = island().bubbles;
  bool aBounced = false, bBounced = false;
  for (int i = 0; i < 120; ++i) {
    H().Step();
    aBounced |= a.bouncing;
    bBounced |= b.bouncing;
  }
  EXPECT_GT(island().bubbles, before);
  EXPECT_TRUE(aBounced);
  EXPECT_FALSE(bBounced);
  EXPECT_NE(FirstBubble(a), aFrom);
  EXPECT_EQ(FirstBubble(b), bFrom);
  // Scrolled into view it takes up its loop and bounces at its next tick,
  // while the first, now far below, holds still in turn.
  base().SetPosition(-21.0f);
  H().Step();
  const QPointF bNow = FirstBubble(b), aNow = FirstBubble(a);
  EXPECT_NE(bNow, bFrom);
  bBounced = aBounced = false;
  for (int i = 0; i < 120; ++i) {
    H().Step();
    aBounced |= a.bouncing;
    bBounced |= b.bouncing;
  }
  EXPECT_TRUE(bBounced);
  EXPECT_FALSE(aBounced);
  EXPECT_NE(FirstBubble(b), bNow);
  EXPECT_EQ(FirstBubble(a), aNow);
}

TEST_F(PlantTest, TheGrowthStageChangesAtEveryTenthLevel) {
  auto p = QuietPlant(0, 9, 0, 0);
  Plant* plant = PlantOf(*p);
  ASSERT_EQ(plant->skinIndex, 1);
  const std::vector<std::pair<int, int>> expected = {{10, 2}, {19, 2}, {20, 3}, {30, 4}, {40, 5}, {49, 5}, {50, 5}};
  size_t next = 0;
  for (int level = 10; level <= 50; ++level) {
    PlantLevels::IncreaseLevelNow(*p);
    ASSERT_EQ(p->level, level);
    if (next < expected.size() && expected[next].first == level) {
      EXPECT_EQ(plant->skinIndex, expected[next].second) << level;
      ++next;
    }
    H().Step(2);
  }
  EXPECT_EQ(next, expected.size());
  // The stage art follows: stage 5 is not stage 1.
  const QString top = plant->skin->foreground->art().key;
  plant->ChangeSkin(1, false);
  EXPECT_NE(plant->skin->foreground->art().key, top);
}

TEST_F(PlantTest, ALevelUpWaitsForTheScrollToThePlantThenChangesTheLook) {
  world().floors = 6;
  base().Reload();
  auto p = QuietPlant(0, 19, 1, 0);
  Plant* plant = PlantOf(*p);
  base().SetPosition(-5);
  PlantLevels::IncreaseLevel(*p);
  EXPECT_EQ(p->level, 20);
  EXPECT_EQ(plant->skinIndex, 2);  // not yet
  H().StepSeconds(0.7);
  EXPECT_EQ(plant->skinIndex, 3);
  EXPECT_TRUE(plant->levelUp->isVisible());
  H().StepSeconds(0.5);
  // The column was brought round to the plant (as low as it goes).
  EXPECT_NEAR(base().position(), 0.0f, 1e-4);
}

TEST_F(PlantTest, LaterCopiesHaveTheSameSeededColourOnEveryStart) {
  // Copy 2 of kind 7 with no colour chosen yet, saved before it is ever shown.
  auto p = std::make_shared<PlantData>();
  p->index = 7;
  p->level = 3;
  p->plantNumber = 2;
  p->planted = true;
  p->floor = 1;
  p->place = 3;
  world().AddPlantData(p);
  Main::SaveGameData();
  const auto stored = H().StoreContents();
  const DateTime now = H().device.clock.UtcNow();
  h.reset();
  QString firstArt;
  for (int start = 0; start < 2; ++start) {
    GameHarness::Options o;
    o.store = stored;
    o.utcNow = now;
    h.reset();  // one game at a time
    h = std::make_unique<GameHarness>(o);
    H().Step(3);
    const auto& copies = *(*world().plants->get(7));
    const auto& copy = copies.back();
    ASSERT_EQ(copy->plantNumber, 2);
    EXPECT_EQ(copy->planterColor, PlanterColors::SeededEntry(7, 2) + 1) << start;
    Plant* plant = PlantOf(*copy);
    ASSERT_NE(plant, nullptr);
    const QString art = plant->skin->planter->art().key;
    if (start == 0) firstArt = art;
    EXPECT_EQ(art, firstArt);
  }
}

TEST_F(PlantTest, ASeedHasNoTouchAreaAndGrowsWhenAccelerated) {
  auto p = PutPlant(0, 0, 0, 2);
  Plant* plant = PlantOf(*p);
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->skinIndex, 0);
  EXPECT_EQ(plant->acceptedMouseButtons(), Qt::NoButton);
  ASSERT_TRUE(p->timer);
  EXPECT_TRUE(p->timer->isActive);  // the wait runs
  plant->Accelerate();
  EXPECT_EQ(p->level, 1);
  EXPECT_FALSE(p->timer->isActive);
  EXPECT_EQ(plant->skinIndex, 1);
  EXPECT_EQ(plant->acceptedMouseButtons(), Qt::LeftButton);
  EXPECT_EQ(p->value, PlantLevels::GetValue(p->info->valueIndex, 1));
}

TEST_F(PlantTest, TheGuidesFirstSeedGrowsAtOnceAndOnlyOnce) {
  auto seed = FirstRecord();
  {
    SeamBinding step =
        TutorialSeams::isOnStep.Bind([](TutorialStep s) { return s == TutorialStep::ClickOnPlacePlant; });
    base().itemToPlace() = seed;
    base().ShowPlaceHolders();
    ASSERT_TRUE(H().Tap("FloorPlace.0.1"));
  }
  EXPECT_EQ(seed->level, 1);
  EXPECT_EQ(PlantOf(*seed)->skinIndex, 1);
  H().StepSeconds(10);
  EXPECT_EQ(seed->level, 1);
}

TEST_F(PlantTest, HangingPlantsHangHigher) {
  auto hanging = QuietPlant(12, 5, 1, 0);
  ASSERT_TRUE(hanging->info->hanging);
  EXPECT_DOUBLE_EQ(WorldSpace::Y(PlantOf(*hanging)->skin), Plant::kArtYHanging);
  auto standing = QuietPlant(0, 5, 1, 1);
  EXPECT_DOUBLE_EQ(WorldSpace::Y(PlantOf(*standing)->skin), Plant::kArtY);
}

TEST_F(PlantTest, TapsInTheCustomisationPanelSelectOrDoNothing) {
  auto p = QuietPlant(0, 5, 0, 0);
  PlantData* selected = nullptr;
  delete ListCustomization::Instance();  // fakes take the customisation panel's place
  {
    SeamBinding open = CustomizationSeams::planterSectionOpen.Bind([] { return true; });
    SeamBinding select = CustomizationSeams::selectPlanter.Bind([&](PlantData& r) { selected = &r; });
    ASSERT_TRUE(H().Tap("Plant.0.0"));
  }
  EXPECT_EQ(selected, p.get());
  EXPECT_EQ(island().bubbles, 0);
  SeamBinding active = CustomizationSeams::isActive.Bind([] { return true; });
  ASSERT_TRUE(H().Tap("Plant.0.0"));
  EXPECT_EQ(island().bubbles, 0);
}

TEST_F(PlantTest, PlanterPreviewsKeepTheStoredChoice) {
  auto p = QuietPlant(0, 5, 0, 0);
  Plant* plant = PlantOf(*p);
  const int stored = p->planterColor;
  const QString art = plant->skin->planter->art().key;
  plant->ShowPlanterColor(stored == 2 ? 3 : 2);
  EXPECT_NE(plant->skin->planter->art().key, art);
  EXPECT_EQ(p->planterColor, stored);
  plant->HidePlanterColor();
  EXPECT_EQ(plant->skin->planter->art().key, art);
  plant->ChangePattern(3);
  EXPECT_EQ(p->pattern, 3);
  const QString third = plant->skin->planter->art().key;
  plant->ShowPattern(1);
  EXPECT_NE(plant->skin->planter->art().key, third);
  EXPECT_EQ(p->pattern, 3);
  plant->HidePattern();
  EXPECT_EQ(plant->skin->planter->art().key, third);
  // Out of range: drawn as the first entry, the record keeps its value.
  plant->ChangePattern(999);
  EXPECT_EQ(p->pattern, 999);
  plant->ChangePattern(0);
  const QString plain = plant->skin->planter->art().key;
  p->pattern = 999;
  plant->UpdatePlanter();
  EXPECT_EQ(plant->skin->planter->art().key, plain);
}

}  // namespace
}  // namespace verdelle
