// The clock check over the network-time detector: tampering, a correct clock,
// no time source, and answers that come late.
#include "services/TimeCheatDetector.h"

#include <gtest/gtest.h>

#include "publisher/NetworkClockDetector.h"
#include "support/FakeHttpClient.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

// TimeCheatDetector's static Check runs here through a NetworkClockDetector, which asks the
// addresses in GameCtrl::dateUrls for the time over a fake HTTP client. Check clears the last
// verdict and sets isChecking; the detector's answer ends the check and decides cheated. Tests
// play the network by answering or failing the requests themselves. They shift the wall clock
// alone to imitate a player, while the network's time follows the monotonic clock. Client,
// addresses and detector are static state, so the fixture sets them for every test.
constexpr const char* kA = "http://127.0.0.1:1/getTime";
constexpr const char* kB = "http://127.0.0.1:2/";

class TimeCheatDetectorTest : public ServicesFixture {
 protected:
  TimeCheatDetectorTest() {
    PlatformServices::SetHttp(&http);
    GameCtrl::dateUrls = {kA, kB, ""};
    TimeCheatDetector::SetDetection(&detector);
  }
  // The body runs before http is destroyed, so GameCtrl is gone and the platform has let go of the
  // client while it still exists.
  ~TimeCheatDetectorTest() override {
    GameCtrl::Destroy();
    PlatformServices::SetHttp(nullptr);
  }

  // The network's clock, which the device clock starts out agreeing with.
  DateTime True() const { return start_ + TimeSpan::FromSeconds(device.clock.MonotonicSeconds()); }
  void AnswerAll() {
    // Repeats until no request is open, so a request sent after one pass is answered by the next.
    while (http.Open() > 0) {
      for (auto& q : http.requests)
        if (!q.answered) http.RespondDate(q.url, FakeHttpClient::DateText(True()));
    }
  }
  // Time that really passes, unlike SetWallClockOnly, which moves only the clock a player can
  // change.
  void Away(double hours) { device.clock.Advance(TimeSpan::FromHours(hours)); }

  FakeHttpClient http;
  NetworkClockDetector detector;
  // Read once, so later changes to the wall clock do not shift True().
  DateTime start_ = device.clock.UtcNow();
};

TEST_F(TimeCheatDetectorTest, ACorrectClockPasses) {
  TimeCheatDetector::Check();
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  EXPECT_TRUE(TimeCheatDetector::IsChecking());
  AnswerAll();
  EXPECT_FALSE(TimeCheatDetector::isChecking);
  EXPECT_FALSE(TimeCheatDetector::cheated);
}

TEST_F(TimeCheatDetectorTest, TamperingIsFoundAndCorrectingTheClockClearsIt) {
  TimeCheatDetector::Check();
  AnswerAll();
  // In the background the player moves the clock a day ahead.
  Away(2);
  // The device is now a day ahead of True(), whatever time was spent away.
  device.clock.SetWallClockOnly(device.clock.UtcNow().AddDays(1));
  TimeCheatDetector::Check();
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  EXPECT_FALSE(TimeCheatDetector::cheated) << "the verdict is cleared while checking";
  AnswerAll();
  EXPECT_TRUE(TimeCheatDetector::cheated);
  EXPECT_FALSE(TimeCheatDetector::isChecking);
  // Set right again: the next check clears the block.
  device.clock.SetWallClockOnly(True());
  TimeCheatDetector::Check();
  AnswerAll();
  EXPECT_FALSE(TimeCheatDetector::cheated);
}

TEST_F(TimeCheatDetectorTest, AClockThatIsWrongFromTheStartIsFound) {
  // An hour behind before any check has passed, so there is no earlier good reading to compare
  // with. The log names this WrongTimeDetected, while the next test, which passes checks first,
  // gets CheatDetected.
  device.clock.SetWallClockOnly(device.clock.UtcNow().AddSeconds(-3600));
  TimeCheatDetector::Check();
  AnswerAll();
  EXPECT_TRUE(TimeCheatDetector::cheated);
  EXPECT_TRUE(Logged("WrongTimeDetected"));
}

TEST_F(TimeCheatDetectorTest, SmallDifferencesAreTolerated) {
  // The tolerance holds in both directions, so a clock slightly behind passes like one slightly
  // ahead.
  for (double off : {-290.0, 290.0}) {
    device.clock.SetWallClockOnly(True().AddSeconds(off));
    TimeCheatDetector::Check();
    AnswerAll();
    EXPECT_FALSE(TimeCheatDetector::cheated) << off;
  }
  // An HTTP date carries whole seconds, so two seconds over the limit is still over it after
  // rounding.
  device.clock.SetWallClockOnly(True().AddSeconds(NetworkClockDetector::kToleranceSeconds + 2));
  TimeCheatDetector::Check();
  AnswerAll();
  EXPECT_TRUE(TimeCheatDetector::cheated);
  EXPECT_TRUE(Logged("CheatDetected"));
}

TEST_F(TimeCheatDetectorTest, WithoutATimeSourceTheCheckEndsAtOnceWithAnErrorAndBlocksNothing) {
  struct Case {
    const char* what;
    bool client;
    std::vector<std::string> urls;
  };
  for (const Case& c : {Case{"offline", false, {kA, kB, ""}}, Case{"no address", true, {"", "", ""}}}) {
    // Each round starts from reset state, so the detector, client and addresses are installed
    // again afterwards.
    ResetGlue();
    TimeCheatDetector::SetDetection(&detector);
    PlatformServices::SetHttp(c.client ? &http : nullptr);
    GameCtrl::dateUrls = c.urls;
    // Five days off would count as cheating if a time source answered, so a false verdict shows
    // that the lack of one blocks nothing.
    device.clock.SetWallClockOnly(True().AddDays(5));
    TimeCheatDetector::Check();
    EXPECT_FALSE(TimeCheatDetector::isChecking) << c.what;
    EXPECT_FALSE(TimeCheatDetector::cheated) << c.what;
    EXPECT_TRUE(Logged("error = NoTimeSource")) << c.what;
  }
}

TEST_F(TimeCheatDetectorTest, WhenEveryTimeSourceFailsNothingIsBlocked) {
  device.clock.SetWallClockOnly(True().AddDays(5));
  TimeCheatDetector::Check();
  http.Fail(kA);
  // One failure leaves the check open, because the other address may still answer. The empty third
  // address is not waited for.
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  http.Fail(kB, "timed out");
  EXPECT_FALSE(TimeCheatDetector::isChecking);
  EXPECT_FALSE(TimeCheatDetector::cheated);
  EXPECT_TRUE(Logged("error = NoAnswer"));
}

TEST_F(TimeCheatDetectorTest, AStaleAnswerIsIgnored) {
  // A check on the first frame, replaced by a resume check while its
  // requests still run; the replaced one is answered, and ignored.
  TimeCheatDetector::Check();
  GameCtrl::inst();
  const size_t firstRound = http.requests.size();
  device.clock.SetWallClockOnly(True().AddDays(1));
  http.RespondDate(kA, FakeHttpClient::DateText(True()));  // ends the round the first check waits on
  TimeCheatDetector::Check();
  EXPECT_GT(http.requests.size(), firstRound) << "the second check asks afresh";
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  // The clock is right again before the second round is answered, so a verdict of cheated could
  // come only from the first, made while it was a day ahead.
  device.clock.SetWallClockOnly(True());
  AnswerAll();
  EXPECT_FALSE(TimeCheatDetector::cheated);
  EXPECT_FALSE(TimeCheatDetector::isChecking);
}

TEST_F(TimeCheatDetectorTest, ALateAnswerToAReplacedCheckDoesNotEndTheNewOne) {
  // A detector that keeps its answers until the test releases them.
  struct Held final : TimeCheatDetection {
    void StopDetection() override {}
    void StartDetection(Handler h) override { handler = std::move(h); }
    // Stores a copy of the handler in force at this moment, so pending[0] belongs to the first
    // Check and pending[1] to the second.
    void ForceCheck() override { pending.push_back(handler); }
    Handler handler;
    std::vector<Handler> pending;
  } held;
  TimeCheatDetector::SetDetection(&held);
  TimeCheatDetector::Check();
  TimeCheatDetector::Check();
  ASSERT_EQ(held.pending.size(), 2u);
  // A cheating verdict for the replaced check: it must neither end the running one nor mark the
  // player.
  held.pending[0](TimeCheckResult::CheatDetected, TimeCheckError::None);
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  EXPECT_FALSE(TimeCheatDetector::cheated);
  held.pending[1](TimeCheckResult::Passed, TimeCheckError::None);
  EXPECT_FALSE(TimeCheatDetector::isChecking);
  // An error never counts as tampering.
  TimeCheatDetector::Check();
  held.pending[2](TimeCheckResult::CheatDetected, TimeCheckError::NoAnswer);
  EXPECT_FALSE(TimeCheatDetector::cheated);
  // held is a local, so the static detector pointer is moved off it before it goes out of scope.
  TimeCheatDetector::SetDetection(&detector);
}

TEST_F(TimeCheatDetectorTest, SwitchedOffTheGameNeverChecks) {
  ZarnJsonData::data.Defaults.TimeCheatPrevention = false;
  // Set beforehand to show that Check clears an old verdict even when prevention is switched off.
  TimeCheatDetector::cheated = true;
  TimeCheatDetector::Check();
  EXPECT_FALSE(TimeCheatDetector::isChecking);
  EXPECT_FALSE(TimeCheatDetector::cheated);
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(TimeCheatDetectorTest, TheMainHooksCheckOnTheFirstFrameAndOnEveryReturn) {
  Main::Hooks hooks;
  hooks.checkClock = TimeCheatDetector::Check;
  Main m(hooks);
  // Building Main does not check yet; the first tick does.
  EXPECT_FALSE(TimeCheatDetector::isChecking);
  m.Tick(0.016f);
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  AnswerAll();
  m.OnApplicationPause(true);
  Away(24);
  // After a day that really passed, the clock is put one more day ahead, and only that extra day
  // is the cheat.
  device.clock.SetWallClockOnly(device.clock.UtcNow().AddDays(1));
  m.OnApplicationPause(false);
  EXPECT_TRUE(TimeCheatDetector::isChecking);
  AnswerAll();
  EXPECT_TRUE(TimeCheatDetector::cheated);
}

}  // namespace
}  // namespace verdelle
