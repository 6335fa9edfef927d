// Appends analytics events to the log in the data folder.
#include "platform/FileAnalyticsSink.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/MyLog.h"
#include "platform/Device.h"

namespace verdelle {

// Builds one line of JSON per event and appends it to the log, opening and closing the file on
// every call so no handle is held between events. TrackEvent stamps the device clock's UTC time,
// lets Line do the formatting, rotates if needed and then writes. A failed write costs that event,
// and only the first failure is logged.
FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

std::filesystem::path FileAnalyticsSink::LogPath() const { return folder_ / kFileName; }
std::filesystem::path FileAnalyticsSink::RotatedPath() const { return folder_ / (std::string(kFileName) + ".1"); }

std::string FileAnalyticsSink::Line(const std::string& isoTime, const std::string& name,
                                    const std::optional<EventParameters>& parameters) {
  nlohmann::ordered_json j;
  j["time"] = isoTime;
  j["event"] = name;
  if (parameters) {
    auto params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *parameters) {
      if (const auto* i = std::get_if<int32_t>(&value)) {
        params[key] = *i;
      } else {
        params[key] = std::get<std::string>(value);
      }
    }
    j["parameters"] = std::move(params);
  }
  // Texts from the game may hold broken UTF-8; replace it rather than lose the line.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void FileAnalyticsSink::TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) {
  if (folder_.empty()) return;
  const std::string line = Line(Device::clock().UtcNow().ToIsoString(), name, parameters) + "\n";
  std::error_code ec;
  const auto path = LogPath();
  const auto size = std::filesystem::file_size(path, ec);
  // An empty or absent log is not rotated, so a line longer than the limit is still written. With
  // a limit of 1048576, a log of 1048500 bytes and a line of 100 give 1048600, which rotates
  // first.
  if (!ec && size > 0 && size + line.size() > maxBytes_) {
    std::filesystem::rename(path, RotatedPath(), ec);
    // If the old log cannot be renamed it is dropped, since appending to it would pass the limit.
    if (ec) std::filesystem::remove(path, ec);
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << line;
  out.flush();
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;  // once, so a full disk does not flood the debug log
    MyLog::LogWarning(Format("cannot write the analytics log {0}", path.string()));
  }
}

}  // namespace verdelle
