// The user's settings of the publisher layer: time endpoints (empty by
// default, so nothing leaves the machine unless set), the channel name and
// the desktop SDK's behaviour. Kept in the key-value store; command-line
// options override them for one run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DesktopAdSettings.h"
#include "platform/KeyValueStore.h"

namespace verdelle {

struct PublisherSettings {
  static constexpr const char* kTimeUrlKeys[3] = {"publisher-time-url-1", "publisher-time-url-2",
                                                  "publisher-time-url-3"};
  static constexpr const char* kChannelKey = "publisher-channel";
  static constexpr const char* kAdReadyKey = "publisher-ad-ready";
  static constexpr const char* kVideoSecondsKey = "publisher-video-seconds";

  std::vector<std::string> timeUrls{"", "", ""};
  DesktopAdSettings ads;

  // Unreadable stored values keep their defaults.
  static PublisherSettings FromStore(const KeyValueStore& store);
  // One command-line option, named without its dashes: "channel", "time-url"
  // (up to three, in order), "ad-ready" (see DesktopAdSettings::ParseReadiness),
  // "video-seconds". False with a message for a bad value or unknown name.
  bool ApplyOption(std::string_view name, std::string_view value, std::string* error);
  // Hands the endpoints to GameCtrl.
  void InstallTimeUrls() const;

 private:
  int optionUrls_ = 0;
};

}  // namespace verdelle
