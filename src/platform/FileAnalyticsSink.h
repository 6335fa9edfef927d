// The analytics log in the data folder: one JSON line per event, rotated so
// that it never grows past about twice its size limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/AnalyticsSink.h"

namespace verdelle {

class FileAnalyticsSink final : public AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.log";
  static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

  // An empty folder writes nothing. When the log would pass maxBytes it is
  // renamed to "analytics.log.1" (replacing the older one) and started afresh.
  explicit FileAnalyticsSink(std::filesystem::path folder, std::uintmax_t maxBytes = kDefaultMaxBytes);

  void TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) override;

  std::filesystem::path LogPath() const;
  std::filesystem::path RotatedPath() const;
  // The line written for an event at `isoTime`.
  static std::string Line(const std::string& isoTime, const std::string& name,
                          const std::optional<EventParameters>& parameters);

 private:
  std::filesystem::path folder_;
  std::uintmax_t maxBytes_;
  bool reportedFailure_ = false;
};

}  // namespace verdelle
