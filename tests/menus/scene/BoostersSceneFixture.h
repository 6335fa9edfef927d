// The game offscreen with the bottom panel, for the boosters', the shop's
// and the multipliers' scene tests: opening sections, the use buttons,
// counting haptics, completing videos and restarting from the save.
#pragma once

#include <vector>

#include "economy/scene/MultiplierButton.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/NowLaterPopup.h"
#include "events/scene/TipPopup.h"
#include "menus/scene/BoostersActivator.h"
#include "menus/scene/BoostersListSection.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "menus/scene/ShopWindow.h"
#include "platform/qt/AppLifecycle.h"
#include "services/Ads.h"
#include "services/Vibrations.h"

namespace verdelle {

class RecordingHaptics final : public Haptics {
 public:
  void Play(HapticPattern p) override { played.push_back(p); }
  std::vector<HapticPattern> played;
};

class BoostersSceneTest : public PlantListSceneTest {
 protected:
  BoostersSceneTest() {
    Vibrations::Install(&haptics);
    ShortVideos();
  }
  // A second of video is enough to watch one to its end.
  void ShortVideos() {
    DesktopAdSettings s = H().platform.sdk.Settings();
    s.videoSeconds = 1.0;
    H().platform.sdk.Configure(s);
  }
  ~BoostersSceneTest() override { Vibrations::Install(nullptr); }

  static BoostersListSection& boosters() { return *static_cast<BoostersListSection*>(list().boosters); }
  static GameData_Booster& Booster(BoosterType t) { return *island().GetBooster(t); }
  static QString Activator(const char* name) { return QStringLiteral("Boosters.Activator.%1").arg(name); }

  void OpenBoosters() {
    ASSERT_TRUE(H().Tap("List.Boosters.Button"));
    H().StepSeconds(0.9);
    ASSERT_TRUE(list().isActive);
    ASSERT_TRUE(boosters().isActive);
  }
  // Plays the video that is showing to its end and collects.
  void WatchVideo() {
    H().StepSeconds(H().platform.sdk.Settings().videoSeconds + 0.2);
    ASSERT_TRUE(H().Tap("VideoOverlay.Collect"));
    H().Step();
  }
  void CloseVideoEarly() {
    H().StepSeconds(0.3);
    ASSERT_TRUE(H().Tap("VideoOverlay.Close"));
    H().Step();
  }
  void SetAds(AdReadiness::Mode mode) {
    DesktopAdSettings s = H().platform.sdk.Settings();
    s.readiness.mode = mode;
    H().platform.sdk.Configure(s);
    Ads::Reset();  // readiness is asked again at once
  }
  // Quits, then starts again from what was saved, `later` after the quit.
  void Restart(TimeSpan later = TimeSpan::Zero()) {
    H().game().lifecycle().Quit();
    const auto stored = H().StoreContents();
    const DateTime now = H().device.clock.UtcNow();
    Vibrations::Install(nullptr);
    h.reset();
    GameHarness::Options o;
    o.store = stored;
    o.utcNow = now + later;
    h = std::make_unique<GameHarness>(o);
    H().Step(3);
    config().FTUE_Enable = false;
    H().Step();
    Vibrations::Install(&haptics);
    ShortVideos();
  }
  std::string Tip() const {
    return TipPopup::Instance() && TipPopup::Instance()->IsOpen() ? TipPopup::Instance()->text().toStdString() : "";
  }

  RecordingHaptics haptics;
};

}  // namespace verdelle
