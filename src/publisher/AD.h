// The facade for advertising placements: rewarded videos, the native advert
// of popups, the cross-promotion view.
#pragma once

#include <functional>
#include <string>

#include "platform/AdSdk.h"

namespace verdelle {

class AD {
 public:
  static inline bool isLoadMsgOpened = false;

  static bool IsVideoReady(const std::string& adName, bool isForUI);
  // `onPlayed` runs once; with video skipping it runs within this call.
  static void OpenVideo(const std::string& adName, std::function<void(bool)> onPlayed);
  static void ReadyThenOpenVideo(const std::string& adName, std::function<void(bool)> onPlayed,
                                 std::function<void()> onNotReady = nullptr);
  // After `interval` seconds of real time, calls onReady(true) once a video
  // is ready, asking again every 5 seconds until then. Needs a running Main.
  static void SubscribeOnVideoReady(const std::string& adName, std::function<void(bool)> onReady, float interval);
  static void CloseAD(const std::string& adName);

  // The screen the native advert rectangle is computed for, in pixels; the
  // window sets it. Until then the interface canvas of 1080 x 1920.
  static void SetScreenSize(int width, int height);
  // The rectangle OpenLoadMsg opens "load_msg" in, for a W x H screen.
  static AdRect LoadMsgRect(int screenWidth, int screenHeight);
  static void OpenLoadMsg();
  // Closes "load_msg" only when it is open.
  static void CloseLoadMsg();

  // The one cross-promotion view (AdHutui), when it exists.
  static void ShowHutui();
  static void HideHutui(bool willRestore);
  static void RestoreHutui();

  // Back to the state at process start, for tests.
  static void Reset();

 private:
  static void Complete(const std::string& adName, bool played, const std::function<void(bool)>& onPlayed);
  static inline int screenWidth_ = 1080;
  static inline int screenHeight_ = 1920;
};

}  // namespace verdelle
