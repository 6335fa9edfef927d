// The rewarded-video facade of the gameplay code: readiness per reward
// source (with a polling cache) and playing a video before a grant.
#pragma once

#include <functional>
#include <map>

#include "services/AdRewardSource.h"

namespace verdelle {

class Ads {
 public:
  struct AdStateInfo {
    bool isReady = false;
    double refreshTime = 0;  // monotonic seconds
  };

  // The glue is asked as for a button on display, whatever isForUI says.
  static bool CanShowRewarded(AdRewardSource source, bool isForUI);
  // The same answer, asked of the glue at most once per `interval` seconds
  // per source (5 when interval <= 0), for buttons that poll every frame.
  static bool IsAdReady(AdRewardSource source, float interval);
  // Plays a video; only a video watched to the end reports AdShownRewarded
  // and then runs `callback`.
  static void ShowRewarded(AdRewardSource source, std::function<void()> callback);

  static const std::map<AdRewardSource, AdStateInfo>& adInfos() { return infos_; }
  // Forgets the cache, for tests.
  static void Reset() { infos_.clear(); }

 private:
  static inline std::map<AdRewardSource, AdStateInfo> infos_;
};

}  // namespace verdelle
