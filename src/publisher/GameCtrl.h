// The publisher layer's singleton: build switches from "gameconfig.json" and
// a trusted "now" from the Date header of web responses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "publisher/GameConfigs.h"

namespace verdelle {

class GameCtrl {
 public:
  static constexpr double DATE_DETECT_TIMEOUT = 5.0;  // seconds per request
  static constexpr const char* kConfigFileName = "gameconfig.json";

  // Network time. All instants are UTC; the elapsed time between them comes
  // from the device's monotonic clock, never from game time.
  static inline bool hasDetectDateTime = false;
  static inline DateTime datetimeStart;  // UTC at the monotonic origin of this instance
  // The time endpoints, in order. Settings, empty by default: nothing is sent
  // unless a user sets an address. Empty entries are skipped.
  static inline std::vector<std::string> dateUrls{"", "", ""};
  static inline double requestTimeout = DATE_DETECT_TIMEOUT;

  // Created on first use; creating it starts the network time requests.
  static GameCtrl& inst();
  static bool Exists() { return instance_ != nullptr; }
  // Drops the singleton and resets the network time (tests, shutdown).
  static void Destroy();
  ~GameCtrl();

  GameConfigs gameConfigs;
  // Reads "gameconfig.json" (a file of that name in the data folder wins over
  // the shipped one); a blank, missing or unreadable file keeps the defaults.
  // `callback` runs in every case.
  void LoadGameConfigs(std::function<void()> callback);
  // A text resource by its fixed name; the callback gets nullopt when it is
  // refused or missing. An empty name ends at once without calling back.
  static void LoadStreamingAsset(std::string_view name,
                                 const std::function<void(std::optional<std::string>)>& callback);

  static bool TryGetTimeNow(DateTime& dt);
  static DateTime GetTimeNow();  // network time, else the device's UTC now
  // Local midnight of the network time's day (Local kind).
  static bool TryGetTimeToday(DateTime& dt);
  static DateTime GetTimeToday();

  // Vibrates the phone through the native bridge; nothing on the desktop.
  static void ShokePhoneTime(int64_t milliseconds);

  // Asks every endpoint for the time, or joins the round already running.
  // The first readable answer sets the network time; later ones only log.
  // `done(success)` runs once: at the first readable answer, or when every
  // request has failed (at once when there is no client or no address).
  void DetectDateTime(std::function<void(bool)> done);
  // An HTTP client is installed and at least one address is set.
  static bool HasTimeSource();
  bool IsDetecting() const { return round_ != nullptr; }

 private:
  struct Round;
  GameCtrl();
  static double SecondsSinceOrigin();
  void OnResponse(const std::shared_ptr<Round>& round, const std::string& url, bool ok, const std::string& error,
                  const std::optional<std::string>& date);
  void EndRound(std::shared_ptr<Round> round, bool success);

  static inline GameCtrl* instance_ = nullptr;
  static inline double monotonicOrigin_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<Round> round_;
};

}  // namespace verdelle
