// One whole frame of a late garden: five open floors full of grown plants,
// the rules' frame step, the scene's animations and a software render of the
// canvas, at the phone canvas size and at the default window size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/Game.h"
#include "core/Main.h"
#include "garden/FloorTemplate.h"
#include "garden/PlantInfoManager.h"
#include "garden/scene/FloorBase.h"
#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/GameScene.h"

namespace verdelle {
namespace {

// Measures whole frames of a garden filled with plants, with and without painting. LateGarden
// starts a game, writes the plants straight into its live data and reloads the floors. Step then
// moves the clock and the game forward together. Frame adds event handling and a render to each
// step, and the last benchmark leaves the render out, so the difference between them is the cost
// of drawing.
constexpr float kFrame = 1.0f / 60.0f;

struct LateGarden {
  TestDevice device;
  TestPlatformServices platform;
  // Declared before the game, which is handed a pointer to it, so that it is destroyed after the
  // game.
  SilentAudioOutput audio{"benchmark"};
  std::unique_ptr<Game> game;

  LateGarden() {
    Fonts::Install();
    GameOptions options;
    options.audio = &audio;
    game = std::make_unique<Game>(options);
    game->LoadScene();
    Step(3);
    GameData& d = *Main::data;
    d.level = 90;
    GameData_World& world = *d.currentWorld;
    world.floors = 6;  // floors 0-4 open
    // One kind is used per place, so the list needs at least five floors' worth of entries; the
    // indexing below does not check this.
    const auto kinds = *PlantInfoManager::GetPlantInfos(0);
    int k = 0;
    for (int floor = 0; floor < 5; ++floor) {
      for (int place = 0; place < FloorTemplate::kPlacesPerFloor; ++place, ++k) {
        auto p = std::make_shared<PlantData>();
        p->index = kinds[static_cast<size_t>(k)]->index;
        // Levels spread over 5 to 50: k = 0 gives 5, k = 1 gives 12 and k = 7 gives 8, since 49 %
        // 46 is 3.
        p->level = 5 + (k * 7) % 46;
        p->floor = floor;
        p->place = place;
        p->planted = true;
        p->SetInfo(kinds[static_cast<size_t>(k)].get());
        world.AddPlantData(p);
      }
    }
    // The records were added after the scene was loaded, so the floors are reloaded to pick them
    // up.
    FloorBase::Instance()->Reload();
    Step(120);  // art drawn and cached, ticks and "+" labels running
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves by the same amount as the tick, so rules that read the time and rules that
      // add up frame steps stay together.
      device.clock.Advance(TimeSpan::FromSeconds(kFrame));
      game->main().Tick(kFrame);
    }
  }
};

void Frame(benchmark::State& state, QSize size) {
  LateGarden garden;
  QImage target(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    garden.Step(1);
    // Delivers the events Qt queued during the step, so their cost falls in the frame that caused
    // them instead of piling up.
    QCoreApplication::processEvents();
    QPainter p(&target);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // With no source area given, Qt renders the scene's whole rectangle, scaled to fit the image.
    garden.game->scene().render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting must be finished before the pixels are read on the next line.
    p.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["plants"] = 5 * FloorTemplate::kPlacesPerFloor;
  state.counters["items"] = static_cast<double>(garden.game->scene().items().size());
}

void BM_GardenFrame_Canvas(benchmark::State& state) { Frame(state, {1080, 1920}); }
void BM_GardenFrame_Window(benchmark::State& state) { Frame(state, {540, 960}); }
BENCHMARK(BM_GardenFrame_Canvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GardenFrame_Window)->Unit(benchmark::kMillisecond);

// The frame without drawing: rules, the floors' step, animations.
void BM_GardenFrame_NoRender(benchmark::State& state) {
  LateGarden garden;
  for (auto _ : state) {
    garden.Step(1);
    // Kept here so that this loop differs from Frame only by the painting.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_GardenFrame_NoRender)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verdelle

int main(int argc, char** argv) {
  // Must come before QApplication, which reads the variable when constructed. The fonts are
  // installed later, by LateGarden.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
