// The native advert bound to a rectangle of a popup. The popup's view owns
// one, gives it its rectangle and shows the placeholder while imageVisible.
#pragma once

#include <string_view>

#include "platform/AdSdk.h"

namespace verdelle {

class AdLoadMsg {
 public:
  explicit AdLoadMsg(AdRect viewRect = {}) : rect(viewRect) {}
  // Closing is also what happens when the view goes away.
  ~AdLoadMsg() {
    if (isOpened) CloseAd();
  }
  AdLoadMsg(const AdLoadMsg&) = delete;
  AdLoadMsg& operator=(const AdLoadMsg&) = delete;

  // `caller` names the popup type, for the log.
  void ShowAd(std::string_view caller);
  void CloseAd();

  AdRect rect;
  bool isOpened = false;
  bool imageVisible = true;
};

}  // namespace verdelle
