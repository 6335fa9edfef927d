// A fake device, the test layers of the services and the process-wide state
// of the publisher glue put back to a fresh start around each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"
#include "services/Ads.h"
#include "services/TimeCheatDetector.h"
#include "services/Wiring.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    ResetGlue();
    previousSink_ = MyLog::SetSink([this](LogSeverity, const std::string& line) { log.push_back(line); });
  }
  ~ServicesFixture() override {
    MyLog::SetSink(std::move(previousSink_));
    ResetGlue();
  }

  static void ResetGlue() { Wiring::ResetServices(); }

  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Names() const { return platform.analytics.Names(); }

  TestDevice device;  // first: the layers below read its clock
  TestPlatformServices platform;
  std::vector<std::string> log;

 private:
  MyLog::Sink previousSink_;
};

}  // namespace verdelle
