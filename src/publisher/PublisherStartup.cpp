// The publisher layer's part of the game scene start.
#include "publisher/PublisherStartup.h"

#include <limits>

#include "core/Main.h"
#include "core/MyLog.h"
#include "economy/Bubbles.h"
#include "platform/PlatformServices.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"
#include "publisher/RuqGameData.h"

namespace verdelle {

// Applies the channel's test switches, then loads the game configuration and finishes the start in
// its callback. The grant, the time scale and the caller's `done` all wait for that callback.
void PublisherStartup::Run(std::function<void()> done) {
  const std::string channel = PlatformServices::adSdk().GetChannel();
  MyLog::Log("GetChannel = " + channel);
  GameTest::ApplyChannel(channel);

  GameCtrl& ctrl = GameCtrl::inst();
  ctrl.LoadGameConfigs([&ctrl, done = std::move(done)] {
    const GameConfigs& c = ctrl.gameConfigs;
    if (c.isPinCe) GameTest::isSkipVideoAd = true;
    // Without Main::data the key stays unset, so a later start can still make the grant.
    if (c.initCoin > 0 && !Ruq::GameData::GetBool(kInitCoinKey) && Main::data) {
      Bubbles::Update(BubbleType::Green, kInitCoinOxygen);
      int32_t& crystals = Main::data->crystals;
      // Compared before adding, because the sum could overflow: any count above 2147383647 becomes
      // 2147483647.
      crystals = crystals > std::numeric_limits<int32_t>::max() - kInitCoinCrystals
                     ? std::numeric_limits<int32_t>::max()
                     : crystals + kInitCoinCrystals;
      Ruq::GameData::SetBool(kInitCoinKey, true);
      MyLog::Log("initCoin granted");
    }
    if (Main* m = Main::Instance()) m->SetTimeScale(1.0f);
    if (done) done();
  });
}

}  // namespace verdelle
