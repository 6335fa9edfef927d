// Opening and closing the popup native advert.
#include "publisher/AdLoadMsg.h"

#include "core/MyLog.h"
#include "platform/PlatformServices.h"
#include "publisher/AdNames.h"

namespace verdelle {

// Opens and closes the native advert under one placement name, with isOpened pairing the two SDK
// calls.
void AdLoadMsg::ShowAd(std::string_view caller) {
  isOpened = true;
  MyLog::Log(Format("调用原生广告 - {0}", caller));
  PlatformServices::adSdk().OpenNativeAd(rect, AdNames::LoadMsg);
  imageVisible = false;
}

void AdLoadMsg::CloseAd() {
  // A repeated close sends nothing to the SDK but still resets both flags.
  if (isOpened) PlatformServices::adSdk().CloseAd(AdNames::LoadMsg);
  MyLog::Log("关闭原生广告");
  imageVisible = false;
  isOpened = false;
}

}  // namespace verdelle
