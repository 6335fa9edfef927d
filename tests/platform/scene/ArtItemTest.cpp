// A trimmed picture is bounded by what its art draws, not by its box: moved,
// turned or squashed it repaints only around its drawing, and the window
// shows the same as a full repaint would (nothing left behind).
#include "platform/qt/art/ArtItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

#include "platform/qt/art/ArtCache.h"
#include "support/qt/RepaintWindow.h"

namespace verdelle {
namespace {

// A disc of `radius` at `centre` in a 2x2 box: most of the box stays clear.
ArtRef Disc(const QString& key, QPointF centre, double radius) {
  return {key, QSizeF(2, 2), [centre, radius](QPainter& p, const QRectF&) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 40));
            p.drawEllipse(centre, radius, radius);
          }};
}

// The rectangle of pixels that differ from the white background.
QRect Drawn(const QImage& image) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
  return r;
}

// A game frame: the window repaints what changed, then trimmed items take their bounds.
void Frame() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ArtCache::NextFrame();
  ArtItem::NextFrame();
}

TEST(ArtItemTest, ATrimmedPictureIsBoundedByItsDrawingAndLeavesNothingBehind) {
  struct Case {
    const char* key;
    QPointF centre;
    double radius;
    QPointF anchor;
  };
  const Case cases[] = {
      {"test/trim/middle", {1.0, 1.0}, 0.3, {0.5, 0.5}},
      {"test/trim/low-left", {0.4, 1.6}, 0.25, {0.5, 1.0}},  // anchored at its base, as a decoration
      {"test/trim/edge", {1.9, 0.1}, 0.3, {0.5, 0.5}},       // cut by the box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    RepaintWindow w;
    auto* item = new ArtItem(Disc(QString::fromLatin1(c.key), c.centre, c.radius));
    item->SetAnchor(c.anchor);
    item->SetTrimmed(true);
    w.scene.addItem(item);
    item->setPos(5, 5);
    const QRectF box = item->boundingRect();  // not drawn yet: the whole box
    EXPECT_DOUBLE_EQ(box.width() * box.height(), 4.0);
    Frame();
    Frame();
    const QRectF trimmed = item->boundingRect();
    EXPECT_TRUE(box.contains(trimmed));
    EXPECT_LT(trimmed.width() * trimmed.height(), 0.4 * 4.0);
    // Moved, turned as a sway turns, squashed as a bounce squashes.
    const struct {
      QPointF at;
      double degrees, squash;
    } poses[] = {{{5.3, 5.1}, 0, 1}, {{5.3, 5.1}, 1.6, 1}, {{4.6, 5.4}, -1.6, 0.94}, {{5, 5}, 0, 0.94}, {{5, 5}, 0, 1}};
    for (const auto& pose : poses) {
      item->setPos(pose.at);
      item->setRotation(pose.degrees);
      item->setTransform(QTransform::fromScale(1, pose.squash));
      Frame();
      const QImage shown = w.Shown();
      const QImage fresh = w.Fresh();
      EXPECT_TRUE(shown == fresh) << pose.at.x() << "," << pose.at.y() << " " << pose.degrees;
      const QRect bounds = w.view.mapFromScene(item->mapToScene(item->boundingRect())).boundingRect();
      EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(Drawn(fresh))) << pose.degrees;
    }
  }
}

TEST(ArtItemTest, AnUntrimmedPictureKeepsItsWholeBox) {
  RepaintWindow w;
  auto* item = new ArtItem(Disc(QStringLiteral("test/trim/whole"), {1, 1}, 0.2));
  w.scene.addItem(item);
  item->setPos(5, 5);
  Frame();
  Frame();
  EXPECT_EQ(item->boundingRect(), QRectF(-1, -1, 2, 2));  // its taps still land anywhere in it
}

// The first paint's art drawn ahead on several threads is the art the paint
// wants: the paint then draws none itself, and the window shows what drawing
// each piece in turn shows.
TEST(ArtItemTest, ArtDrawnAheadIsWhatThePaintWants) {
  const auto scene = [](RepaintWindow& w, const QString& tag) {
    const auto add = [&](const QString& key, QPointF at, double scale, double degrees) {
      auto* item = new ArtItem(Disc(tag + key, {1, 1}, 0.8));
      w.scene.addItem(item);
      item->setPos(at);
      item->setScale(scale);
      item->setRotation(degrees);
      return item;
    };
    add("/a", {2, 2}, 1, 0);
    add("/a", {8, 2}, 1, 0);  // the same piece twice: drawn once
    add("/big", {5, 5}, 1.7, 0);
    add("/turned", {3, 7}, 1, 20);
    add("/hidden", {7, 7}, 1, 0)->hide();
    add("/kept", {8, 8}, 1, 0);
  };
  RepaintWindow ahead;
  scene(ahead, QStringLiteral("test/ahead"));
  ArtCache::Get(Disc(QStringLiteral("test/ahead/kept"), {1, 1}, 0.8), QSize(80, 80));  // already drawn
  const long long before = ArtCache::drawn();
  ArtItem::DrawAheadFor(ahead.view, ahead.view.viewport()->rect());
  EXPECT_EQ(ArtCache::drawn() - before, 3);  // a, big, turned
  Frame();
  EXPECT_EQ(ArtCache::drawn() - before, 3);  // the paint drew nothing more

  RepaintWindow inTurn;
  scene(inTurn, QStringLiteral("test/in-turn"));
  Frame();
  EXPECT_EQ(ahead.Shown(), inTurn.Shown());
}

}  // namespace
}  // namespace verdelle
