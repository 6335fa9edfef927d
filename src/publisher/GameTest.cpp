// Test switches from the distribution channel name.
#include "publisher/GameTest.h"

#include "core/MyLog.h"

namespace verdelle {

// Sets the test switches by case-sensitive search in the channel name. Since "testad" contains
// "test", skipping videos implies test mode, while a name with neither turns both off.
void GameTest::ApplyChannel(std::string_view channel) {
  isEnabled = channel.find("test") != std::string_view::npos;
  isSkipVideoAd = channel.find("testad") != std::string_view::npos;
  MyLog::Log(Format("isTestEnabled = {0}", isEnabled));
  MyLog::Log(Format("isSkipVideoAd = {0}", isSkipVideoAd));
}

void GameTest::Reset() {
  isEnabled = true;
  isSkipVideoAd = false;
  useDebugAdReady = false;
  debugAdReady = false;
}

}  // namespace verdelle
