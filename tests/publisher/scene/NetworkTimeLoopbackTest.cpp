// Network time over the Qt HTTP client against servers on loopback.
#include <gtest/gtest.h>

#include "platform/qt/QtHttpClient.h"
#include "support/ServicesFixture.h"
#include "support/qt/LoopbackHttpServer.h"

namespace verdelle {
namespace {

using Server = LoopbackHttpServer;

// Runs the same detection over real sockets, with QtHttpClient talking to small servers in the
// test process. Each server mode stands for one network behaviour: answering, holding back,
// staying silent, dropping the connection or sending an endless body. Client and servers depend on
// the Qt event loop, so tests wait through SpinUntil or processEvents rather than blocking. The
// two dates differ, which shows whose answer was used.
constexpr const char* kDateA = "Mon, 15 Jan 2024 12:00:00 GMT";
constexpr const char* kDateB = "Tue, 16 Jan 2024 08:30:15 GMT";

DateTime Utc(int d, int h, int mi, int s) { return DateTime::FromCivilOrMin(2024, 1, d, h, mi, s, DateTimeKind::Utc); }

class NetworkTimeLoopbackTest : public ServicesFixture {
 protected:
  NetworkTimeLoopbackTest() {
    PlatformServices::SetHttp(&client);
    // Ahead of the network, so a fallback to it is told apart from an answer.
    device.clock.Set(Utc(20, 0, 0, 0));
  }
  // GameCtrl goes first, while the client still exists; the client member is destroyed after this
  // body.
  ~NetworkTimeLoopbackTest() override {
    GameCtrl::Destroy();
    PlatformServices::SetHttp(nullptr);
  }
  // Creates GameCtrl on these endpoints and waits for the round to end.
  bool Detect(std::vector<std::string> urls) {
    // Pads the list with empty strings to the three slots, and empty slots are not asked.
    urls.resize(3);
    GameCtrl::dateUrls = urls;
    bool ended = false;
    // inst() starts the round and DetectDateTime joins it, so a server still sees a single
    // request.
    GameCtrl::inst().DetectDateTime([&](bool) { ended = true; });
    return Server::SpinUntil([&] { return ended; });
  }

  QtHttpClient client;
};

TEST_F(NetworkTimeLoopbackTest, AGoodDateHeaderSetsTheTime) {
  Server a(Server::Mode::Answer, Server::DateResponse(kDateA));
  ASSERT_TRUE(Detect({a.Url()}));
  EXPECT_TRUE(GameCtrl::hasDetectDateTime);
  // The device clock was set to the 20th, so the 15th can only come from the header.
  EXPECT_EQ(GameCtrl::GetTimeNow(), Utc(15, 12, 0, 0));
  EXPECT_EQ(a.Requests(), 1);
}

// A server that never ends its body: the answer is taken from the headers and
// the connection closed, whether the body is sized or chunked.
TEST_F(NetworkTimeLoopbackTest, AnEndlessBodyIsNotRead) {
  // One head announces 100000000000 bytes, the other opens a chunk of hexadecimal 10000, which is
  // 65536 bytes.
  const std::string heads[] = {
      "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\nDate: " + std::string(kDateA) + "\r\n\r\n",
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nDate: " + std::string(kDateA) + "\r\n\r\n10000\r\n",
  };
  for (const std::string& head : heads) {
    Server a(Server::Mode::EndlessBody, head);
    bool ended = false;
    HttpResponse got;
    // The client is called directly, without GameCtrl, with a long timeout so that the headers
    // complete the request and not its expiry.
    client.Get(a.Url(), 60.0, [&](const HttpResponse& r) {
      got = r;
      ended = true;
    });
    ASSERT_TRUE(Server::SpinUntil([&] { return ended; }));
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.Header("date").value_or(""), kDateA);
    // Let the server notice the close; what it got through is what the client held.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The limit is 33554432 bytes, far below the announced size, and leaves room for what was sent
    // or buffered before the close was noticed.
    EXPECT_LT(a.BodyBytesSent(), 32ll << 20) << head;
  }
}

TEST_F(NetworkTimeLoopbackTest, ASlowAnswerWithinTheTimeoutCounts) {
  Server a(Server::Mode::Hold, Server::DateResponse(kDateA));
  // Detect is not used here because it waits for the end of the round, and this test has to look
  // at a round still open.
  GameCtrl::dateUrls = {a.Url(), "", ""};
  GameCtrl::inst();
  ASSERT_TRUE(Server::SpinUntil([&] { return a.Requests() == 1; }));
  // Gives the event loop up to twenty short turns, in which a round that ended too early would
  // show.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(GameCtrl::inst().IsDetecting());
  a.Release();
  ASSERT_TRUE(Server::SpinUntil([] { return !GameCtrl::inst().IsDetecting(); }));
  EXPECT_EQ(GameCtrl::GetTimeNow(), Utc(15, 12, 0, 0));
}

TEST_F(NetworkTimeLoopbackTest, AnAnswerPastTheTimeoutFails) {
  // Set before Detect creates the instance and its requests, so the silent server is given up
  // after 0.3 seconds.
  GameCtrl::requestTimeout = 0.3;
  Server a(Server::Mode::Silent, "");
  ASSERT_TRUE(Detect({a.Url()}));
  EXPECT_FALSE(GameCtrl::hasDetectDateTime);
  EXPECT_TRUE(Logged("get datetime failed from url : " + a.Url() + " timed out"));
  EXPECT_EQ(GameCtrl::GetTimeNow(), device.clock.UtcNow());
}

TEST_F(NetworkTimeLoopbackTest, AMalformedDateIsNoAnswer) {
  Server a(Server::Mode::Answer, Server::DateResponse("Monday morning"));
  // A well-formed date in a zone other than GMT counts as unreadable too, so neither server sets
  // the time.
  Server b(Server::Mode::Answer, Server::DateResponse("Mon, 15 Jan 2024 12:00:00 CET"));
  ASSERT_TRUE(Detect({a.Url(), b.Url()}));
  EXPECT_FALSE(GameCtrl::hasDetectDateTime);
  EXPECT_TRUE(Logged("get datetime unreadable from url : " + a.Url()));
  EXPECT_EQ(GameCtrl::GetTimeNow(), device.clock.UtcNow());
}

TEST_F(NetworkTimeLoopbackTest, WhenAllFailTheDeviceClockIsUsed) {
  GameCtrl::requestTimeout = 1.0;
  std::string refused;
  {
    // The server lives just long enough to obtain an address, and its destruction at the end of
    // the block makes connections to it fail.
    Server gone(Server::Mode::Answer, "");
    refused = gone.Url();
  }                                                                       // nobody listens there any more
  Server error(Server::Mode::Answer, Server::DateResponse(kDateA, 503));  // a Date, but on an error
  Server dropped(Server::Mode::Drop, "");
  ASSERT_TRUE(Detect({refused, error.Url(), dropped.Url()}));
  EXPECT_FALSE(GameCtrl::hasDetectDateTime);
  DateTime dt;
  EXPECT_FALSE(GameCtrl::TryGetTimeNow(dt));
  EXPECT_EQ(GameCtrl::GetTimeNow(), device.clock.UtcNow());
  EXPECT_EQ(GameCtrl::GetTimeToday(), device.clock.Now().Date());
  EXPECT_TRUE(Logged("get datetime failed from url : " + error.Url()));
}

TEST_F(NetworkTimeLoopbackTest, OfTwoAnswersTheFirstWinsAndTheLaterOneOnlyLogs) {
  // The held server is first in the list, so the result shows that arrival decides and not
  // position.
  Server late(Server::Mode::Hold, Server::DateResponse(kDateA));
  Server early(Server::Mode::Answer, Server::DateResponse(kDateB));
  ASSERT_TRUE(Detect({late.Url(), early.Url()}));
  EXPECT_EQ(GameCtrl::GetTimeNow(), Utc(16, 8, 30, 15));
  // The round ends with the early answer, possibly before this server has seen its request, so the
  // request is awaited before the release.
  ASSERT_TRUE(Server::SpinUntil([&] { return late.Requests() == 1; }));
  late.Release();
  ASSERT_TRUE(Server::SpinUntil([&] { return Logged("get datetime but slow from url : " + late.Url()); }));
  EXPECT_EQ(GameCtrl::GetTimeNow(), Utc(16, 8, 30, 15));
}

TEST_F(NetworkTimeLoopbackTest, TheClientRefusesOtherSchemesAndCallsBackLater) {
  // Empty until the callback runs, which separates no answer yet from a failed one.
  std::optional<HttpResponse> got;
  client.Get("file:///etc/hostname", 1, [&](const HttpResponse& r) { got = r; });
  EXPECT_FALSE(got) << "never within the call";
  ASSERT_TRUE(Server::SpinUntil([&] { return got.has_value(); }));
  EXPECT_FALSE(got->ok);
  EXPECT_NE(got->error.find("refused"), std::string::npos);
}

TEST_F(NetworkTimeLoopbackTest, ADestroyedClientDropsItsCallbacks) {
  Server a(Server::Mode::Hold, Server::DateResponse(kDateA));
  int calls = 0;
  {
    // Destroyed at the end of the block with its request in flight, while calls lives on to record
    // a stray callback.
    QtHttpClient shortLived;
    shortLived.Get(a.Url(), 5, [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(Server::SpinUntil([&] { return a.Requests() == 1; }));
  }
  a.Release();
  // The released answer needs event loop turns to arrive; without them the zero below would prove
  // nothing.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace verdelle
