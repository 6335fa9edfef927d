// Drawing the plant effects from their phase.
#include "garden/scene/PlantEffects.h"

#include <QPainter>
#include <cmath>

#include "garden/scene/EffectSprite.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/PainterState.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PixelPlacement.h"

namespace verdelle {
namespace {

// Gives a repeatable scatter value from 0 up to but not including 1. The same index yields the
// same number in every frame, so drops and stars keep their lanes instead of jumping about.
double Hash(int i) {
  const double x = std::sin(i * 12.9898 + 4.1414) * 43758.5453;
  return x - std::floor(x);
}

// The two alphas use different scales: fillAlpha runs from 0 to 1, while rimAlpha runs from 0 to
// 255. The radius and rim width are in the effect's local units.
struct Drop {
  double radius, fillAlpha, rimAlpha, rimWidth;
};

// The three rising bubbles, then the burst's drop at its largest.
Drop DropOf(int sprite) {
  if (sprite < 3) return {0.05 + 0.04 * Hash(sprite + 7), 0.45, 200, 0.015};
  return {0.06, 0.8, 220, 0.012};
}

ArtRef Sprite(int sprite) {
  const Drop d = DropOf(sprite);
  // Half of the rim lies outside the radius on either side, so the square is one rim width larger
  // than the circle. The burst's drop needs 0.132 for a radius of 0.06.
  const double side = 2 * d.radius + d.rimWidth;
  return {QStringLiteral("effect/drop/%1").arg(sprite), QSizeF(side, side), [d](QPainter& p, const QRectF& r) {
            QColor fill = Palette::Color(Palette::kOxygen[0]);
            fill.setAlphaF(d.fillAlpha);
            p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(d.rimAlpha)), d.rimWidth));
            p.setBrush(fill);
            p.drawEllipse(r.center(), d.radius, d.radius);
          }};
}

const ArtRef& Sprites(int sprite) {
  // Built once on first use and shared by all effects. The index must be 0 to 3: the bubbles use 0
  // to 2, the burst uses 3.
  static const ArtRef sprites[] = {Sprite(0), Sprite(1), Sprite(2), Sprite(3)};
  return sprites[sprite];
}

}  // namespace

PlantEffect::PlantEffect(Kind kind, QGraphicsItem* parent) : QGraphicsObject(parent), kind_(kind), anim_(this) {
  // Presses pass through the effect to whatever lies beneath it.
  setAcceptedMouseButtons(Qt::NoButton);
  anim_.setStartValue(0.0);
  anim_.setEndValue(1.0);
  switch (kind_) {
    case Kind::Bubbles:
      anim_.setDuration(3200);
      anim_.setLoopCount(-1);
      // The three child sprites do the drawing, so this item itself is never painted for bubbles.
      setFlag(ItemHasNoContents);
      for (int i = 0; i < 3; ++i)
        bubbles_[i] = new EffectSprite(Sprites(i), Sprites(i).size.width(), boundingRect(), this);
      break;
    case Kind::TapBurst: anim_.setDuration(450); break;
    case Kind::LevelUp: anim_.setDuration(1100); break;
  }
  connect(&anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    phase_ = v.toDouble();
    if (kind_ == Kind::Bubbles) {
      // Placed again from the phase as soon as they near the view.
      if (WorldSpace::NearView(this)) PlaceBubbles();
    } else {
      update();
    }
  });
  connect(&anim_, &QAbstractAnimation::finished, this, [this] { hide(); });
  hide();
}

void PlantEffect::Play() {
  // The finished handler hides the item, so show has to come after the stop. Bubbles are placed
  // before they are shown, or they would appear where the last run left them.
  anim_.stop();
  phase_ = 0;
  if (kind_ == Kind::Bubbles) PlaceBubbles();
  show();
  anim_.start();
}

void PlantEffect::Stop() {
  anim_.stop();
  hide();
}

QRectF PlantEffect::boundingRect() const {
  switch (kind_) {
    case Kind::Bubbles: return {-0.7, -2.6, 1.4, 2.2};
    case Kind::TapBurst: return {-0.5, -0.5, 1.0, 1.0};
    case Kind::LevelUp: return {-1.4, -2.6, 2.8, 2.8};
  }
  return {};
}

void PlantEffect::PlaceBubbles() {
  // Three bubbles, each on its own offset of the loop, rising and fading.
  for (int i = 0; i < 3; ++i) {
    // The offsets keep the bubbles a third of a loop apart. At phase 0.5 the third one has t =
    // 0.17, stands at y = -0.97 and is at nearly full alpha.
    const double t = std::fmod(phase_ + i / 3.0, 1.0);
    const double x = (Hash(i) - 0.5) * 0.9 + std::sin(t * 6.28 + i) * 0.08;
    const double y = -0.7 - t * 1.6;
    // Alpha is 0 at both ends of the path, which hides the jump from the top back to the start.
    const double a = t < 0.15 ? t / 0.15 : 1.0 - (t - 0.15) / 0.85;
    bubbles_[i]->Place({x, y}, a);
  }
}

void PlantEffect::DrawSprite(QPainter& p, int sprite, QPointF centre, double radius, double alpha) {
  const ArtRef& art = Sprites(sprite);
  // The burst's drops shrink as they fly: drawn scaled from the drop at its largest.
  const double side = art.size.width() * radius / DropOf(sprite).radius;
  const PixelPlacement place(p, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
  QPixmap& held = held_;
  const QSize full = ArtCache::PixelSize(art.size, place.scale());
  // The pixmap is fetched again only when the pixel size changes, for example after a zoom. That
  // size comes from the full-size art, so shrinking drops do not cause a fetch. The held pixmap
  // does not record its sprite, which works because paint passes only sprite 3.
  if (held.size() != full) held = ArtCache::Get(art, full);
  const double opacity = p.opacity();
  // Multiplying keeps any opacity already set on the painter, and it is put back after the drop.
  p.setOpacity(opacity * alpha);
  place.Draw(p, held);
  p.setOpacity(opacity);
}

void PlantEffect::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const PainterState keep(*p);
  switch (kind_) {
    case Kind::Bubbles: break;  // the bubbles draw themselves
    case Kind::TapBurst: {
      const double a = 1.0 - phase_;
      for (int i = 0; i < 7; ++i) {
        const double ang = i * 6.283 / 7 + Hash(i);
        // The drops fly outwards while they shrink and fade. Halfway through, they are 0.31 from
        // the centre with radius 0.045 and alpha 0.5.
        const double d = 0.12 + phase_ * 0.38;
        const double r = 0.06 * (1.0 - phase_ * 0.5);
        DrawSprite(*p, 3, QPointF(std::cos(ang) * d, std::sin(ang) * d), r, a);
      }
      break;
    }
    case Kind::LevelUp: {
      p->setRenderHint(QPainter::Antialiasing);
      // Shared by the glow, ring and stars: brightening over the first fifth, 220 ms of 1100, then
      // fading to nothing at the end.
      const double a = phase_ < 0.2 ? phase_ / 0.2 : 1.0 - (phase_ - 0.2) / 0.8;
      const QColor gold = Palette::Color(Palette::kLevelUpGold);
      // A soft glow, a ring and rising stars.
      QRadialGradient glow(QPointF(0, -1.0), 1.2);
      QColor g = gold;
      g.setAlphaF(0.35 * a);
      glow.setColorAt(0, g);
      glow.setColorAt(1, Palette::Color(Palette::kLevelUpGlowEnd));
      p->setPen(Qt::NoPen);
      p->setBrush(glow);
      p->drawEllipse(QPointF(0, -1.0), 1.3, 1.3);
      p->setBrush(Qt::NoBrush);
      QColor ring = gold;
      ring.setAlphaF(0.8 * a);
      p->setPen(QPen(ring, 0.05));
      // The ring widens from 0.3 to 1.2, and its height is 0.35 of that, so it looks like a circle
      // lying on the ground.
      const double rr = 0.3 + phase_ * 0.9;
      p->drawEllipse(QPointF(0, -0.4), rr, rr * 0.35);
      p->setPen(Qt::NoPen);
      for (int i = 0; i < 8; ++i) {
        const double x = (Hash(i + 3) - 0.5) * 1.8;
        const double y = -0.3 - phase_ * (1.2 + Hash(i + 11));
        const double s = 0.07 + 0.05 * Hash(i + 5);
        QColor c = i % 2 ? gold : Palette::Color(Palette::kSparkWhite);
        c.setAlphaF(a);
        p->setBrush(c);
        QPolygonF star;
        // Eight corners alternate between the full radius and 0.4 of it, which gives a star with
        // four points.
        for (int k = 0; k < 8; ++k) {
          const double ang = k * 3.14159 / 4;
          const double rad = k % 2 ? s * 0.4 : s;
          star << QPointF(x + std::cos(ang) * rad, y + std::sin(ang) * rad);
        }
        p->drawPolygon(star);
      }
      break;
    }
  }
}

}  // namespace verdelle
