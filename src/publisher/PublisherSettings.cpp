// Reading the publisher settings from the store and the command line.
#include "publisher/PublisherSettings.h"

#include <charconv>
#include <cmath>

#include "core/Format.h"
#include "platform/HttpClient.h"
#include "publisher/GameCtrl.h"

namespace verdelle {
namespace {

// Reads the publisher settings in two passes and hands the time endpoints on. FromStore starts
// from the defaults and takes over the stored values that pass its checks, then ApplyOption lays
// command-line options on top, one call for each. InstallTimeUrls belongs after both, since it
// assigns the list as it stands at that moment. Stored and typed addresses go through the same
// HttpClient check, and both sources keep video length within 0 to 600 seconds.
bool ParseVideoSeconds(std::string_view text, double& out) {
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v) || v < 0 || v > 600) return false;
  out = v;
  return true;
}

}  // namespace

PublisherSettings PublisherSettings::FromStore(const KeyValueStore& store) {
  PublisherSettings s;
  for (int i = 0; i < 3; ++i) {
    const std::string url = store.GetString(kTimeUrlKeys[i]);
    // A refused address leaves its slot empty and does not move the later ones up.
    if (url.empty() || HttpClient::IsAllowedUrl(url)) s.timeUrls[static_cast<size_t>(i)] = url;
  }
  s.ads.channel = store.GetString(kChannelKey);
  const std::string ready = store.GetString(kAdReadyKey);
  if (!ready.empty()) s.ads.ParseReadiness(ready);
  // The default of -1 lies outside the range below, so a missing key keeps the built-in length.
  const float seconds = store.GetFloat(kVideoSecondsKey, -1.0f);
  if (seconds >= 0 && seconds <= 600) s.ads.videoSeconds = seconds;
  return s;
}

bool PublisherSettings::ApplyOption(std::string_view name, std::string_view value, std::string* error) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (name == "channel") {
    ads.channel = std::string(value);
  } else if (name == "time-url") {
    // Both checks come before any change, so a refused address neither clears the stored list nor
    // uses up a slot.
    if (optionUrls_ >= 3) return fail("at most three --time-url options");
    if (!value.empty() && !HttpClient::IsAllowedUrl(value))
      return fail(Format("--time-url needs an http or https address, not \"{0}\"", value));
    // The first option replaces the stored list, so a run can name its own endpoints.
    if (optionUrls_ == 0) timeUrls.assign(3, "");
    // The third option fills slot 2 and raises the count to 3; a fourth is then refused above,
    // before it could index past the end.
    timeUrls[static_cast<size_t>(optionUrls_++)] = std::string(value);
  } else if (name == "ad-ready") {
    if (!ads.ParseReadiness(value))
      return fail(
          Format("--ad-ready takes always, never, after:<seconds> or <placement>=<that>,…; not \"{0}\"", value));
  } else if (name == "video-seconds") {
    if (!ParseVideoSeconds(value, ads.videoSeconds))
      return fail(Format("--video-seconds takes a number of seconds from 0 to 600, not \"{0}\"", value));
  } else {
    return fail(Format("unknown option --{0}", name));
  }
  return true;
}

void PublisherSettings::InstallTimeUrls() const { GameCtrl::dateUrls = timeUrls; }

}  // namespace verdelle
