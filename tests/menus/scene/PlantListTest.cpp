// The plant list played through its buttons: refused purchases, buying and
// placing, the growth timer across a restart, accelerating, levelling one and
// ten steps at their exact prices, the next copy at the top level and the
// tab's badge.
#include "menus/scene/PlantListSceneFixture.h"

#include "core/StringExtension.h"
#include "core/Timer.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/TipPopup.h"
#include "garden/PlantLevels.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/PlantWaiting.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Drives the plant list through simulated taps and checks the records, oxygen balance, tips and
// scene objects that result. Tests edit the player's data directly, open the list, and step the
// harness so that labels and colours catch up before they are read. What a row tap does depends on
// its button's state: it buys, accelerates, levels or refuses. A purchase hands over to the
// shelves, where a second tap on a place plants the seed. The records are shared with the running
// game, so those edited outside the list need a shelf reload or a button update before the scene
// shows them.
class PlantListTest : public PlantListSceneTest {
 protected:
  // The new player's seed, placed and grown to `level` on floor 0.
  PlantData& GrowStarter(int32_t level, int32_t place = 1) {
    // Edits the record the world already holds instead of adding one, so the returned reference is
    // the one the row acts on. The reload comes last so that the shelves are built from the
    // finished record.
    PlantData& s = *FirstRecord();
    s.planted = true;
    s.floor = 0;
    s.place = place;
    s.level = level;
    PlantLevels::SetInfo(s, s.info);
    base().Reload();
    return s;
  }
  // A closed popup reads as an empty string, so the text of an earlier tip cannot satisfy a later
  // check.
  static QString Tip() { return TipPopup::Instance()->IsOpen() ? TipPopup::Instance()->text() : QString(); }
  static void CloseTip() { TipPopup::Instance()->HideImmediately(); }
  static QString Money(double v) { return QString::fromStdString(StringExtension::ToCurrency(v)); }
  static PlantWaiting* WaitingOf(const PlantData& r) {
    // Null when the record has no plant in the scene, and also when that plant's waiting display
    // is of another type. Tests that have just placed a seed therefore assert on it before reading
    // its label.
    Plant* p = PlantOf(r);
    return p ? dynamic_cast<PlantWaiting*>(p->waiting) : nullptr;
  }
};

TEST_F(PlantListTest, BuyingWithTooLittleLevelOrOxygenTipsAndChangesNothing) {
  island().bubbles = 1e6;
  OpenPlants();
  EXPECT_EQ(H().Label(RowName(1) + ".Buy.Label"), "4级解锁");
  // With a million in oxygen the price is no obstacle, so the tip shows that the level is a
  // condition of its own.
  ASSERT_TRUE(TapRow(1));
  EXPECT_EQ(Tip(), "等级不足");
  EXPECT_FALSE(world().plants->contains(1));
  EXPECT_EQ(island().bubbles, 1e6);
  CloseTip();

  data().level = 4;
  // One short of the price of 443, with the level now sufficient.
  island().bubbles = 442;
  H().Step();
  EXPECT_EQ(H().Label(RowName(1) + ".Buy.Label"), "种植\n<sprite=0> 443");
  EXPECT_EQ(Row(1).buyButton->model().look().color, UpgradeButtonColor::Grey);
  ASSERT_TRUE(TapRow(1));
  EXPECT_EQ(Tip(), "氧气不足");
  EXPECT_FALSE(world().plants->contains(1));
  EXPECT_EQ(island().bubbles, 442);
  // A refusal keeps the list open, whereas a successful purchase closes it to make way for
  // placing.
  EXPECT_TRUE(list().isActive);
}

// Placing is a layer of the back key: Escape takes the markers away, the seed
// stays bought and unplaced, and the next Escape offers to quit.
TEST_F(PlantListTest, TheBackKeyEndsPlacingAndKeepsTheSeedBought) {
  data().level = 4;
  island().bubbles = 1000;
  OpenPlants();
  ASSERT_TRUE(TapRow(1));
  ASSERT_TRUE(base().activePlaceholders);
  // The lookup yields a pointer to the kind's list of copies, hence the two dereferences before
  // the first copy is taken.
  auto seed = (**world().plants->get(1))[0];
  H().StepSeconds(0.5);
  H().PressBack();
  H().ReleaseBack();
  H().Step(2);
  EXPECT_FALSE(base().activePlaceholders);
  EXPECT_FALSE(base().PlaceAt(0, 2)->placeholderShown());
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
  EXPECT_FALSE(seed->planted);
  // 1000 - 443 = 557: the price was taken at the purchase, and ending the placing gives nothing
  // back.
  EXPECT_EQ(island().bubbles, 557);
  EXPECT_TRUE(world().plants->contains(1));
  // The row offers to place it again, for nothing.
  OpenPlants();
  ASSERT_TRUE(TapRow(1));
  EXPECT_EQ(island().bubbles, 557);
  EXPECT_TRUE(base().activePlaceholders);
  // Opening the panel also ends placing, and leaves no back-key layer behind.
  OpenPlants();
  EXPECT_FALSE(base().activePlaceholders);
  H().PressBack();
  H().ReleaseBack();
  H().StepSeconds(0.9);
  EXPECT_FALSE(list().isActive);
  H().StepSeconds(0.3);
  // The earlier press closed the panel, so this one must reach the exit popup. A placing layer
  // left behind would use up the press and keep the popup closed.
  H().PressBack();
  H().ReleaseBack();
  H().Step(2);
  EXPECT_TRUE(ExitPopup::Instance()->IsOpen());
}

TEST_F(PlantListTest, ABoughtSeedIsPlacedAndItsGrowthTimerSurvivesARestart) {
  data().level = 4;
  island().bubbles = 1000;
  OpenPlants();
  ASSERT_TRUE(TapRow(1));
  EXPECT_EQ(island().bubbles, 557);
  EXPECT_FALSE(list().isActive) << "the list makes way for placing";
  EXPECT_TRUE(base().activePlaceholders);
  auto seed = (**world().plants->get(1))[0];
  EXPECT_EQ(base().itemToPlace(), FloorPlaceItemData(seed));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("FloorPlace.0.2"));
  ASSERT_TRUE(seed->planted);
  ASSERT_NE(WaitingOf(*seed), nullptr);
  H().StepSeconds(1.4);
  EXPECT_TRUE(WaitingOf(*seed)->isVisible());
  // About 1.4 s after planting some 13.6 s remain, and the label drops the fraction.
  EXPECT_EQ(WaitingOf(*seed)->timeLabel->text(), "00:00:13");  // rank 1 grows in 15 s
  EXPECT_TRUE(WaitingOf(*seed)->collEnabled());

  // Quit first, then copy the store and the clock: both are reached through the harness, which the
  // reset destroys.
  H().game().lifecycle().Quit();
  const auto stored = H().StoreContents();
  const DateTime now = H().device.clock.UtcNow();
  h.reset();
  GameHarness::Options o;
  o.store = stored;
  o.utcNow = now + TimeSpan::FromSeconds(3);
  h = std::make_unique<GameHarness>(o);
  H().Step(3);
  // Fetched anew, because the earlier pointer refers to the record of the game that was closed.
  auto again = (**world().plants->get(1))[0];
  ASSERT_EQ(again->level, 0);
  ASSERT_NE(WaitingOf(*again), nullptr);
  EXPECT_TRUE(WaitingOf(*again)->isVisible());
  EXPECT_TRUE(WaitingOf(*again)->collEnabled()) << "a resumed wait shows at once";
  EXPECT_EQ(WaitingOf(*again)->timeLabel->text(), "00:00:10");
  // The wait went on while the game was closed.
  const double left = again->timer->GetTimeLeft().TotalSeconds();
  // 15 - 1.4 - 3 = 10.6 s, which the label above shows as 10. The tolerance leaves room for the
  // few frames stepped since the start.
  EXPECT_NEAR(left, 15 - 1.4 - 3, 0.2);
  // Growth is timed on the simulated clock. The limit of 20 s ends the loop if the timer never
  // fires, and the level check then fails.
  const DateTime from = H().device.clock.UtcNow();
  while (again->level == 0 && (H().device.clock.UtcNow() - from).TotalSeconds() < 20) H().Step();
  EXPECT_EQ(again->level, 1);
  EXPECT_NEAR((H().device.clock.UtcNow() - from).TotalSeconds(), left, 0.05);
  H().StepSeconds(0.5);
  EXPECT_FALSE(WaitingOf(*again)->isVisible());
  EXPECT_EQ(PlantOf(*again)->skinIndex, 1);
}

TEST_F(PlantListTest, AcceleratingFromTheRowOrTheDisplayGrowsTheSeedForFree) {
  OpenPlants();
  EXPECT_EQ(Row(0).buyButton->state(), UpgradeButtonState::PlantFree);
  ASSERT_TRUE(TapRow(0));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("FloorPlace.0.1"));
  auto seed = FirstRecord();
  OpenPlants();
  EXPECT_EQ(Row(0).buyButton->state(), UpgradeButtonState::AccelerateAvailable);
  EXPECT_TRUE(H().IsShown(RowName(0) + ".Buy.Accelerate"));
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(seed->level, 1);
  // Either outcome is accepted: the timer may be gone, or still there but stopped.
  EXPECT_FALSE(seed->timer && seed->timer->isActive);
  EXPECT_FALSE(WaitingOf(*seed)->isVisible());
  // Neither planting the starter nor accelerating it took or gave oxygen.
  EXPECT_EQ(island().bubbles, 0);
  H().Step();
  EXPECT_EQ(Row(0).buyButton->state(), UpgradeButtonState::UpgradeNotAvailable);

  // The display's own button, on a second seed.
  data().level = 4;
  // Exactly the price of kind 1, so the purchase leaves nothing over to pay for the acceleration
  // that follows.
  island().bubbles = 443;
  H().Step();
  ASSERT_TRUE(TapRow(1));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("FloorPlace.0.2"));
  auto second = (**world().plants->get(1))[0];
  H().StepSeconds(1.5);  // the button has grown in
  ASSERT_TRUE(WaitingOf(*second)->collEnabled());
  // Called directly instead of tapped. The check before it shows that the button would take a tap
  // by now.
  WaitingOf(*second)->Accelerate();
  EXPECT_EQ(second->level, 1);
  EXPECT_FALSE(WaitingOf(*second)->isVisible());
}

TEST_F(PlantListTest, ASeedInTheStorageRoomCannotBeAcceleratedFromTheRow) {
  PlantData& seed = *FirstRecord();
  seed.planted = true;
  // Floor -1 stands for the storage room. The record counts as planted there but has no place on a
  // shelf.
  seed.floor = -1;
  PlantLevels::SetInfo(seed, seed.info);
  // The seed was never placed by a tap, so its wait is started by hand. Without a running timer
  // there would be nothing to accelerate.
  seed.timer->ScheduleTimer(TimeSpan::FromSeconds(6));
  OpenPlants();
  ASSERT_EQ(Row(0).buyButton->state(), UpgradeButtonState::AccelerateAvailable);
  // Both counts are taken before the tap, so the differences belong to this tap alone: one error
  // sound and no click.
  const int errors = Played(SoundClip::error);
  const int clicks = Played(SoundClip::click);
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(Played(SoundClip::error), errors + 1);
  EXPECT_EQ(Played(SoundClip::click), clicks);
  EXPECT_EQ(seed.level, 0);
  EXPECT_TRUE(seed.timer->isActive);
}

TEST_F(PlantListTest, LevellingOneAndTenStepsChargesTheShownPrices) {
  PlantData& plant = GrowStarter(1);
  OpenPlants();
  island().bubbles = 33;
  H().Step();
  EXPECT_EQ(H().Label(RowName(0) + ".Buy.Label"), "升级\n<sprite=0> 33");
  EXPECT_EQ(Row(0).buyButton->model().look().color, UpgradeButtonColor::Blue);
  EXPECT_EQ(H().Label(RowName(0) + ".Level"), "等级 1");
  island().bubbles = 33;  // production ticks meanwhile do not count
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(plant.level, 2);
  EXPECT_EQ(island().bubbles, 0);
  EXPECT_FALSE(H().IsShown(RowName(0) + ".Buy10x"));

  island().bubbles = 1e6;
  H().Step();
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(plant.level, 3);
  // Each price is that of the step from l to l + 1, so levels 3 to 12 add up to the ten steps from
  // 3 to 13.
  double sum = 0;
  for (int32_t l = 3; l < 13; ++l) sum += PlantLevels::GetPrice(0, l);
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().IsShown(RowName(0) + ".Buy10x"));
  EXPECT_EQ(H().Label(RowName(0) + ".Buy10x.Label"), "x10\n<sprite=0> " + Money(sum));
  // Read after the waiting, because production also moves the balance while time passes.
  const double before = island().bubbles;
  ASSERT_TRUE(TapRow(0, "Buy10x"));
  EXPECT_EQ(plant.level, 13);
  EXPECT_NEAR(island().bubbles, before - sum, 1e-6);
  H().Step();
  EXPECT_EQ(H().Label(RowName(0) + ".Level"), "等级 13");
  EXPECT_EQ(H().Label(RowName(0) + ".Buy.Label"), "升级\n<sprite=0> " + Money(PlantLevels::GetPrice(0, 13)));
}

TEST_F(PlantListTest, LaterCopiesAndPowersChangeThePrices) {
  // Copy 2 at level 3 levels at the price of level 53, less power 4's share.
  PlantData& first = GrowStarter(50);
  auto second = std::make_shared<PlantData>();
  second->index = 0;
  // Copies count from 0, so this is the second one. With 50 levels to a copy, its level 3 is
  // priced as 50 + 3 = 53.
  second->plantNumber = 1;
  second->level = 3;
  second->planted = true;
  second->place = 2;
  PlantLevels::SetInfo(*second, first.info);
  world().AddPlantData(second);
  // The two powers act on different prices: 4 takes 2% off levelling and 3 takes 3% off a new
  // seed, so 443 becomes 429.71.
  Hold(4);
  Hold(3);
  data().level = 4;
  base().Reload();
  island().bubbles = 1e9;
  OpenPlants();
  EXPECT_EQ(H().Label(RowName(0) + ".Level"), "2/2   等级 3");
  EXPECT_EQ(H().Label(RowName(0) + ".Buy.Label"), "升级\n<sprite=0> " + Money(PlantLevels::GetPrice(0, 53) * 0.98));
  EXPECT_EQ(H().Label(RowName(1) + ".Buy.Label"), "种植\n<sprite=0> " + Money(443 * 0.97));
  const double before = island().bubbles;
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(second->level, 4);
  EXPECT_NEAR(island().bubbles, before - PlantLevels::GetPrice(0, 53) * 0.98, 1e-6);
  ASSERT_TRUE(TapRow(1));
  EXPECT_NEAR(island().bubbles, before - PlantLevels::GetPrice(0, 53) * 0.98 - 443 * 0.97, 1e-6);
}

TEST_F(PlantListTest, AtTheTopLevelTheRowOffersTheNextCopyAsAFreeSeed) {
  // One level below the top, so a single tap reaches 50 and brings the second copy.
  PlantData& plant = GrowStarter(49);
  island().bubbles = 1e9;
  OpenPlants();
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(plant.level, 50);
  H().Step();
  ASSERT_EQ((*world().plants->get(0))->size(), 2u);
  EXPECT_EQ(Row(0).buyButton->state(), UpgradeButtonState::PlantFree);
  EXPECT_EQ(H().Label(RowName(0) + ".Buy.Label"), "种植");
  EXPECT_EQ(H().Label(RowName(0) + ".Level"), "种子 2");
  ASSERT_TRUE(TapRow(0));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("FloorPlace.0.2"));
  auto copy = (**world().plants->get(0))[1];
  EXPECT_TRUE(copy->planted);
  EXPECT_EQ(copy->plantNumber, 1);
  EXPECT_NE(PlantOf(*copy), nullptr);
  OpenPlants();
  // The new copy carries on the kind's price scale at 51 instead of starting again at 1.
  EXPECT_EQ(Row(0).row().price, PlantLevels::GetPrice(0, 51));
}

TEST_F(PlantListTest, TheBadgeRisesOnlyWhenTheAffordableCountGrows) {
  GrowStarter(1);
  // Clears any badge from the setup. The step then lets the list count with too little oxygen for
  // the level price of 33.
  plants().HideBadge();
  H().Step();
  const int sound = Played(SoundClip::notification);
  EXPECT_FALSE(plants().BadgeVisible());
  island().bubbles = 33;
  H().Step();
  EXPECT_TRUE(plants().BadgeVisible());
  EXPECT_EQ(Played(SoundClip::notification), sound + 1);
  // Hiding the badge does not reset the remembered count, so an unchanged count over ten frames
  // must not raise it again.
  plants().HideBadge();
  H().Step(10);
  EXPECT_FALSE(plants().BadgeVisible()) << "the count did not grow";
  island().bubbles = 0;
  H().Step();
  island().bubbles = 33;
  H().Step();
  EXPECT_TRUE(plants().BadgeVisible()) << "it fell and grew again";
  EXPECT_EQ(Played(SoundClip::notification), sound + 2);

  // Not while the plants are shown in the open panel.
  OpenPlants();
  // The same fall and rise that raised the badge above. Only the open panel differs.
  island().bubbles = 0;
  H().Step();
  island().bubbles = 33;
  H().Step();
  EXPECT_FALSE(plants().BadgeVisible());
  EXPECT_EQ(Played(SoundClip::notification), sound + 2);
}

TEST_F(PlantListTest, WithoutAFreePlaceTheSeedStaysChosenWithATip) {
  // Four plants on each of the first two floors take up the places a seed could go to.
  for (int32_t p = 0; p < 4; ++p) PutPlant(1, 5, 0, p);
  for (int32_t p = 0; p < 4; ++p) PutPlant(2, 5, 1, p);
  OpenPlants();
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(Tip(), "没有空位啦，\n多余植物可移至储存室");
  // The tip does not cancel the choice: the starter stays the item to place.
  EXPECT_EQ(base().itemToPlace(), FloorPlaceItemData(FirstRecord()));
}

}  // namespace
}  // namespace verdelle

namespace verdelle {
namespace {

TEST_F(PlantListTest, PointingAtAKindScrollsToItsRowAndFlashesIt) {
  const int last = static_cast<int>(plants().rows().size()) - 1;
  ASSERT_GT(last, 20);
  EXPECT_FALSE(Row(last).isVisible()) << "rows far below the view are culled";
  EXPECT_TRUE(Row(0).isVisible());
  // Highlight takes the kind's index, not the row's position, so the index is read from the row
  // itself.
  list().Highlight(Row(30).row().info().index);
  H().StepSeconds(0.35);
  EXPECT_TRUE(list().isActive);
  EXPECT_TRUE(Row(30).isVisible());
  EXPECT_FALSE(Row(0).isVisible());
  // The row's origin in the view's coordinates: a y near 0 means its top edge meets the top of the
  // view.
  const QPointF at = Row(30).mapToItem(plants().scrollRect, QPointF(0, 0));
  EXPECT_NEAR(at.y(), 0, 30) << "the row stands at the top of the view";
  // The flash starts only after the scroll: nothing at 0.35 s, nearly full at about 1.95 s and
  // gone again by about 3.55 s.
  EXPECT_EQ(Row(30).highlightBg->opacity(), 0);
  H().StepSeconds(1.6);
  EXPECT_GT(Row(30).highlightBg->opacity(), 0.8);
  H().StepSeconds(1.6);
  EXPECT_LT(Row(30).highlightBg->opacity(), 0.1);
}

TEST_F(PlantListTest, TheOpenListAsRendered) {
  data().level = 12;
  GrowStarter(23, 1);
  PutPlant(1, 9, 0, 2);
  PutPlant(2, 0, 1, 1);
  plants().UpdateButtons();  // the records were made outside the list
  island().bubbles = 25000;
  OpenPlants();
  ASSERT_TRUE(TapRow(0));
  H().StepSeconds(1.0);
  plants().scrollRect->SetOffset(0);
  H().StepSeconds(0.3);
  // Pictures are saved only when the variable names a directory. Without it the test writes no
  // file.
  if (const char* dir = std::getenv("VERDELLE_SCREENSHOT_DIR"))
    H().SaveScreenshot(QString(dir) + "/plant-list-test.png");
  list().Hide();
  H().StepSeconds(1.5);
  if (const char* dir = std::getenv("VERDELLE_SCREENSHOT_DIR"))
    H().SaveScreenshot(QString(dir) + "/plant-list-closed-test.png");
  // Only the size is compared, not the pixels, so a change of artwork does not fail the test.
  const QImage shot = H().Screenshot();
  EXPECT_EQ(shot.size(), QSize(540, 960));
}

}  // namespace
}  // namespace verdelle
