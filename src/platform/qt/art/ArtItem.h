// A scene item that shows one piece of cached art, centred on its position
// unless another anchor is set. At rest the art is held at exactly the device
// pixels it covers and copied to the screen pixel for pixel; while its size
// changes (a tween, a resize) it is drawn scaled from the nearest drawn size
// and made exact again once it settles. Turned (a sway) or scaled, it is
// resampled once per pose and copied.
#pragma once

#include <QGraphicsObject>
#include <QPixmap>

#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/ResampledPicture.h"

class QGraphicsView;

namespace verdelle {

class ArtItem : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QColor tint READ tint WRITE SetTint)
 public:
  explicit ArtItem(ArtRef art = {}, QGraphicsItem* parent = nullptr);
  ~ArtItem() override;

  void SetArt(ArtRef art);
  const ArtRef& art() const { return art_; }
  // Where the position sits inside the art: (0.5, 0.5) centre, (0.5, 1) bottom middle.
  void SetAnchor(QPointF anchor);
  // Multiplies the art's colours (white leaves it as drawn).
  void SetTint(const QColor& c);
  QColor tint() const { return tint_; }
  // Taps on pixels less opaque than this pass through; 0 makes the whole rectangle hit.
  void SetAlphaHitThreshold(double threshold) { alphaThreshold_ = threshold; }
  // Bounded by the part of its box the art covers, once it has been drawn:
  // a picture with wide clear margins (a plant, a decoration) that moves
  // repaints only around what it shows. For pictures that take no input.
  void SetTrimmed(bool on);
  // A game frame begins: trimmed items first drawn in the last one take their bounds.
  static void NextFrame();
  // Draws ahead, on a few threads, the art of the items `view` shows over
  // `area` (its viewport's pixels) that have none yet: the first frame,
  // which would otherwise draw every piece in turn.
  static void DrawAheadFor(const QGraphicsView& view, const QRect& area);

  QRectF boundingRect() const override;
  bool contains(const QPointF& point) const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Paints that copied the art pixel for pixel, and those that scaled it.
  static long long exactPaints() { return exactPaints_; }
  // Frames in a row at one size after which an item is drawn exactly at it.
  static constexpr int kSettlePaints = 2;
  static long long scaledPaints() { return scaledPaints_; }
  // Paints that showed it turned or scaled through ResampledPicture.
  static long long resampledPaints() { return resampledPaints_; }

 private:
  void Hold(QSize want, bool settled);
  // The whole box the art is drawn over.
  QRectF Box() const;
  void Bound();
  const QPixmap& Shown();
  ArtRef art_;
  QPointF anchor_{0.5, 0.5};
  QColor tint_ = Qt::white;
  double alphaThreshold_ = 0;
  QPixmap held_;    // the art at some pixel size, usually the one wanted
  QSize wanted_;    // the pixel size wanted at the last paint
  int steady_ = 0;  // frames in a row that wanted it
  unsigned long long paintedFrame_ = 0;
  QPixmap tinted_;              // held_ with the tint applied
  ResampledPicture resampled_;  // held_ as last shown turned or scaled
  qint64 tintedFrom_ = 0;
  bool trimmed_ = false;
  QRectF bounds_;     // boundingRect(): the box, or the part of it the art covers
  QRectF boundedBy_;  // the art's ink bounds_ were made from
  static inline long long exactPaints_ = 0;
  static inline long long scaledPaints_ = 0;
  static inline long long resampledPaints_ = 0;
};

}  // namespace verdelle
