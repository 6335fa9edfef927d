// Placement names of the reward sources.
#include "services/AdRewardSource.h"

#include "publisher/AdNames.h"

namespace verdelle {

// Maps each reward source to the placement name under which its video is requested. Ads uses it
// both when asking for readiness and when opening a video, so the two always name the same
// placement.
std::string PlacementName(AdRewardSource source) {
  switch (source) {
    case AdRewardSource::OfflineEarnings: return AdNames::Video_OfflineEarnings;
    case AdRewardSource::PlantAccelerate: return AdNames::Video_PlantAccelerate;
    case AdRewardSource::PlantUpgrade10: return AdNames::Video_PlantUpgrade10;
    case AdRewardSource::ReloadBoosters: return AdNames::Video_ReloadBoosters;
    case AdRewardSource::LevelUp: return AdNames::Video_LevelUp;
    case AdRewardSource::FlyingBonus: return AdNames::Video_FlyingBonus;
    case AdRewardSource::FreeCrystal: return AdNames::Video_FreeCrystal;
    case AdRewardSource::UnlockBg: return AdNames::Video_UnlockBg;
    case AdRewardSource::UnlockShelf: return AdNames::Video_UnlockShelf;
    case AdRewardSource::UnlockColor: return AdNames::Video_UnlockColor;
    case AdRewardSource::UnlockPattern: return AdNames::Video_UnlockPattern;
    case AdRewardSource::UnlockDecorations: return AdNames::Video_UnlockDecorations;
    case AdRewardSource::FreeTimeJump: return AdNames::Video_FreeTimeJump;
    case AdRewardSource::FreeMultiplier: return AdNames::Video_FreeMultiplier;
    // Also catches numbers cast to the enum from outside its list. A new source without its own
    // case would land here too and silently get an empty name.
    default: return {};
  }
}

}  // namespace verdelle
