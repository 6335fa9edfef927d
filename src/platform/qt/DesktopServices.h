// The desktop layers of the services, built and installed together by the
// app: the analytics log, the desktop publisher SDK, the HTTP client (none
// when offline), the time endpoints; and the service steps of Main's hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Main.h"
#include "platform/DesktopAdSdk.h"
#include "platform/FileAnalyticsSink.h"
#include "publisher/PublisherSettings.h"

namespace verdelle {

class NotificationCenter;
class QtHttpClient;

class DesktopServices {
 public:
  struct Options {
    PublisherSettings settings;   // PublisherSettings::FromStore plus the command line
    bool offline = false;         // --offline: no request leaves the machine
    std::string dataDir;          // where the analytics log goes; empty: no log
    std::function<void()> onQuit; // what the SDK's quit does (close the window)
  };

  // Installs everything; the destructor puts the defaults back.
  explicit DesktopServices(Options options);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // The SDK whose video the scene's overlay presents.
  DesktopAdSdk& Sdk() { return sdk_; }

  // Adds the service steps to Main's hooks, after any already set:
  // attachServices creates the notification centre and the SDK bundle and
  // primes the publisher options; reportCrystals, scheduleNotifications,
  // cancelNotifications and checkClock call LogEvents::ReportCrystals,
  // NotificationCenter::ScheduleAll / CancellAll and TimeCheatDetector::Check.
  void AddHooks(Main::Hooks& hooks);

 private:
  FileAnalyticsSink analytics_;
  DesktopAdSdk sdk_;
  std::unique_ptr<QtHttpClient> http_;
  std::unique_ptr<NotificationCenter> center_;
};

}  // namespace verdelle
