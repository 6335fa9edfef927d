// The desktop layers of the services, built and installed together by the
// app: the analytics log, the desktop publisher SDK, the HTTP client (none
// when offline) and the time endpoints. The steps that use them join Main
// through Wiring.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DesktopAdSdk.h"
#include "platform/FileAnalyticsSink.h"
#include "publisher/PublisherSettings.h"

namespace verdelle {

class QtHttpClient;

class DesktopServices {
 public:
  struct Options {
    PublisherSettings settings;    // PublisherSettings::FromStore plus the command line
    bool offline = false;          // --offline: no request leaves the machine
    std::string dataDir;           // where the analytics log goes; empty: no log
    std::function<void()> onQuit;  // what the SDK's quit does (close the window)
  };

  // Installs everything; the destructor puts the defaults back.
  explicit DesktopServices(Options options);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // The SDK whose video the scene's overlay presents.
  DesktopAdSdk& Sdk() { return sdk_; }

 private:
  FileAnalyticsSink analytics_;
  DesktopAdSdk sdk_;
  std::unique_ptr<QtHttpClient> http_;
};

}  // namespace verdelle
