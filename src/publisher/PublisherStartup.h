// What the world controller asks of the publisher layer once the world is
// built: test switches from the channel name, then the build switches with
// the review-build skip and the one-time starting grant.
#pragma once

#include <functional>

namespace verdelle {

class PublisherStartup {
 public:
  static constexpr const char* kInitCoinKey = "initCoin";
  static constexpr double kInitCoinOxygen = 1e11;
  static constexpr int kInitCoinCrystals = 100000;

  // `done` runs once the configuration file has been handled.
  static void Run(std::function<void()> done = nullptr);
};

}  // namespace verdelle
