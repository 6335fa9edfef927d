// What a frame costs once the garden has settled: a still screen repaints
// nothing, a change repaints only its own area, and an idle garden's frames
// allocate nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>

#include "core/GameDataLoader.h"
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
