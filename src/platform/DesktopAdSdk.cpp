// The desktop publisher SDK: simulated videos, recorded native adverts and
// cross-promotion, statistics into the analytics log.
#include "platform/DesktopAdSdk.h"

#include <algorithm>

#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"

namespace verdelle {
namespace {

// Simulates adverts around one optional active video. OpenAd fills it, AdvanceVideo runs its
// countdown, and CloseVideo and CloseAd both end it through FinishVideo, which restarts the
// placement's reload delay and delivers the result. Native adverts sit in their own map by
// placement, so they can be open alongside a video. Statistics go to the analytics sink; the
// remaining requests are logged, with some also counted, stored or signalled.
const char* StatisticName(VideoStatistic s) {
  switch (s) {
    case VideoStatistic::Shown: return "sdk_video_shown";
    case VideoStatistic::Play: return "sdk_video_play";
    case VideoStatistic::Success: return "sdk_video_success";
    case VideoStatistic::Fail: return "sdk_video_fail";
  }
  return "sdk_video";
}

}  // namespace

DesktopAdSdk::DesktopAdSdk(DesktopAdSettings settings)
    : settings_(std::move(settings)), startedAt_(Device::clock().MonotonicSeconds()) {}

// Keeps startedAt_, reloadFrom_ and a running video's duration, so a new delay is measured from
// the old starting points.
void DesktopAdSdk::Configure(DesktopAdSettings settings) { settings_ = std::move(settings); }

bool DesktopAdSdk::IsAdReady(const std::string& placement) {
  if (video_) return false;  // one video at a time
  const AdReadiness& r = settings_.ReadinessOf(placement);
  switch (r.mode) {
    case AdReadiness::Mode::Always: return true;
    case AdReadiness::Mode::Never: return false;
    case AdReadiness::Mode::AfterDelay: {
      auto it = reloadFrom_.find(placement);
      // Before its first video closes, a placement waits from construction, afterwards from its
      // last close. With a delay of 10 s and a close at 42 s, it is ready again at 52 s.
      const double from = it == reloadFrom_.end() ? startedAt_ : it->second;
      return Device::clock().MonotonicSeconds() >= from + r.delaySeconds;
    }
  }
  return false;
}

void DesktopAdSdk::OpenAd(const std::string& placement, std::function<void(bool)> onDone) {
  if (!IsAdReady(placement)) {
    MyLog::Log(Format("desktop SDK: video {0} not ready", placement));
    // A refused request is answered before OpenAd returns, so callers must be ready for a
    // synchronous callback.
    if (onDone) onDone(false);
    return;
  }
  // The video and its callback are stored before the event is raised, so listeners already find it
  // in ActiveVideo().
  video_ = Video{nextVideoId_++, placement, settings_.videoSeconds, 0.0};
  videoDone_ = std::move(onDone);
  MyLog::Log(Format("desktop SDK: video {0} opened for {1} s", placement, settings_.videoSeconds));
  videoChanged_.Raise();
}

void DesktopAdSdk::AdvanceVideo(double seconds) {
  // Capping at the duration makes Watched() exact: 4.9 s of 5 s plus a step of 0.3 s gives 5.0 s.
  // Zero and negative steps change nothing.
  if (video_ && seconds > 0) video_->elapsed = std::min(video_->duration, video_->elapsed + seconds);
}

void DesktopAdSdk::CloseVideo() {
  if (video_) FinishVideo(video_->Watched());
}

// Needs an active video, which both callers check first.
void DesktopAdSdk::FinishVideo(bool played) {
  // Copied because video_.reset() destroys the original string, which is still needed below.
  const std::string placement = video_->placement;
  // Held locally, so a video opened by a listener or by the callback can store its own callback in
  // videoDone_ without disturbing this one.
  auto done = std::move(videoDone_);
  videoDone_ = nullptr;
  video_.reset();
  // Written before anyone is notified, so a listener or callback asking IsAdReady already sees the
  // new delay.
  reloadFrom_[placement] = Device::clock().MonotonicSeconds();
  MyLog::Log(Format("desktop SDK: video {0} closed, played = {1}", placement, played));
  videoChanged_.Raise();
  // Last, so the callback may open the next video.
  if (done) done(played);
}

void DesktopAdSdk::OpenAdInRect(const std::string& placement, const AdRect& rect, int screenWidth, int screenHeight) {
  // Opening a placement again replaces its entry, whichever of the two native forms it had.
  native_[placement] = NativeAd{rect, false, screenWidth, screenHeight};
  MyLog::Log(Format("desktop SDK: native advert {0} open at {1},{2} size {3}x{4} on {5}x{6}", placement, rect.x, rect.y,
                    rect.width, rect.height, screenWidth, screenHeight));
}

void DesktopAdSdk::OpenNativeAd(const AdRect& viewRect, const std::string& placement) {
  native_[placement] = NativeAd{viewRect, true, 0, 0};
  MyLog::Log(Format("desktop SDK: native advert {0} open in a view at {1},{2} size {3}x{4}", placement, viewRect.x,
                    viewRect.y, viewRect.width, viewRect.height));
}

void DesktopAdSdk::CloseAd(const std::string& placement) {
  if (native_.erase(placement)) MyLog::Log(Format("desktop SDK: native advert {0} closed", placement));
  // Passes false even when the countdown has ended; only CloseVideo can report a watched video.
  if (video_ && video_->placement == placement) FinishVideo(false);
}

void DesktopAdSdk::RecordVideo(VideoStatistic what, const std::string& placement) {
  PlatformServices::analytics().TrackEvent(StatisticName(what), EventParameters{{"placement", placement}});
}

void DesktopAdSdk::CustomEvent(const std::string& eventId, const std::string& label) {
  PlatformServices::analytics().TrackEvent("sdk_event", EventParameters{{"id", eventId}, {"label", label}});
}

void DesktopAdSdk::CustomEvent(const std::string& eventId, const std::map<std::string, std::string>& values) {
  EventParameters p{{"id", eventId}};
  for (const auto& [k, v] : values) p.emplace_back(k, v);
  PlatformServices::analytics().TrackEvent("sdk_event", p);
}

void DesktopAdSdk::OpenMoreGames() {
  ++moreGamesOpened_;
  MyLog::Log("desktop SDK: more games");
}

void DesktopAdSdk::OpenExitDialog() {
  ++exitDialogOpened_;
  MyLog::Log("desktop SDK: exit dialog");
}

void DesktopAdSdk::OpenPrivacyPolicy() {
  ++privacyOpened_;
  MyLog::Log("desktop SDK: privacy policy");
  privacyRequested_.Raise();
}

void DesktopAdSdk::Quit() {
  quitRequested_ = true;
  MyLog::Log("desktop SDK: quit");
  // The flag is set first, so the handler already sees QuitRequested() as true. Without a handler
  // the request is only recorded and logged.
  if (quitHandler_) quitHandler_();
}

bool DesktopAdSdk::PromotionVisible(PromotionItem item) const {
  return item == PromotionItem::Icon ? promotionIcon_ : promotionVideo_;
}

void DesktopAdSdk::SetPromotionVisible(PromotionItem item, bool visible) {
  (item == PromotionItem::Icon ? promotionIcon_ : promotionVideo_) = visible;
  MyLog::Log(Format("desktop SDK: cross-promotion {0} visible = {1}", item == PromotionItem::Icon ? "icon" : "video",
                    visible));
}

void DesktopAdSdk::CallNative(const std::string& method, const std::vector<std::string>& arguments) {
  MyLog::Log(Format("desktop SDK: native method {0} with {1} arguments ignored", method, arguments.size()));
}

}  // namespace verdelle
