// What a frame costs once the garden has settled: a still screen repaints and
// allocates nothing, a change repaints only its own area, and a living
// garden's frame step (rules, animations, scene updates) allocates nothing of
// its own in frames where nothing happens, however much moves. Qt's scene posts
// one notice (a QMetaCallEvent) in a frame where an item moved; that one, and
// Qt's repaint of the frames that move, are what bench_scene_view measures.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>

#include "app/Game.h"
#include "core/GameData.h"
#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "platform/qt/RichTextLabel.h"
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

// What the screen says and holds: every label's text, the items shown and
// how far each bar is filled.
QString Signature(GameScene& scene) {
  QString out;
  int shown = 0;
  for (QGraphicsItem* item : scene.items()) {
    shown += item->isVisible() ? 1 : 0;
    QGraphicsObject* o = item->toGraphicsObject();
    if (auto* label = qobject_cast<RichTextLabel*>(o)) out += label->text() + QLatin1Char('|');
    if (o && o->objectName().endsWith(QLatin1String(".Fill")))
      out += QString::number(item->transform().m11()) + QLatin1Char('|');
  }
  return out + QString::number(shown);
}

std::string Save(const char* name) {
  QFile f(QStringLiteral(VERDELLE_SOURCE_DIR "/docs/screenshots/") + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll().toStdString();
}

TEST(FrameCostTest, AStillScreenRepaintsAndAllocatesNothing) {
  GameHarness h;  // a new garden: nothing grows or moves
  h.StepSeconds(5);
  PaintRecorder paints(h.view().viewport());
  const auto before = AllocationCounter::Now();
  h.Step(120);
  const auto after = AllocationCounter::Now();
  EXPECT_TRUE(paints.rects.empty()) << paints.rects.size();
  if (AllocationCounter::Available()) {
    EXPECT_EQ(after.count - before.count, 0u);
  }
}

TEST(FrameCostTest, AChangeRepaintsOnlyItsOwnArea) {
  GameHarness h;
  h.StepSeconds(5);
  PaintRecorder paints(h.view().viewport());
  Main::data->currentIsland->bubbles += 12345;  // the amount in the top bar changes
  h.Step(3);
  ASSERT_FALSE(paints.rects.empty());
  const QGraphicsObject* label = h.Find("BubbleBar.Label");
  ASSERT_NE(label, nullptr);
  const QRect shown = h.view().mapFromScene(label->mapToScene(label->boundingRect())).boundingRect();
  const QRect viewport = h.view().viewport()->rect();
  for (const QRect& r : paints.rects) {
    EXPECT_TRUE(shown.adjusted(-8, -8, 8, 8).contains(r))
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_LT(r.width() * r.height(), viewport.width() * viewport.height() / 20);
  }
}

// Qt's own allocation in a frame where something moved.
constexpr uint64_t kSceneNotice = 1;

TEST(FrameCostTest, ALivingGardensQuietFramesAllocateNothingOfTheirOwn) {
  if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are not counted in this build";
  GameHarness::Options o;
  o.store[GameDataLoader::kDocumentKey] = Save("mid-game.json");
  GameHarness h(o);
  // Long enough for every "+N" label and tween size to be drawn once.
  h.StepSeconds(12);
  const auto& island = *Main::data->currentIsland;
  int quiet = 0;
  const double start = island.bubbles;
  uint64_t allocated = 0;
  // The first second runs the loop below unmeasured, so Qt's event queues
  // settle into its rhythm.
  for (int i = -60; i < 600; ++i) {
    QCoreApplication::processEvents();
    const double bubbles = island.bubbles;
    const int commits = h.device.store.commits;
    const QString screen = Signature(h.scene());
    h.device.clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
    const auto before = AllocationCounter::Now();
    h.game().main().Tick(1.0f / 60);
    const auto after = AllocationCounter::Now();
    // Something happened: a plant produced, the autosave ran, a text changed
    // (a countdown turned a second), a bar grew a step, something appeared or went.
    if (i < 0 || island.bubbles != bubbles || h.device.store.commits != commits || Signature(h.scene()) != screen)
      continue;
    ++quiet;
    const uint64_t n = after.count - before.count;
    allocated += n;
    if (n > kSceneNotice) ADD_FAILURE() << "frame " << i << " allocated " << n;
  }
  EXPECT_GT(island.bubbles, start);  // its plants were producing all along
  EXPECT_GT(quiet, 300);
  EXPECT_LE(allocated, static_cast<uint64_t>(quiet) * kSceneNotice);
}

}  // namespace
}  // namespace verdelle
