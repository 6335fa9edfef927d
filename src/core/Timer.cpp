// Persistent countdowns on the store and the frame event.
#include "core/Timer.h"

#include <charconv>
#include <optional>

#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/Device.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {
namespace {

std::string SpanKey(const std::string& key) { return key + "Timespan"; }

// A missing key reads as "0"; text that is not a decimal integer gives nothing.
std::optional<int64_t> ReadNumber(const std::string& key) {
  const std::string text = Device::store().GetString(key, "0");
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

DateTime UtcNow() { return Device::clock().UtcNow(); }

}  // namespace

Timer::Timer(std::string initkey, bool forceInit) : key(std::move(initkey)) {
  if (forceInit) {
    DeleteKeys();
    Device::store().Save();
    return;
  }
  Restore();
}

Timer::~Timer() { *alive_ = false; }

void Timer::Restore() {
  const std::optional<int64_t> binary = ReadNumber(key);
  const std::optional<int64_t> span = ReadNumber(SpanKey(key));
  if (!binary || !span) {
    MyLog::LogWarning("unreadable timer {0}; dropping it", key);
    DeleteKeys();
    Device::store().Save();
    return;
  }
  if (*binary == 0) return;
  expiryTime = DateTime::FromBinary(*binary);
  setTimeSpan = TimeSpan(*span);
  // A clock moved back can never make a wait longer than its full length.
  // The correction is not written back.
  const DateTime latest = UtcNow() + setTimeSpan;
  if (expiryTime > latest) expiryTime = latest;
  isActive = true;
  Listen();
}

void Timer::ScheduleTimer(TimeSpan timeSpan) {
  if (timeSpan <= TimeSpan::Zero() || isActive) return;
  setTimeSpan = timeSpan;
  if (ReadNumber(key).value_or(0) != 0) {
    // Another timer on this key stored a wait: this one shares its end and span
    // (an unreadable one is dropped, and the wait starts here).
    Restore();
    if (isActive) return;
    setTimeSpan = timeSpan;
  }
  expiryTime = UtcNow() + timeSpan;
  isActive = true;
  auto& store = Device::store();
  store.SetString(key, std::to_string(expiryTime.ToBinary()));
  store.SetString(SpanKey(key), std::to_string(setTimeSpan.Ticks()));
  store.Save();
  Listen();
}

void Timer::Listen() {
  // Replacing the subscription keeps the step subscribed once, however often this runs.
  frameStep_ = Main::OnUpdate.Subscribe([this] { FrameStep(); });
}

void Timer::FrameStep() {
  // While the clock is being verified nothing moves.
  if (TimeCheatDetector::isChecking) return;
  const std::shared_ptr<bool> alive = alive_;
  OnUpdate.Raise();
  if (!*alive || !isActive) return;
  const bool ended = UtcNow() > expiryTime || setTimeSpan <= TimeSpan::Zero();
  if (ended && !TimeCheatDetector::cheated) {
    // Handlers see an inactive timer with its keys gone and may schedule it again.
    Invalidate();
    OnComplete.Raise();
  }
}

void Timer::Invalidate() {
  DeleteKeys();
  isActive = false;
  frameStep_.Reset();
  Device::store().Save();
}

void Timer::DeleteKeys() {
  auto& store = Device::store();
  store.DeleteKey(key);
  store.DeleteKey(SpanKey(key));
}

int64_t Timer::RemainderTicks() const {
  const int64_t span = setTimeSpan.Ticks();
  if (!isActive || span <= 0) return 0;
  const int64_t left = (expiryTime - UtcNow()).Ticks();
  const int64_t r = left % span;  // carries the sign of the time left
  // At the very start of a wait the whole span is left, not none.
  return r == 0 && left > 0 ? span : r;
}

TimeSpan Timer::GetTimeLeft() const {
  if (TimeCheatDetector::cheated) return TimeSpan::FromHours(1);
  return TimeSpan(RemainderTicks());
}

float Timer::GetPercentage() const {
  if (TimeCheatDetector::cheated) return 0.0f;
  const int64_t span = setTimeSpan.Ticks();
  if (!isActive || span <= 0) return 1.0f;
  double r = static_cast<double>(RemainderTicks()) / static_cast<double>(span);
  r = r < 0 ? 0 : (r > 1 ? 1 : r);
  return 1.0f - static_cast<float>(r);
}

}  // namespace verdelle
