// Count-ups of the currency bars: their texts, the wait for popups, and one
// oxygen count-up at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BubbleCountUp.h"
#include "economy/CrystalCountUp.h"
#include "services/Wiring.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Runs the oxygen and crystal count-ups against a recording bar, with Main's frame tasks driven by
// hand at 60 frames a second. A count-up is told the gain after the balance already contains it,
// starts its text at balance minus gain and writes 20 further texts up to the balance.
// RecordingBar keeps what it was told in call order, so the tests read the whole animation after
// the frames have run. The count-ups advance through Main, hence the fixture builds one and ticks
// it through Frames.
class RecordingBar : public CountUpView {
 public:
  void SetText(const std::string& t) override { texts.push_back(t); }
  void StartParticles() override { ++particles; }
  void ScaleLabel(float s, float) override { scales.push_back(s); }
  void PulseIcon() override { ++pulses; }
  std::vector<std::string> texts;
  std::vector<float> scales;
  int particles = 0, pulses = 0;
};

class CountUpTest : public NewGameFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) main->Tick(1.0f / 60.0f);
  }
  // Main owns the frame tasks; the fixture's state replaces the loaded one.
  CountUpTest() {
    auto state = std::move(Main::data);
    main = std::make_unique<Main>(Wiring::RulesHooks());
    Main::data = std::move(state);
  }
  // Ends Main while bar and popupOpen still exist; by order of declaration they would be destroyed
  // before it.
  ~CountUpTest() override { main.reset(); }

  std::unique_ptr<Main> main;
  RecordingBar bar;
  bool popupOpen = false;
};

TEST_F(CountUpTest, OxygenCountsUpFromBeforeTheGainInTwentySteps) {
  BubbleCountUp countUp(bar, [this] { return popupOpen; });
  island().bubbles = 17345;
  ASSERT_TRUE(countUp.Start(5000));
  // 17345 − 5000 is 12345, and the last digit is cut, not rounded up.
  EXPECT_EQ(bar.texts.front(), "12.34k");
  EXPECT_EQ(bar.particles, 1);
  Frames(120);
  EXPECT_FALSE(countUp.animating());
  ASSERT_EQ(bar.texts.size(), 21u);
  EXPECT_EQ(bar.texts[10], "14.84k");
  EXPECT_EQ(bar.texts.back(), "17.34k");
  EXPECT_EQ(bar.pulses, 1);
  EXPECT_EQ(bar.scales, (std::vector<float>{1.2f, 1.0f}));
}

TEST_F(CountUpTest, OxygenWaitsForPopupsAndDropsASecondGain) {
  BubbleCountUp countUp(bar, [this] { return popupOpen; });
  popupOpen = true;
  island().bubbles = 1000;
  ASSERT_TRUE(countUp.Start(1000));
  EXPECT_FALSE(countUp.Start(500));
  Frames(60);
  EXPECT_TRUE(bar.texts.empty());
  popupOpen = false;
  island().bubbles = 2000;  // production while waiting
  Frames(2);
  ASSERT_FALSE(bar.texts.empty());
  // The start is worked out when the wait ends: 2000 − 1000, where the balance at the time of
  // Start would have given 0.
  EXPECT_EQ(bar.texts.front(), "1000");
  // Production during the count-up shows too.
  island().bubbles = 2500;
  Frames(120);
  EXPECT_EQ(bar.texts.back(), "2500");
  EXPECT_EQ(bar.texts.size(), 21u);
  EXPECT_TRUE(countUp.Start(10));
}

TEST_F(CountUpTest, CrystalCountUpsOverlap) {
  CrystalCountUp countUp(bar, [this] { return popupOpen; });
  data().crystals = 95;
  countUp.Start(20);
  countUp.Start(5);
  EXPECT_EQ(countUp.Running(), 2u);
  EXPECT_EQ(bar.texts, (std::vector<std::string>{"75", "90"}));
  Frames(120);
  EXPECT_EQ(countUp.Running(), 0u);
  // Two runs of 21 texts each; neither replaces the other.
  EXPECT_EQ(bar.texts.size(), 42u);
  EXPECT_EQ(bar.texts.back(), "95");
  EXPECT_NE(std::find(bar.texts.begin(), bar.texts.end(), "76"), bar.texts.end());  // 75 + 20/20
}

}  // namespace
}  // namespace verdelle
