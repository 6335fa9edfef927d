// Drawing the progress bar.
#include "economy/scene/ProgressBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "platform/qt/PainterState.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PixelPlacement.h"

namespace verdelle {

// Paints the bar from a cached pixmap that is redrawn only when it no longer fits. SetAmount
// stores a clamped fraction and empties the picture; the next paint finds its size different from
// the pixel size asked for, has Draw fill a new image and keeps it. Later paints copy that picture
// until the amount or the pixel size changes.
ProgressBar::ProgressBar(QGraphicsItem* parent, const QString& name, QSizeF size)
    : QGraphicsObject(parent), size_(size) {
  setObjectName(name);
  setAcceptedMouseButtons(Qt::NoButton);
}

void ProgressBar::SetAmount(double fraction) {
  const double a = std::clamp(fraction, 0.0, 1.0);
  // Compared after clamping, so going from 1.2 to 1.5 stays at 1 and keeps the picture.
  if (a == amount_) return;
  amount_ = a;
  picture_ = {};
  update();
}

QRectF ProgressBar::boundingRect() const {
  return {-size_.width() / 2, -size_.height() / 2, size_.width(), size_.height()};
}

void ProgressBar::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF r = boundingRect();
  const PixelPlacement place(*p, r);
  if (picture_.size() != place.pixels()) {
    QImage img(place.pixels(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter ip(&img);
    // Maps item units to image pixels, with the bar's top left corner at the image's origin.
    ip.scale(img.width() / r.width(), img.height() / r.height());
    ip.translate(-r.topLeft());
    Draw(ip);
    ip.end();
    picture_ = QPixmap::fromImage(std::move(img));
  }
  place.Draw(*p, picture_);
}

void ProgressBar::Draw(QPainter& painter) const {
  QPainter* p = &painter;
  const QRectF r = boundingRect();
  const double radius = r.height() / 2;
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(Palette::Color(Palette::kBarRim), 3));
  p->setBrush(track_);
  p->drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
  if (amount_ <= 0) return;
  const QRectF inner = r.adjusted(6, 6, -6, -6);
  QRectF f = inner;
  // Never narrower than it is high, so the ends stay round: a 210 by 34 bar has a 198 by 22 inner
  // area, where 0.05 would give 9.9 but 22 is drawn.
  f.setWidth(std::max(inner.height(), inner.width() * amount_));
  QLinearGradient g(f.topLeft(), f.bottomLeft());
  g.setColorAt(0, fill_.lighter(125));
  g.setColorAt(1, fill_);
  p->setPen(Qt::NoPen);
  p->setBrush(g);
  p->drawRoundedRect(f, f.height() / 2, f.height() / 2);
  p->setBrush(Palette::Color(Palette::kBarGloss));
  p->drawRoundedRect(QRectF(f.left() + 6, f.top() + 3, std::max(0.0, f.width() - 12), f.height() * 0.3), 4, 4);
}

}  // namespace verdelle
