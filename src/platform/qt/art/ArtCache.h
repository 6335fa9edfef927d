// Drawn art kept as pixmaps: each piece is drawn once per key and pixel size,
// then reused. Least recently used pieces go when the budget is full. Drawing
// that can wait (a piece already shown at another size) is held to a time
// budget per painted frame, so a resize re-draws the art over a few frames
// instead of in one long one.
#pragma once

#include <QCache>
#include <QGraphicsItem>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace verdelle {

// A piece of art: a key naming what it shows (kind, stage, colours...) and the
// function that draws it into a rectangle of its logical size.
struct ArtRef {
  QString key;
  QSizeF size;  // logical size, usually canvas or world units
  std::function<void(QPainter&, const QRectF&)> draw;
  bool valid() const { return !key.isEmpty() && static_cast<bool>(draw); }
};

// What the cache is looked up by: the art's name and the pixels it is drawn at.
struct ArtKey {
  QString name;
  QSize pixels;
  friend bool operator==(const ArtKey& a, const ArtKey& b) { return a.pixels == b.pixels && a.name == b.name; }
};
size_t qHash(const ArtKey& key, size_t seed = 0) noexcept;

class ArtCache {
 public:
  static constexpr qint64 kBudgetBytes = 160LL * 1024 * 1024;
  // Drawing time per painted frame for art that could wait.
  static constexpr double kDeferrableMsPerFrame = 4.0;

  // The art drawn at exactly `pixels` (drawn now when missing).
  static QPixmap Get(const ArtRef& art, QSize pixels);
  // The art at `pixels` if it is already drawn; null otherwise.
  static const QPixmap* Find(const ArtRef& art, QSize pixels);
  // The art at `scale` device pixels per logical unit, at its nearest whole size.
  static QPixmap Get(const ArtRef& art, double scale) { return Get(art, PixelSize(art.size, scale)); }
  static QSize PixelSize(QSizeF logical, double scale);
  // Scales rounded up to quarter octaves, for art that is zooming.
  static double BucketScale(double scale);
  static QImage Render(const ArtRef& art, QSize pixels);
  // Pieces a paint is about to want, drawn now on a few threads at once
  // instead of one after another as the paint reaches them (the first
  // frame's pieces). Those already drawn, or asked twice, are drawn once.
  struct Wanted {
    const ArtRef* art;
    QSize pixels;
  };
  static void DrawAhead(const std::vector<Wanted>& wanted);
  static constexpr int kAheadThreads = 3;  // at most, besides the one asking
  // The part of the art's box its drawing covers, as fractions of the box
  // (a couple of pixels wider than any drawing measured); null before the
  // art was first drawn.
  static QRectF Ink(const QString& key);

  // A painted frame begins: the drawing budget starts again.
  static void StartFrame() { spentMs_ = 0; }
  // The game's frames, counted: a size is at rest once it holds across frames
  // (repaints within one frame do not count).
  static void NextFrame();
  // Paints it again on the next game frame (an item drawn from a stand-in),
  // rather than at once, which would repaint it in a loop until time moves.
  // Only once it is no longer being painted anyway (an animation repaints it
  // every frame); `paintedFrame` is the item's own record of its last paint.
  // The item calls Forget when it goes.
  static void RepaintNextFrame(QGraphicsItem* item, const unsigned long long* paintedFrame);
  static void Forget(QGraphicsItem* item);
  static unsigned long long frame() { return frame_; }
  static bool WithinFrameBudget() { return spentMs_ < kDeferrableMsPerFrame; }

  static void Clear();
  static int count();
  static long long drawn() { return drawn_; }

 private:
  static QCache<ArtKey, QPixmap>& Cache();
  static void Measure(const QString& key, const QImage& image);
  static bool Drawable(const ArtRef& art, QSize pixels) {
    return art.valid() && !art.size.isEmpty() && !pixels.isEmpty();
  }
  // The drawing alone: touches nothing shared, so any thread may run it.
  static QImage Draw(const ArtRef& art, QSize pixels);
  static QPixmap Keep(const ArtRef& art, QSize pixels, QImage image);
  static inline long long drawn_ = 0;
  static inline double spentMs_ = 0;
  static inline unsigned long long frame_ = 0;
  struct Waiter {
    QGraphicsItem* item;
    const unsigned long long* paintedFrame;
  };
  static std::vector<Waiter>& Waiting();
};

}  // namespace verdelle
