// What the game needs of the publisher's SDK: rewarded videos and native
// adverts per placement, statistics, the channel name, the more-games
// catalogue, the exit dialog, the privacy page and quitting.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace verdelle {

// A rectangle in screen pixels, origin at the top left.
struct AdRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const AdRect&) const = default;
};

enum class VideoStatistic { Shown, Play, Success, Fail };
enum class PromotionItem { Icon, Video };

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  // Rewarded videos. `onDone` runs exactly once: true when the video was
  // watched to the reward point, false when it was closed early, failed or
  // could not start.
  virtual bool IsAdReady(const std::string& placement) = 0;
  virtual void OpenAd(const std::string& placement, std::function<void(bool)> onDone) = 0;
  // Native adverts, in a rectangle of the screen or of an interface view.
  virtual void OpenAdInRect(const std::string& placement, const AdRect& rect, int screenWidth, int screenHeight) = 0;
  virtual void OpenNativeAd(const AdRect& viewRect, const std::string& placement) = 0;
  // Removes the advert of that placement (a video still playing ends unwatched).
  virtual void CloseAd(const std::string& placement) = 0;

  // Statistics.
  virtual void RecordVideo(VideoStatistic what, const std::string& placement) = 0;
  virtual void CustomEvent(const std::string& eventId, const std::string& label) = 0;
  virtual void CustomEvent(const std::string& eventId, const std::map<std::string, std::string>& values) = 0;

  // The distribution channel name; may be empty.
  virtual std::string GetChannel() = 0;

  virtual bool IsMoreGamesButton() = 0;
  virtual void OpenMoreGames() = 0;
  virtual bool HasExitDialog() = 0;
  virtual void OpenExitDialog() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void Quit() = 0;

  // Cross-promotion items and the native bridge.
  virtual void SetPromotionVisible(PromotionItem item, bool visible) = 0;
  virtual void CallNative(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

}  // namespace verdelle
