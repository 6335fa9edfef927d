// Process-wide test switches of the publisher layer.
#pragma once

#include <string_view>

namespace verdelle {

struct GameTest {
  static inline bool isEnabled = true;
  static inline bool isSkipVideoAd = false;
  static inline bool useDebugAdReady = false;
  static inline bool debugAdReady = false;

  // The desktop counts as a device: test mode when the channel name contains
  // "test", video skipping when it contains "testad". Logs both.
  static void ApplyChannel(std::string_view channel);
  // The values at process start, for tests.
  static void Reset();
};

}  // namespace verdelle
