// The start-up and resume sequences: they wait for the configuration and
// the clock check, then offer each automatic popup once the previous has closed.
#include "events/scene/Popup_Base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "events/scene/TipPopup.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// A clock check that answers only when the test says so.
struct HeldDetection final : TimeCheatDetection {
  Handler handler;
  int checks = 0;
  void StopDetection() override {}
  void StartDetection(Handler h) override { handler = std::move(h); }
  void ForceCheck() override { ++checks; }
  void Answer() {
    if (handler) handler(TimeCheckResult::Passed, TimeCheckError::None);
  }
};

class PopupSequenceTest : public ::testing::Test {
 protected:
  PopupSequenceTest() {
    TimeCheatDetector::SetDetection(&detection);
    Register(AutomaticPopupSlot::DailyRewards, "daily", [this] { return dailyOn; });
    Register(AutomaticPopupSlot::OfflineEarnings, "offline");
    Register(AutomaticPopupSlot::CurrencyGift, "gift");
  }
  ~PopupSequenceTest() override { TimeCheatDetector::SetDetection(nullptr); }

  void Register(AutomaticPopupSlot slot, const std::string& name, std::function<bool()> enabled = {}) {
    registrations.push_back(Popup_Base::Register({slot, name,
                                                  [this, name] {
                                                    offered.push_back(name);
                                                    if (TipPopup* t = TipPopup::Instance())
                                                      t->Show(QString::fromStdString(name));
                                                  },
                                                  std::move(enabled)}));
  }
  void CloseTip() {
    h.StepSeconds(0.6);
    ASSERT_TRUE(h.Tap("TipPopup.Ok"));
  }

  HeldDetection detection;
  GameHarness h;
  std::vector<std::string> offered;
  std::vector<AutomaticPopupRegistration> registrations;
  bool dailyOn = true;
};

TEST_F(PopupSequenceTest, StartUpWaitsForTheConfigurationAndTheClockThenOffersInSlotOrder) {
  ZarnJsonData::isDownloading = true;
  h.StepSeconds(1);
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  EXPECT_TRUE(offered.empty());
  ZarnJsonData::isDownloading = false;
  h.StepSeconds(1);
  EXPECT_TRUE(offered.empty());  // the clock has not answered
  detection.Answer();
  h.Step(2);
  EXPECT_EQ(offered, std::vector<std::string>{"offline"});
  h.StepSeconds(2);
  EXPECT_EQ(offered.size(), 1u);  // the next waits for this one to close
  CloseTip();
  h.Step(2);
  EXPECT_EQ(offered, (std::vector<std::string>{"offline", "gift"}));
  CloseTip();
  h.Step(2);
  EXPECT_EQ(offered, (std::vector<std::string>{"offline", "gift", "daily"}));
  EXPECT_TRUE(Popup_Base::initialCheck);
  EXPECT_FALSE(Popup_Base::Instance()->checking());
}

TEST_F(PopupSequenceTest, ASwitchedOffPopupIsSkipped) {
  dailyOn = false;
  h.Step(2);
  detection.Answer();
  h.Step(2);
  CloseTip();
  h.Step(2);
  CloseTip();
  h.StepSeconds(1);
  EXPECT_EQ(offered, (std::vector<std::string>{"offline", "gift"}));
  EXPECT_TRUE(Popup_Base::initialCheck);
}

TEST_F(PopupSequenceTest, AnOpenPopupHoldsTheStartBack) {
  TipPopup::NeedLevel();
  h.Step(2);
  detection.Answer();
  h.StepSeconds(1);
  EXPECT_TRUE(offered.empty());
  CloseTip();
  h.Step(2);
  EXPECT_EQ(offered, std::vector<std::string>{"offline"});
}

TEST_F(PopupSequenceTest, AfterTheFirstRunASceneLoadOrAReturnRunsTheResumeSequence) {
  dailyOn = false;
  h.Step(2);
  detection.Answer();
  h.Step(2);
  CloseTip();
  h.Step(2);
  CloseTip();
  h.Step(2);
  ASSERT_TRUE(Popup_Base::initialCheck);
  offered.clear();

  // A scene load: no wait for the configuration this time.
  ZarnJsonData::isDownloading = true;
  h.game().LoadScene();
  h.Step(3);
  EXPECT_EQ(offered, std::vector<std::string>{"offline"});
  CloseTip();
  h.Step(2);
  EXPECT_EQ(offered, (std::vector<std::string>{"offline", "gift"}));
  CloseTip();
  ZarnJsonData::isDownloading = false;
  offered.clear();

  // Back from the background: the clock is checked again and the sequence waits for it.
  const int checks = detection.checks;
  h.Minimise();
  h.Restore();
  EXPECT_EQ(detection.checks, checks + 1);
  h.Step(3);
  EXPECT_TRUE(offered.empty());
  detection.Answer();
  h.Step(2);
  EXPECT_EQ(offered, std::vector<std::string>{"offline"});
}

TEST_F(PopupSequenceTest, AReplacedSequenceStopsWhereItStands) {
  h.Step(2);  // the start-up sequence waits for the clock
  h.game().LoadScene();
  h.Step(2);
  detection.Answer();
  h.Step(2);
  // Only the new run offers; the old one was stopped before it got there.
  EXPECT_EQ(offered, std::vector<std::string>{"offline"});
  EXPECT_FALSE(Popup_Base::initialCheck);  // the start-up sequence never finished
}

TEST_F(PopupSequenceTest, AnUnregisteredPopupIsNotOffered) {
  registrations.erase(registrations.begin() + 1);  // "offline"
  h.Step(2);
  detection.Answer();
  h.Step(2);
  EXPECT_EQ(offered, std::vector<std::string>{"gift"});
}

// The screenshot mode's game: the sequences run to their end and offer nothing.
TEST(PopupSequenceWithoutPopupsTest, OffersNothingAtStartOrOnReturn) {
  HeldDetection detection;
  TimeCheatDetector::SetDetection(&detection);
  std::vector<std::string> offered;
  {
    const auto registration =
        Popup_Base::Register({AutomaticPopupSlot::CurrencyGift, "gift", [&offered] { offered.push_back("gift"); }, {}});
    GameHarness::Options options;
    options.startupPopups = false;
    GameHarness h(options);
    h.Step(2);
    detection.Answer();
    h.Step(2);
    EXPECT_TRUE(Popup_Base::initialCheck);
    h.Minimise();
    h.Restore();
    h.Step(2);
    detection.Answer();
    h.Step(2);
    EXPECT_FALSE(Popup_Base::Instance()->checking());
  }
  TimeCheatDetector::SetDetection(nullptr);
  EXPECT_TRUE(offered.empty());
}

}  // namespace
}  // namespace verdelle
