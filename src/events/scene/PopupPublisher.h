// The publisher calls the popups make: the native-advert panel shown under
// some popups, the distribution channel's own exit dialog, and quitting.
// The publisher layer fills these in; unset, there is no panel and no
// channel dialog, and quitting closes the application.
#pragma once

#include <functional>

namespace verdelle {

struct PopupPublisher {
  static inline std::function<void()> openNativeAd;         // AD.OpenLoadMsg
  static inline std::function<void()> closeNativeAd;        // AD.CloseLoadMsg
  static inline std::function<bool()> hasChannelExitDialog;
  static inline std::function<void()> openChannelExitDialog;
  static inline std::function<void()> quitApplication;

  static void OpenNativeAd() {
    if (openNativeAd) openNativeAd();
  }
  static void CloseNativeAd() {
    if (closeNativeAd) closeNativeAd();
  }
  static bool HasChannelExitDialog() { return hasChannelExitDialog && hasChannelExitDialog(); }
  static void OpenChannelExitDialog() {
    if (openChannelExitDialog) openChannelExitDialog();
  }
  static void QuitApplication();
};

}  // namespace verdelle
