// Network time from the Date header of three endpoints, on a fake client.
#include "publisher/GameCtrl.h"

#include <gtest/gtest.h>

#include "support/FakeHttpClient.h"
#include "support/ScopedTimeZone.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

// Runs network-time rounds against a fake HTTP client whose answers come when a test calls
// Respond, RespondDate or Fail. Creating the singleton through inst() starts a round that sends
// one request per non-empty entry of dateUrls. The first readable Date header fixes the time and
// ends the round for its callbacks, while a later one is just logged. Since creation already reads
// the client and the endpoints, both have to be set before inst() is first called.
constexpr const char* kA = "http://127.0.0.1:1/getTime";
constexpr const char* kB = "http://127.0.0.1:2/getTime";
constexpr const char* kC = "http://127.0.0.1:3/";

class GameCtrlTest : public ServicesFixture {
 protected:
  GameCtrlTest() {
    PlatformServices::SetHttp(&http);
    GameCtrl::dateUrls = {kA, kB, kC};
  }
  // The body runs before the members are destroyed, so GameCtrl ends its round while the client it
  // uses still exists.
  ~GameCtrlTest() override {
    GameCtrl::Destroy();
    PlatformServices::SetHttp(nullptr);
  }

  DateTime Network() const { return DateTime::FromCivilOrMin(2024, 3, 1, 8, 0, 0, DateTimeKind::Utc); }

  FakeHttpClient http;
};

TEST_F(GameCtrlTest, CreatingItAsksEveryEndpointAtOnceWithTheTimeout) {
  // The empty middle entry is skipped, so the two requests sit at indices 0 and 1 and belong to kA
  // and kC.
  GameCtrl::dateUrls = {kA, "", kC};
  GameCtrl::inst();
  ASSERT_EQ(http.requests.size(), 2u);
  EXPECT_EQ(http.requests[0].url, kA);
  EXPECT_EQ(http.requests[1].url, kC);
  EXPECT_EQ(http.requests[0].timeout, 5.0);
  EXPECT_TRUE(Logged("getting datetime from url : http://127.0.0.1:1/getTime"));
  GameCtrl::inst();
  EXPECT_EQ(http.requests.size(), 2u) << "one singleton, one round";
}

TEST_F(GameCtrlTest, TheFirstReadableAnswerWinsAndLaterOnesOnlyLog) {
  GameCtrl::inst();
  EXPECT_FALSE(GameCtrl::hasDetectDateTime);
  ASSERT_TRUE(http.Fail(kA));
  EXPECT_TRUE(Logged("get datetime failed from url : http://127.0.0.1:1/getTime connection refused"));
  // Time passes between the request and the answer. That the result is still exactly Network()
  // shows the time counts from the arrival of the answer, not from the start of the round.
  device.clock.Advance(TimeSpan::FromSeconds(2));
  ASSERT_TRUE(http.RespondDate(kC, FakeHttpClient::DateText(Network())));
  ASSERT_TRUE(GameCtrl::hasDetectDateTime);
  // Thirty days apart, so a later answer that replaced the first would show in the value read
  // below.
  ASSERT_TRUE(http.RespondDate(kB, FakeHttpClient::DateText(Network().AddDays(30))));
  EXPECT_TRUE(Logged("get datetime but slow from url : http://127.0.0.1:2/getTime"));

  DateTime now;
  ASSERT_TRUE(GameCtrl::TryGetTimeNow(now));
  EXPECT_EQ(now, Network());
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
}

TEST_F(GameCtrlTest, NetworkTimeRunsOnTheMonotonicClockNotTheDeviceClock) {
  GameCtrl::inst();
  http.RespondDate(kA, FakeHttpClient::DateText(Network()));
  device.clock.Advance(TimeSpan::FromSeconds(90));
  // The monotonic clock has moved 90 seconds and the wall clock three days more. Network time
  // follows the first, from 08:00:00 to 08:01:30.
  device.clock.SetWallClockOnly(device.clock.UtcNow().AddDays(3));  // the player moves the clock
  EXPECT_EQ(GameCtrl::GetTimeNow(), Network().AddSeconds(90));
}

TEST_F(GameCtrlTest, UnreadableOrFailedAnswersFallBackToTheDeviceClock) {
  struct Case {
    const char* what;
    std::function<void(FakeHttpClient&)> answer;
  };
  auto failed = [](FakeHttpClient& h) {
    h.Fail(kA);
    h.Fail(kB, "timed out");
    h.Fail(kC, "HTTP status 503");
  };
  // Three ways to be unreadable: text that is no date, a zone other than GMT, and a 200 response
  // without a Date header.
  auto malformed = [](FakeHttpClient& h) {
    h.RespondDate(kA, "yesterday");
    h.RespondDate(kB, "Sun, 06 Nov 1994 08:49:37 UTC");
    HttpResponse noDate;
    noDate.ok = true;
    noDate.status = 200;
    h.Respond(kC, noDate);
  };
  for (const Case& c : {Case{"all failing", failed}, Case{"malformed", malformed}}) {
    ResetGlue();
    GameCtrl::dateUrls = {kA, kB, kC};
    // success starts as true, so the false expected below can only come from the callback.
    bool ended = false, success = true;
    GameCtrl::inst().DetectDateTime([&](bool s) {
      ended = true;
      success = s;
    });
    c.answer(http);
    EXPECT_TRUE(ended) << c.what;
    EXPECT_FALSE(success) << c.what;
    EXPECT_FALSE(GameCtrl::hasDetectDateTime) << c.what;
    DateTime dt;
    EXPECT_FALSE(GameCtrl::TryGetTimeNow(dt)) << c.what;
    EXPECT_EQ(GameCtrl::GetTimeNow(), device.clock.UtcNow()) << c.what;
    // Exists() is asked first because inst() would create a missing instance and start a new round
    // with it.
    EXPECT_FALSE(GameCtrl::Exists() && GameCtrl::inst().IsDetecting()) << c.what;
  }
}

TEST_F(GameCtrlTest, WithoutClientOrAddressesNothingIsSentAndTheRoundEndsAtOnce) {
  for (bool noClient : {true, false}) {
    ResetGlue();
    http.requests.clear();
    PlatformServices::SetHttp(noClient ? nullptr : &http);
    GameCtrl::dateUrls = noClient ? std::vector<std::string>{kA, kB, kC} : std::vector<std::string>{"", "", ""};
    EXPECT_FALSE(GameCtrl::HasTimeSource());
    int calls = 0;
    // A success adds 10 and a failure 1, so a total of 1 means exactly one callback, with false.
    GameCtrl::inst().DetectDateTime([&](bool s) { calls += s ? 10 : 1; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(http.requests.empty());
  }
}

TEST_F(GameCtrlTest, ARoundIsJoinedWhileItRunsAndAFreshOneStartsAfterwards) {
  GameCtrl& ctrl = GameCtrl::inst();
  int joined = 0;
  // inst() has already started a round, so this call joins it and the count stays at three
  // requests.
  ctrl.DetectDateTime([&](bool s) { joined += s; });
  EXPECT_EQ(http.requests.size(), 3u);
  http.RespondDate(kA, FakeHttpClient::DateText(Network()));
  EXPECT_EQ(joined, 1);
  // With these two answered as well, nothing of the first round is open, and the next call sends
  // three more, 3 + 3 = 6.
  http.Fail(kB);
  http.Fail(kC);
  // A later round re-synchronises, for a clock that ran on while the machine slept.
  int fresh = 0;
  ctrl.DetectDateTime([&](bool s) { fresh += s; });
  EXPECT_EQ(http.requests.size(), 6u);
  // The new round replaces the earlier time, although another endpoint answers first: 08:00
  // becomes 09:00.
  http.RespondDate(kB, FakeHttpClient::DateText(Network().AddSeconds(3600)));
  EXPECT_EQ(fresh, 1);
  EXPECT_EQ(GameCtrl::GetTimeNow(), Network().AddSeconds(3600));
}

TEST_F(GameCtrlTest, DestroyingItEndsTheRunningRoundAndDropsLateAnswers) {
  bool ended = false, success = true;
  GameCtrl::inst().DetectDateTime([&](bool s) {
    ended = true;
    success = s;
  });
  // Destroy reports failure to the waiting callback before it returns, while the captured locals
  // are still alive.
  GameCtrl::Destroy();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(success);
  http.RespondDate(kA, FakeHttpClient::DateText(Network()));
  EXPECT_FALSE(GameCtrl::hasDetectDateTime);
}

TEST_F(GameCtrlTest, TodayIsTheLocalDateOfTheNetworkTime) {
  // The sign in a POSIX zone string is reversed, so UTC-9 lies nine hours ahead of UTC.
  ScopedTimeZone tz("UTC-9");  // 08:00 UTC on 1 March is 17:00 there
  DateTime today;
  GameCtrl::inst();
  EXPECT_FALSE(GameCtrl::TryGetTimeToday(today));
  EXPECT_EQ(GameCtrl::GetTimeToday(), device.clock.Now().Date());
  // 15:00 UTC plus nine hours is exactly 00:00, so the local day is already the 2nd while the UTC
  // day is still the 1st.
  http.RespondDate(kA, FakeHttpClient::DateText(Network().AddSeconds(7 * 3600)));  // midnight of 2 March there
  ASSERT_TRUE(GameCtrl::TryGetTimeToday(today));
  EXPECT_EQ(today.Kind(), DateTimeKind::Local);
  EXPECT_EQ(today.Civil().day, 2);
  EXPECT_EQ(today.Civil().hour, 0);
  EXPECT_EQ(GameCtrl::GetTimeToday(), today);
}

}  // namespace
}  // namespace verdelle
