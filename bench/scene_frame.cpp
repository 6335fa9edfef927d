// Rendering the start screen: one full 1080 x 1920 frame in software (with the
// art cached, and drawn from scratch), and a cold start to the first frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/Game.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/ArtCache.h"
#include "publisher/GameCtrl.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Times software rendering of the game's first screen into an image, either from a game that is
// already running or from a complete start. Running sets up a game and lets it settle for the two
// frame benchmarks, while the start-up benchmark builds a new game in every iteration. Render is
// the drawing step they all share. Whether ArtCache is cleared inside the loop decides if a frame
// pays for drawing its art.
void Render(GameScene& scene, QImage& target) {
  QPainter p(&target);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  // Qt scales the canvas area to fit the image, so the same call serves both image sizes used
  // below.
  scene.render(&p, QRectF(target.rect()), Canvas::Rect());
}

// These services live outside any one Game, so they are reset between games to keep state from
// carrying over.
void ResetServices() {
  GameCtrl::Destroy();
  TimeCheatDetector::Reset();
  ZarnJsonData::Reset();
}

// The device and platform are declared before the game, so they exist when it is built and outlast
// it.
struct Running {
  TestDevice device;
  TestPlatformServices platform;
  Game game{GameOptions{false, nullptr}};
  Running() {
    game.LoadScene();
    // 90 ticks of 1/60 s advance the game by 1.5 seconds before anything is measured.
    for (int i = 0; i < 90; ++i) game.main().Tick(1.0f / 60);
  }
  ~Running() { ResetServices(); }
};

void BM_StartScreenFrame(benchmark::State& state) {
  Running run;
  QImage frame(1080, 1920, QImage::Format_ARGB32_Premultiplied);
  // This untimed frame fills the art cache, so the first measured one does not pay for it.
  Render(run.game.scene(), frame);
  for (auto _ : state) {
    Render(run.game.scene(), frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMillisecond);

void BM_StartScreenFrameDrawingAllArt(benchmark::State& state) {
  Running run;
  QImage frame(1080, 1920, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    ArtCache::Clear();
    Render(run.game.scene(), frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_StartScreenFrameDrawingAllArt)->Unit(benchmark::kMillisecond);

// From nothing to the first frame on screen: Main's start-up (state,
// configuration, catalogue), sound, the scene and its first rendered frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  QImage frame(540, 960, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    ArtCache::Clear();
    {
      // The objects end with this block, so tearing the game down and resetting the services count
      // in the time as well.
      TestDevice device;
      TestPlatformServices platform;
      Game game{GameOptions{false, nullptr}};
      game.LoadScene();
      game.main().Tick(1.0f / 60);
      Render(game.scene(), frame);
      benchmark::DoNotOptimize(frame.constBits());
    }
    ResetServices();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdelle

int main(int argc, char** argv) {
  // Qt picks its platform while QApplication is constructed, so the default must be set first. A
  // value from the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Discards log messages, so that printing them does not add to the timings.
  verdelle::MyLog::SetSink([](verdelle::LogSeverity, const std::string&) {});
  verdelle::Fonts::Install();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
