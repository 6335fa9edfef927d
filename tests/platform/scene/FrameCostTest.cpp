// What a frame costs once the garden has settled: a still screen repaints
// nothing, a change repaints only its own area, and an idle garden's frames
// allocate nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>

#include "app/Game.h"
#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "platform/qt/GameView.h"
#include "support/qt/AllocationCounter.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Records the paint events the window's viewport gets.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* w) : widget_(w) { w->installEventFilter(this); }
  ~PaintRecorder() override { widget_->removeEventFilter(this); }
  std::vector<QRect> rects;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }

 private:
  QWidget* widget_;
};

std::string Save(const char* name) {
  QFile f(QStringLiteral(VERDELLE_SOURCE_DIR "/docs/screenshots/") + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll().toStdString();
}

TEST(FrameCostTest, Probe2) {
  GameHarness::Options o;
  o.store[GameDataLoader::kDocumentKey] = Save("mid-game.json");
  GameHarness h(o);
  h.StepSeconds(5);
  uint64_t pe = 0, tk = 0;
  auto a0 = AllocationCounter::Now();
  for (int i = 0; i < 300; ++i) {
    auto b0 = AllocationCounter::Now();
    h.device.clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
    const double before = Main::data->currentIsland->bubbles;
    h.game().main().Tick(1.0f / 60);
    auto b1 = AllocationCounter::Now();
    QCoreApplication::processEvents();
    auto b2 = AllocationCounter::Now();
    tk += b1.count - b0.count; pe += b2.count - b1.count;
    static double last = 0; const double now = Main::data->currentIsland->bubbles;
    if (now == last && b1.count != b0.count) printf("quiet frame %d allocated %lu\n", i, b1.count - b0.count);
    last = now;
  }
  printf("per frame: tick %.1f events+paint %.1f\n", tk / 300.0, pe / 300.0);
  auto a1 = AllocationCounter::Now();
  auto a2 = AllocationCounter::Now();
  for (int i = 0; i < 100; ++i) h.device.clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
  auto a3 = AllocationCounter::Now();
  for (int i = 0; i < 100; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto a4 = AllocationCounter::Now();
  printf("process %lu tick %lu clock %lu deferred %lu\n", a1.count - a0.count, a2.count - a1.count, a3.count - a2.count, a4.count - a3.count);
}

TEST(FrameCostTest, Probe) {
  for (const char* save : {"", "mid-game.json", "late-game.json"}) {
    GameHarness::Options o;
    if (*save) o.store[GameDataLoader::kDocumentKey] = Save(save);
    GameHarness h(o);
    h.StepSeconds(5);
    PaintRecorder paints(h.view().viewport());
    const auto before = AllocationCounter::Now();
    h.Step(120);
    const auto after = AllocationCounter::Now();
    long area = 0;
    for (const QRect& r : paints.rects) area += r.width() * r.height();
    printf("%s: %zu paints, area %ld, %.1f allocs/frame\n", save, paints.rects.size(), area, (after.count - before.count) / 120.0);
  }
}

}  // namespace
}  // namespace verdelle
