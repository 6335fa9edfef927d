// Rewarded videos, the popup native advert and cross-promotion, over the SDK.
#include "publisher/AD.h"

#include <cmath>

#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/PlatformServices.h"
#include "publisher/AdHutui.h"
#include "publisher/AdNames.h"
#include "publisher/GameTest.h"

namespace verdelle {

// Skipping videos counts as ready without asking the SDK, but the debug switch overrides both, so
// it can also force false. A Shown is recorded only when the caller is drawing an offer and the
// answer is yes.
bool AD::IsVideoReady(const std::string& adName, bool isForUI) {
  bool ready = GameTest::isSkipVideoAd || PlatformServices::adSdk().IsAdReady(adName);
  if (GameTest::useDebugAdReady) ready = GameTest::debugAdReady;
  MyLog::Log(Format("AD {0} isReady = {1}", adName, ready));
  if (isForUI && ready) PlatformServices::adSdk().RecordVideo(VideoStatistic::Shown, adName);
  return ready;
}

void AD::OpenVideo(const std::string& adName, std::function<void(bool)> onPlayed) {
  AdSdk& sdk = PlatformServices::adSdk();
  sdk.RecordVideo(VideoStatistic::Play, adName);
  if (GameTest::isSkipVideoAd) {
    Complete(adName, true, onPlayed);
    return;
  }
  // The name is captured by copy, since the SDK may report back after the caller's string is gone.
  sdk.OpenAd(adName, [adName, onPlayed = std::move(onPlayed)](bool played) { Complete(adName, played, onPlayed); });
}

// Both the skipped and the real path end here, so each records one Success or Fail before the
// caller is told. An empty callback is allowed.
void AD::Complete(const std::string& adName, bool played, const std::function<void(bool)>& onPlayed) {
  MyLog::Log(Format("AD {0} isPlayed = {1}", adName, played));
  PlatformServices::adSdk().RecordVideo(played ? VideoStatistic::Success : VideoStatistic::Fail, adName);
  if (onPlayed) onPlayed(played);
}

void AD::ReadyThenOpenVideo(const std::string& adName, std::function<void(bool)> onPlayed,
                            std::function<void()> onNotReady) {
  // Asks as the interface does, so a ready video is recorded as Shown and then as Play.
  if (IsVideoReady(adName, true)) {
    OpenVideo(adName, std::move(onPlayed));
  } else if (onNotReady) {
    onNotReady();
  }
}

void AD::SubscribeOnVideoReady(const std::string& adName, std::function<void(bool)> onReady, float interval) {
  if (!Main::HasTasks()) return;
  // Each miss schedules a new task, the first after the given interval and later ones after 5
  // seconds. The callback is moved along the chain, so whatever it refers to must live until a
  // video is ready. Each round checks HasTasks again, so the chain ends when no Main is running.
  Main::Tasks().AfterRealtimeSeconds(interval, [adName, onReady = std::move(onReady)]() mutable {
    if (IsVideoReady(adName, true)) {
      // Called at most once and only with true; a miss is never reported.
      if (onReady) onReady(true);
    } else {
      SubscribeOnVideoReady(adName, std::move(onReady), 5.0f);
    }
  });
}

void AD::CloseAD(const std::string& adName) { PlatformServices::adSdk().CloseAd(adName); }

void AD::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

// For 1080 x 1920: w is 1026, a is 128 and h is 574, which gives x 27 and y 1017. The top edge
// follows from the width, not from h, so changing the 0.56 ratio moves only the bottom edge.
AdRect AD::LoadMsgRect(int W, int H) {
  // Every product is cut toward minus infinity, as the publisher's layout expects.
  const int w = static_cast<int>(std::floor(W * 0.95));
  const int a = static_cast<int>(std::floor(w * 0.125));
  const int h = static_cast<int>(std::floor(w * 0.56));
  const int x = (W - w) / 2;
  const int y = H + a - w - 5;
  return AdRect{x, y, w, h};
}

void AD::OpenLoadMsg() {
  const AdRect r = LoadMsgRect(screenWidth_, screenHeight_);
  PlatformServices::adSdk().OpenAdInRect(AdNames::LoadMsg, r, screenWidth_, screenHeight_);
  // CloseLoadMsg acts only on this flag, so it must be set with every opening.
  isLoadMsgOpened = true;
}

void AD::CloseLoadMsg() {
  if (!isLoadMsgOpened) return;
  PlatformServices::adSdk().CloseAd(AdNames::LoadMsg);
  isLoadMsgOpened = false;
}

void AD::ShowHutui() {
  MyLog::Log("AD.ShowHutui");
  // Without a view the call only logs; the same holds for hiding and restoring.
  if (AdHutui* h = AdHutui::Instance()) h->Show();
}

void AD::HideHutui(bool willRestore) {
  MyLog::Log(Format("AD.HideHutui willRestore = {0}", willRestore));
  if (AdHutui* h = AdHutui::Instance()) h->Hide(willRestore);
}

void AD::RestoreHutui() {
  MyLog::Log("AD.RestoreHutui");
  if (AdHutui* h = AdHutui::Instance()) h->Restore();
}

// These values must match the initialisers in the header. The GameTest switches are not touched
// here.
void AD::Reset() {
  isLoadMsgOpened = false;
  screenWidth_ = 1080;
  screenHeight_ = 1920;
}

}  // namespace verdelle
