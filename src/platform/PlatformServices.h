// The device layers of the services: analytics sink, publisher SDK, HTTP
// client, local notifications. Installed once by the app (or by a test).
#pragma once

#include "platform/AdSdk.h"
#include "platform/AnalyticsSink.h"
#include "platform/DesktopAdSdk.h"
#include "platform/HttpClient.h"
#include "platform/LocalNotifications.h"
#include "platform/MemoryAnalyticsSink.h"
#include "platform/StoredNotifications.h"

namespace verdelle {

class PlatformServices {
 public:
  static AnalyticsSink& analytics();           // discards until one is installed
  static AdSdk& adSdk();                       // the desktop SDK by default
  static HttpClient* http();                   // null: no request leaves the machine
  static LocalNotifications& notifications();  // reminders kept in Device's store

  // A null argument puts the default back (for http: no client).
  static void SetAnalytics(AnalyticsSink* sink);
  static void SetAdSdk(AdSdk* sdk);
  static void SetHttp(HttpClient* client);
  static void SetNotifications(LocalNotifications* notifications);
};

// For the scope of a test: a memory analytics sink, a fresh desktop SDK, no
// HTTP client and stored notifications; puts back what was there before.
class TestPlatformServices {
 public:
  TestPlatformServices();
  ~TestPlatformServices();
  TestPlatformServices(const TestPlatformServices&) = delete;
  TestPlatformServices& operator=(const TestPlatformServices&) = delete;

  MemoryAnalyticsSink analytics;
  DesktopAdSdk sdk;
  StoredNotifications notifications;

 private:
  AnalyticsSink* prevAnalytics_;
  AdSdk* prevSdk_;
  HttpClient* prevHttp_;
  LocalNotifications* prevNotifications_;
};

}  // namespace verdelle
