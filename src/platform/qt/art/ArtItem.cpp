// Drawing and hit-testing cached art.
#include "platform/qt/art/ArtItem.h"

#include "platform/qt/art/PixelPlacement.h"

#include <QGraphicsView>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace verdelle {

namespace {
// Trimmed items painted before their art's ink was known.
std::vector<ArtItem*>& Unbounded() {
  static std::vector<ArtItem*> items;
  return items;
}

void Unlist(ArtItem* item) {
  auto& u = Unbounded();
  u.erase(std::remove(u.begin(), u.end(), item), u.end());
}
}  // namespace

ArtItem::ArtItem(ArtRef art, QGraphicsItem* parent) : QGraphicsObject(parent), art_(std::move(art)), bounds_(Box()) {
  // Pictures let taps through; buttons and other interactive items turn input on.
  setAcceptedMouseButtons(Qt::NoButton);
}

ArtItem::~ArtItem() {
  ArtCache::Forget(this);
  if (trimmed_) Unlist(this);
}

void ArtItem::SetTrimmed(bool on) {
  if (on == trimmed_) return;
  trimmed_ = on;
  if (!on) Unlist(this);
  Bound();
}

void ArtItem::NextFrame() {
  // Taken out first: a change of bounds may repaint, never paint, at once.
  static std::vector<ArtItem*> due;
  due.swap(Unbounded());
  for (ArtItem* item : due) item->Bound();
  due.clear();
}

void ArtItem::DrawAheadFor(const QGraphicsView& view, const QRect& area) {
  const double dpr = view.viewport()->devicePixelRatioF();
  const QTransform toViewport = view.viewportTransform();
  std::vector<ArtCache::Wanted> wanted;
  for (QGraphicsItem* item : view.items(area, Qt::IntersectsItemBoundingRect)) {
    auto* art = dynamic_cast<ArtItem*>(item);
    // Only those the paint will draw from nothing: as ArtItem::paint places them.
    if (!art || !art->held_.isNull() || art->effectiveOpacity() <= 0) continue;
    const PixelPlacement place(item->deviceTransform(toViewport), dpr, art->Box());
    if (place.pixels().width() > 1 && place.pixels().height() > 1) wanted.push_back({&art->art_, place.pixels()});
  }
  ArtCache::DrawAhead(wanted);
}

QRectF ArtItem::Box() const {
  const QSizeF s = art_.size;
  return {-anchor_.x() * s.width(), -anchor_.y() * s.height(), s.width(), s.height()};
}

void ArtItem::Bound() {
  QRectF want = Box();
  boundedBy_ = {};
  if (trimmed_) {
    const QRectF ink = ArtCache::Ink(art_.key);
    boundedBy_ = ink;
    if (!ink.isNull())
      want = {want.left() + ink.left() * want.width(), want.top() + ink.top() * want.height(),
              ink.width() * want.width(), ink.height() * want.height()};
  }
  if (want == bounds_) return;
  prepareGeometryChange();
  bounds_ = want;
}

void ArtItem::SetArt(ArtRef art) {
  if (art.key == art_.key && art.size == art_.size) return;
  prepareGeometryChange();
  art_ = std::move(art);
  held_ = {};
  tinted_ = {};
  wanted_ = {};
  bounds_ = Box();
  Bound();
  update();
}

void ArtItem::SetAnchor(QPointF anchor) {
  if (anchor == anchor_) return;
  prepareGeometryChange();
  anchor_ = anchor;
  bounds_ = Box();
  Bound();
}

void ArtItem::SetTint(const QColor& c) {
  if (c == tint_) return;
  tint_ = c;
  tinted_ = {};
  update();
}

QRectF ArtItem::boundingRect() const { return bounds_; }

QPainterPath ArtItem::shape() const {
  QPainterPath p;
  p.addRect(boundingRect());
  return p;
}

bool ArtItem::contains(const QPointF& point) const {
  const QRectF r = Box();
  if (!r.contains(point)) return false;
  if (alphaThreshold_ <= 0) return true;
  const QImage img = held_.isNull() ? ArtCache::Get(art_, 1.0).toImage() : held_.toImage();
  if (img.isNull()) return false;
  const int x = std::clamp(static_cast<int>((point.x() - r.left()) / r.width() * img.width()), 0, img.width() - 1);
  const int y = std::clamp(static_cast<int>((point.y() - r.top()) / r.height() * img.height()), 0, img.height() - 1);
  return qAlpha(img.pixel(x, y)) >= alphaThreshold_ * 255.0;
}

void ArtItem::Hold(QSize want, bool settled) {
  if (held_.size() == want) return;
  if (const QPixmap* hit = ArtCache::Find(art_, want)) {
    held_ = *hit;
    return;
  }
  // Shown for the first time, or at rest at a new size: drawn exactly, unless
  // this frame has drawn enough already and a stand-in can show it meanwhile.
  if (held_.isNull() || (settled && ArtCache::WithinFrameBudget())) {
    held_ = ArtCache::Get(art_, want);
    return;
  }
  if (settled) return;
  // Changing size by a few percent (a squash, a pulse): the drawing held will do.
  const auto near = [&](int have, int wanted) {
    return std::abs(have - wanted) <= PixelPlacement::kNearScale * wanted;
  };
  if (near(held_.width(), want.width()) && near(held_.height(), want.height())) return;
  // Further: the nearest quarter-octave drawing, so a tween reuses a few sizes.
  const double scale = ArtCache::BucketScale(static_cast<double>(want.height()) / art_.size.height());
  const QSize bucket = ArtCache::PixelSize(art_.size, scale);
  if (held_.size() == bucket) return;
  if (const QPixmap* hit = ArtCache::Find(art_, bucket)) {
    held_ = *hit;
  } else if (ArtCache::WithinFrameBudget() || held_.width() < bucket.width() / 2) {
    held_ = ArtCache::Get(art_, bucket);
  }
}

const QPixmap& ArtItem::Shown() {
  if (tint_ == Qt::white) return held_;
  if (tinted_.isNull() || tintedFrom_ != held_.cacheKey()) {
    QImage img = held_.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tp(&img);
    tp.setCompositionMode(QPainter::CompositionMode_Multiply);
    tp.fillRect(img.rect(), tint_);
    tp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    tp.drawPixmap(0, 0, held_);
    tp.end();
    tinted_ = QPixmap::fromImage(std::move(img));
    tintedFrom_ = held_.cacheKey();
  }
  return tinted_;
}

void ArtItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!art_.valid() || art_.size.isEmpty()) return;
  const PixelPlacement place(*painter, Box());
  const QSize want = place.pixels();
  // At rest once the size has held for a few frames (a squash passes through
  // sizes; a resize stops at one), or at the very first paint.
  const unsigned long long frame = ArtCache::frame();
  if (want != wanted_) {
    steady_ = 0;
  } else if (frame != paintedFrame_) {
    ++steady_;
  }
  paintedFrame_ = frame;
  wanted_ = want;
  const bool settled = held_.isNull() || steady_ >= kSettlePaints;
  Hold(want, settled);
  if (held_.isNull()) return;
  if (trimmed_ && ArtCache::Ink(art_.key) != boundedBy_) {
    auto& u = Unbounded();
    if (std::find(u.begin(), u.end(), this) == u.end()) u.push_back(this);
  }
  const QPixmap& shown = Shown();
  if (place.Draw(*painter, shown, PixelPlacement::OnlyExact)) {
    ++exactPaints_;
    return;
  }
  // A trimmed item's bounds are its art's ink.
  const QRectF ink = trimmed_ && !boundedBy_.isNull() ? bounds_ : QRectF();
  if (place.Near(shown) ? resampled_.DrawNearest(*painter, Box(), shown, ink)
                        : resampled_.Draw(*painter, Box(), shown, ink)) {
    ++resampledPaints_;
  } else {
    place.Draw(*painter, shown);
    ++scaledPaints_;
  }
  // Back next frame to draw it exactly once its size holds.
  if (held_.size() != want) ArtCache::RepaintNextFrame(this, &paintedFrame_);
}

}  // namespace verdelle
