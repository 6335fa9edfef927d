// The hint's hand and bubble, drawn once and copied at each place.
#include "events/scene/GuideTip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/qt/Canvas.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterState.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

constexpr double kHandW = 150, kHandH = 190;
constexpr double kFontPx = 46;
constexpr double kPad = 28;
const QColor kInk(0x3A, 0x2A, 0x1C);
const QColor kSkin(0xFF, 0xF4, 0xE6);
const QColor kBubble(0xFF, 0xFB, 0xEE);

// A hand pointing up and to the left: the index finger's tip at (0, 0) of
// the picture's top-left corner area, the fist below and to the right.
QImage DrawHand() {
  QImage img(static_cast<int>(kHandW), static_cast<int>(kHandH), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(12, 8);
  p.rotate(-18);
  QPainterPath finger;
  finger.addRoundedRect(QRectF(0, 0, 34, 96), 17, 17);
  QPainterPath fist;
  fist.addRoundedRect(QRectF(-8, 70, 104, 96), 30, 30);
  QPainterPath knuckles;
  for (int i = 0; i < 3; ++i) knuckles.addRoundedRect(QRectF(30 + i * 22, 58, 26, 46), 13, 13);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-22, 92, 40, 60), 20, 20);
  const QPainterPath hand = finger.united(fist).united(knuckles).united(thumb);
  p.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kSkin);
  p.drawPath(hand);
  p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 2; ++i) p.drawLine(QPointF(52 + i * 22, 66), QPointF(52 + i * 22, 92));
  // The cuff.
  p.setPen(QPen(kInk, 6));
  p.setBrush(Palette::Color(Palette::kGuideCuff));
  p.drawRoundedRect(QRectF(2, 150, 84, 28), 10, 10);
  return img;
}

QSizeF BubbleBox(const QString& text) {
  const QFontMetricsF m(Fonts::Game(kFontPx, true));
  return {m.horizontalAdvance(text) + 2 * kPad, m.height() + 2 * kPad * 0.7};
}

// The bubble's picture: its box and a margin for the rim.
QSize BubblePixels(const QSizeF& box) {
  return {static_cast<int>(box.width() + 8), static_cast<int>(box.height() + 8)};
}

QImage DrawBubble(const QString& text) {
  const QFont font = Fonts::Game(kFontPx, true);
  const QSizeF size = BubbleBox(text);
  QImage img(BubblePixels(size), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(QPen(kInk, 5));
  p.setBrush(kBubble);
  const QRectF box(4, 4, size.width(), size.height());
  p.drawRoundedRect(box, 26, 26);
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(box, Qt::AlignCenter, text);
  return img;
}

// Every hint points with the same hand, drawn when the first one shows.
const QImage& Hand() {
  static const QImage hand = DrawHand();
  return hand;
}

}  // namespace

GuideTip::GuideTip(QGraphicsItem* parent, const QString& name, const QString& text)
    : QGraphicsObject(parent), text_(text) {
  // Measured when first placed or asked for its bounds, and drawn on the first
  // paint: most hints of a run never show.
  setObjectName(name);
  setAcceptedMouseButtons(Qt::NoButton);
}

QRectF GuideTip::boundingRect() const {
  if (bubbleSize_.isEmpty()) Layout();
  return bounds_;
}

void GuideTip::PointAt(QPointF point, const QRectF& target, bool bubbleAbove) {
  const QPointF local = parentItem() ? parentItem()->mapFromScene(point) : point;
  const double above = target.top() - point.y(), below = target.bottom() - point.y();
  // Near the bottom edge the hand points down from above, so it stays in sight.
  const bool fromAbove = point.y() + kHandH > Canvas::kHeight - 8;
  if (bubbleAbove != bubbleAbove_ || local.x() != pointX_ || above != above_ || below != below_ ||
      fromAbove != fromAbove_) {
    prepareGeometryChange();
    bubbleAbove_ = bubbleAbove;
    pointX_ = local.x();
    above_ = above;
    below_ = below;
    fromAbove_ = fromAbove;
    Layout();
    update();
  }
  if (local != pos()) setPos(local);
}

void GuideTip::Layout() const {
  if (bubbleSize_.isEmpty()) bubbleSize_ = BubblePixels(BubbleBox(text_));
  const double bw = bubbleSize_.width(), bh = bubbleSize_.height();
  // Centred on the hand, but never past the canvas's sides.
  const double x = std::max(16 - pointX_, std::min(-bw / 2 + 40, Canvas::kWidth - 16 - bw - pointX_));
  const QRectF hand = fromAbove_ ? QRectF(0, -kHandH, kHandW, kHandH) : QRectF(0, 0, kHandW, kHandH);
  bubbleAt_ = bubbleAbove_ ? QPointF(x, std::min(above_, hand.top()) - bh - 16)
                           : QPointF(x, std::max(below_, hand.bottom()) + 16);
  bounds_ = hand.united(QRectF(bubbleAt_, QSizeF(bw, bh)));
}

void GuideTip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (bubble_.isNull()) bubble_ = DrawBubble(text_);
  PainterState state(*painter);
  painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (fromAbove_) {
    // The picture mirrored top to bottom: the fingertip stays at the origin.
    painter->scale(1, -1);
    painter->drawImage(QPointF(0, 0), Hand());
    painter->scale(1, -1);
  } else {
    painter->drawImage(QPointF(0, 0), Hand());
  }
  painter->drawImage(bubbleAt_, bubble_);
}

}  // namespace verdelle
