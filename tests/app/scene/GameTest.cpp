// The game put together: it starts, runs and quits without an audio device,
// and its start-up hooks reach the services.
#include "app/Game.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMediaDevices>

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "platform/qt/AppLifecycle.h"
#include "services/SoundBase.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

TEST(GameTest, StartsAndQuitsWithTheMachinesAudioWhateverThereIs) {
  TestDevice device;
  TestPlatformServices platform;
  QElapsedTimer t;
  t.start();
  {
    Game game;  // the machine's audio, or silence when it has none
    game.LoadScene();
    for (int i = 0; i < 30; ++i) game.main().Tick(1.0f / 60);
    SoundBase::PlayOneShot(SoundClip::click);
    SoundBase::hasMusic(false);
    SoundBase::hasMusic(true);
    game.lifecycle().Quit();
  }
  // Generous: a blocked audio backend would hang for far longer.
  EXPECT_LT(t.elapsed(), 20000);
  EXPECT_TRUE(device.store.HasKey("main_game_data"));
}

TEST(GameTest, TheFirstFramesRunTheStartUpOfMainAndTheScene) {
  GameHarness h;
  ASSERT_TRUE(Main::data);
  EXPECT_TRUE(Main::isFirstLaunch());
  ASSERT_NE(GamePlay::Instance(), nullptr);
  EXPECT_FALSE(GamePlay::Instance()->started());
  h.Step(2);
  EXPECT_TRUE(GamePlay::Instance()->started());
  EXPECT_EQ(GamePlay::Instance()->worldIndex, 0);
  EXPECT_FALSE(GamePlay::Instance()->plantInfos.empty());
  // Music starts with the sound service when its switch is on.
  EXPECT_TRUE(h.audio.IsLooping(AudioChannel::Music));
  // The configuration document is read and the clock check ran on the first frame.
  h.Step(5);
  EXPECT_FALSE(ZarnJsonData::isDownloading);
  EXPECT_FALSE(TimeCheatDetector::isChecking);
}

TEST(GameTest, ReloadingTheWorldFollowsTheCurrentWorld) {
  GameHarness h;
  h.Step(2);
  int reloads = 0;
  Subscription s = GamePlay::OnReloadWorld.Subscribe([&] { ++reloads; });
  Main::data->world = 1;
  GamePlay::Instance()->ReloadWorld();
  EXPECT_EQ(GamePlay::Instance()->worldIndex, 1);
  EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace verdelle
