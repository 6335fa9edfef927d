// Build switches and network time.
#include "publisher/GameCtrl.h"

#include <algorithm>

#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "publisher/HttpDate.h"
#include "publisher/TextResource.h"

namespace verdelle {

// Loads the build switches and keeps a clock based on network time. The first inst() call creates
// the singleton and starts a round of requests, whose pending count and waiting callbacks are kept
// here. The first readable Date fixes datetimeStart, and later readings add elapsed monotonic time
// to it, so changes to the device clock do not move them. Until then TryGetTimeNow fails and
// GetTimeNow falls back to the device. A round ends once; answers after that only count down and
// log.
struct GameCtrl::Round {
  int outstanding = 0;
  bool ended = false;
  std::vector<std::function<void(bool)>> waiters;
};

namespace {
std::unique_ptr<GameCtrl>& Holder() {
  static std::unique_ptr<GameCtrl> holder;
  return holder;
}

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}
}  // namespace

GameCtrl& GameCtrl::inst() {
  if (!instance_) {
    // The constructor sets instance_, which the lines below rely on.
    Holder().reset(new GameCtrl());
    // Started only once the instance is reachable, since an answer may come at once.
    if (!hasDetectDateTime) instance_->DetectDateTime(nullptr);
  }
  return *instance_;
}

GameCtrl::GameCtrl() {
  instance_ = this;
  monotonicOrigin_ = Device::clock().MonotonicSeconds();
  // Only a start value from the device; TryGetTimeNow ignores it until hasDetectDateTime is set.
  datetimeStart = Device::clock().UtcNow();
}

GameCtrl::~GameCtrl() {
  *alive_ = false;
  if (instance_ == this) instance_ = nullptr;
  // Whoever waits for the running round still hears that it ended.
  if (round_) EndRound(round_, false);
}

void GameCtrl::Destroy() {
  Holder().reset();
  hasDetectDateTime = false;
  datetimeStart = DateTime();
}

double GameCtrl::SecondsSinceOrigin() { return Device::clock().MonotonicSeconds() - monotonicOrigin_; }

void GameCtrl::LoadGameConfigs(std::function<void()> callback) {
  LoadStreamingAsset(kConfigFileName, [this, callback = std::move(callback)](std::optional<std::string> text) {
    std::optional<GameConfigs> read;
    if (text && !IsBlank(*text)) read = GameConfigs::FromJson(*text);
    if (read) {
      // Replaces all switches at once, so keys absent from the file return to their defaults.
      gameConfigs = *read;
      MyLog::Log("get gameconfig text: " + *text);
    } else {
      MyLog::Log("get gameconfig fail");
    }
    if (callback) callback();
  });
}

void GameCtrl::LoadStreamingAsset(std::string_view name,
                                  const std::function<void(std::optional<std::string>)>& callback) {
  if (name.empty()) return;
  MyLog::Log(Format("loading streaming asset : {0}", name));
  auto text = TextResource::Load(name, name == kConfigFileName);
  if (callback) callback(std::move(text));
}

bool GameCtrl::TryGetTimeNow(DateTime& dt) {
  if (!hasDetectDateTime) return false;
  dt = datetimeStart + TimeSpan::FromSeconds(SecondsSinceOrigin());
  return true;
}

DateTime GameCtrl::GetTimeNow() {
  DateTime dt;
  return TryGetTimeNow(dt) ? dt : Device::clock().UtcNow();
}

bool GameCtrl::TryGetTimeToday(DateTime& dt) {
  DateTime now;
  if (!TryGetTimeNow(now)) return false;
  // Converted before the time is cut off, so the day is the local one: at UTC+8, 20:00 UTC on the
  // 5th belongs to the 6th.
  dt = now.ToLocalTime().Date();
  return true;
}

DateTime GameCtrl::GetTimeToday() { return GetTimeNow().ToLocalTime().Date(); }

void GameCtrl::ShokePhoneTime(int64_t) {}

bool GameCtrl::HasTimeSource() {
  return PlatformServices::http() &&
         std::any_of(dateUrls.begin(), dateUrls.end(), [](const std::string& u) { return !u.empty(); });
}

void GameCtrl::DetectDateTime(std::function<void(bool)> done) {
  if (round_) {
    if (done) round_->waiters.push_back(std::move(done));
    return;
  }
  HttpClient* http = PlatformServices::http();
  std::vector<std::string> urls;
  for (const auto& u : dateUrls)
    if (!u.empty()) urls.push_back(u);
  if (!http || urls.empty()) {
    if (done) done(false);
    return;
  }
  auto round = std::make_shared<Round>();
  // The full count is set before the first request. Counting up in the loop would let an immediate
  // failure reach zero and end the round early.
  round->outstanding = static_cast<int>(urls.size());
  if (done) round->waiters.push_back(std::move(done));
  // Must come before the requests too: an answer may arrive inside Get, and EndRound has to find
  // the round here to release it.
  round_ = round;
  for (const auto& url : urls) {
    MyLog::Log("getting datetime from url : " + url);
    // A response can outlive the singleton, so the weak alive_ is checked before any member is
    // used. The address is captured by value because urls is local.
    http->Get(url, requestTimeout, [this, alive = std::weak_ptr<bool>(alive_), round, url](const HttpResponse& r) {
      auto a = alive.lock();
      if (!a || !*a) return;
      OnResponse(round, url, r.ok, r.error, r.ok ? r.Header("Date") : std::nullopt);
    });
  }
}

void GameCtrl::OnResponse(const std::shared_ptr<Round>& round, const std::string& url, bool ok,
                          const std::string& error, const std::optional<std::string>& date) {
  --round->outstanding;
  std::optional<DateTime> parsed;
  if (!ok) {
    MyLog::Log("get datetime failed from url : " + url + " " + error);
  } else if (date) {
    // The device's year only helps to place a two-digit year in its century.
    parsed = HttpDate::Parse(*date, Device::clock().UtcNow().Civil().year);
  }
  if (ok && !parsed) MyLog::Log("get datetime unreadable from url : " + url);
  if (parsed) {
    if (round->ended) {
      MyLog::Log("get datetime but slow from url : " + url);
    } else {
      // Moves the answer back to the monotonic origin. With the origin at 100 s, 12:00:00 received
      // at 130 s stores 11:59:30, and a reading at 190 s gives 11:59:30 + 90 s = 12:01:00.
      datetimeStart = *parsed - TimeSpan::FromSeconds(SecondsSinceOrigin());
      hasDetectDateTime = true;
      MyLog::Log("get datetime " + parsed->ToIsoString() + " from url : " + url);
      EndRound(round, true);
      return;
    }
  }
  // Reached by failures, unreadable answers and late ones; for a round that has already ended the
  // call does nothing.
  if (round->outstanding == 0) EndRound(round, false);
}

// Taken by value so that the round stays alive when round_ is reset below.
void GameCtrl::EndRound(std::shared_ptr<Round> round, bool success) {
  if (round->ended) return;
  round->ended = true;
  if (round_ == round) round_.reset();
  // The round is released and its waiters moved out before any of them runs, so a waiter that
  // calls DetectDateTime starts a new round instead of joining this one.
  auto waiters = std::move(round->waiters);
  round->waiters.clear();
  for (auto& w : waiters) w(success);
}

}  // namespace verdelle
