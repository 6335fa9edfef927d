// The plant list's share of a frame: the affordable count over every row
// (every frame, open or not) and the refresh of the rows in view while the
// panel is open, for a world-0 list of every kind with many of them owned.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/Game.h"
#include "core/Main.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantLevels.h"
#include "menus/scene/List.h"
#include "menus/scene/PlantListSection.h"
#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Fonts.h"

namespace verdelle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FullList {
  TestDevice device;
  TestPlatformServices platform;
  SilentAudioOutput audio{"benchmark"};
  std::unique_ptr<Game> game;

  explicit FullList(bool open) {
    Fonts::Install();
    GameOptions options;
    options.audio = &audio;
    // The garden itself, without the guide's darkening over a new game.
    options.tutorial = false;
    game = std::make_unique<Game>(options);
    game->LoadScene();
    Step(3);
    GameData& d = *Main::data;
    d.level = 200;
    d.currentIsland->bubbles = 1e12;
    const auto kinds = *PlantInfoManager::GetPlantInfos(0);
    // Half the kinds owned (stored, so no floor is needed), half still for sale.
    for (size_t k = 0; k < kinds.size(); k += 2) {
      auto p = std::make_shared<PlantData>();
      p->index = kinds[k]->index;
      p->level = 1 + static_cast<int32_t>(k) % 49;
      p->floor = -1;
      p->planted = true;
      PlantLevels::SetInfo(*p, kinds[k].get());
      d.currentWorld->AddPlantData(p);
    }
    List::Instance()->plants->UpdateButtons();
    if (open) List::Instance()->Set(List::Instance()->plants);
    Step(60);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      device.clock.Advance(TimeSpan::FromSeconds(kFrame));
      game->main().Tick(kFrame);
    }
  }
};

void BM_CheckAll(benchmark::State& state) {
  FullList list(state.range(0) != 0);
  for (auto _ : state) List::Instance()->CheckAll();
  state.counters["rows"] = static_cast<double>(List::Instance()->plants->rows().size());
  state.counters["affordable"] = List::Instance()->plants->buyCount;
}
BENCHMARK(BM_CheckAll)->Arg(0)->Arg(1)->ArgNames({"open"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verdelle

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
