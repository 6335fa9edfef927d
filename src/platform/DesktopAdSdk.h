// The publisher's SDK as it behaves on the desktop: videos are simulated (the
// scene shows a countdown overlay for ActiveVideo and closes it), native
// adverts and cross-promotion items only record what is open, statistics go
// to the analytics log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Event.h"
#include "platform/AdSdk.h"
#include "platform/DesktopAdSettings.h"

namespace verdelle {

class DesktopAdSdk final : public AdSdk {
 public:
  struct Video {
    uint64_t id = 0;
    std::string placement;
    double duration = 0;
    double elapsed = 0;
    double Remaining() const { return duration > elapsed ? duration - elapsed : 0.0; }
    // Watched to the reward point: closing now pays.
    bool Watched() const { return elapsed >= duration; }
  };
  struct NativeAd {
    AdRect rect;
    bool inView = false;  // drawn into an interface view rather than a screen rectangle
    int screenWidth = 0, screenHeight = 0;
  };

  explicit DesktopAdSdk(DesktopAdSettings settings = {});

  void Configure(DesktopAdSettings settings);
  const DesktopAdSettings& Settings() const { return settings_; }

  // The simulated video for the overlay. One plays at a time.
  const std::optional<Video>& ActiveVideo() const { return video_; }
  // Runs the countdown by unscaled seconds; the overlay calls it every frame.
  void AdvanceVideo(double seconds);
  // The close button: reports played exactly when the countdown had ended.
  void CloseVideo();
  // Raised when a video opens or closes.
  Event& VideoChanged() { return videoChanged_; }

  const std::map<std::string, NativeAd>& OpenNativeAds() const { return native_; }
  bool IsNativeAdOpen(const std::string& placement) const { return native_.count(placement) != 0; }
  bool PromotionVisible(PromotionItem item) const;
  int MoreGamesOpened() const { return moreGamesOpened_; }
  int PrivacyPolicyOpened() const { return privacyOpened_; }
  // Raised when the privacy policy is asked for; the scene shows the bundled text.
  Event& PrivacyPolicyRequested() { return privacyRequested_; }
  int ExitDialogOpened() const { return exitDialogOpened_; }
  bool QuitRequested() const { return quitRequested_; }
  // What Quit() does besides recording it (the app closes its window).
  void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

  bool IsAdReady(const std::string& placement) override;
  void OpenAd(const std::string& placement, std::function<void(bool)> onDone) override;
  void OpenAdInRect(const std::string& placement, const AdRect& rect, int screenWidth, int screenHeight) override;
  void OpenNativeAd(const AdRect& viewRect, const std::string& placement) override;
  void CloseAd(const std::string& placement) override;
  void RecordVideo(VideoStatistic what, const std::string& placement) override;
  void CustomEvent(const std::string& eventId, const std::string& label) override;
  void CustomEvent(const std::string& eventId, const std::map<std::string, std::string>& values) override;
  std::string GetChannel() override { return settings_.channel; }
  bool IsMoreGamesButton() override { return settings_.moreGames; }
  void OpenMoreGames() override;
  bool HasExitDialog() override { return settings_.exitDialog; }
  void OpenExitDialog() override;
  void OpenPrivacyPolicy() override;
  void Quit() override;
  void SetPromotionVisible(PromotionItem item, bool visible) override;
  void CallNative(const std::string& method, const std::vector<std::string>& arguments) override;

 private:
  void FinishVideo(bool played);

  DesktopAdSettings settings_;
  double startedAt_;                          // monotonic seconds
  std::map<std::string, double> reloadFrom_;  // when each placement's last video closed
  std::optional<Video> video_;
  std::function<void(bool)> videoDone_;
  uint64_t nextVideoId_ = 1;
  Event videoChanged_;
  Event privacyRequested_;
  std::map<std::string, NativeAd> native_;
  bool promotionIcon_ = false, promotionVideo_ = false;
  int moreGamesOpened_ = 0, privacyOpened_ = 0, exitDialogOpened_ = 0;
  bool quitRequested_ = false;
  std::function<void()> quitHandler_;
};

}  // namespace verdelle
