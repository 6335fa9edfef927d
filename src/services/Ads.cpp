// Rewarded videos per reward source.
#include "services/Ads.h"

#include "platform/Device.h"
#include "publisher/AD.h"
#include "services/LogEvents.h"

namespace verdelle {

bool Ads::CanShowRewarded(AdRewardSource source, bool) { return AD::IsVideoReady(PlacementName(source), true); }

bool Ads::IsAdReady(AdRewardSource source, float interval) {
  AdStateInfo& info = infos_[source];
  // The monotonic clock: real time that neither game speed nor a changed device clock moves.
  const double now = Device::clock().MonotonicSeconds();
  if (now >= info.refreshTime) {
    info.isReady = CanShowRewarded(source, false);
    info.refreshTime = now + (interval <= 0 ? 5.0 : interval);
  }
  return info.isReady;
}

void Ads::ShowRewarded(AdRewardSource source, std::function<void()> callback) {
  AD::OpenVideo(PlacementName(source), [source, callback = std::move(callback)](bool played) {
    if (!played) return;
    LogEvents::AdShownRewarded(source);
    if (callback) callback();
  });
}

}  // namespace verdelle
