// The room behind the shelves and the view from its window.
#include "platform/qt/art/BackgroundPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "garden/BackgroundInfo.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Darker;
using Palette::Lighter;

namespace {

// A fair-weather cloud: a flat bottom with round puffs on top.
QPainterPath Puff(QPointF c, double w) {
  // c is the middle of the flat bar, not of the cloud. At w = 280 the bar is 61.6 high and ends
  // 30.8 below c, while the lowest puff reaches only about 21 below, so the bottom stays flat; the
  // tallest puff rises about 111 above.
  QPainterPath p;
  // Parts that overlap stay filled; the odd-even rule would leave holes where two shapes cross.
  p.setFillRule(Qt::WindingFill);
  const double h = w * 0.22;
  p.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), h / 2, h / 2);
  p.addEllipse(QPointF(c.x() - w * 0.2, c.y() - h * 0.45), w * 0.17, w * 0.17);
  p.addEllipse(QPointF(c.x() + w * 0.06, c.y() - h * 0.75), w * 0.23, w * 0.23);
  p.addEllipse(QPointF(c.x() + w * 0.28, c.y() - h * 0.3), w * 0.14, w * 0.14);
  return p.simplified();
}

enum class Scenery { Sunny, Sill, Dusk, Night, Wheat, Orchard, Cherry, Snow };

Scenery SceneryOf(const QString& look) {
  if (look == "sunny_sill") return Scenery::Sill;
  if (look == "dusk") return Scenery::Dusk;
  if (look == "starry_night") return Scenery::Night;
  if (look == "wheat_field") return Scenery::Wheat;
  if (look == "autumn_orchard") return Scenery::Orchard;
  if (look == "cherry_season") return Scenery::Cherry;
  if (look == "snowscape") return Scenery::Snow;
  // An unknown or empty look also ends here. Sill and Sunny take the same branches in all the
  // drawing below, so only colours looked up by the look's name can tell them apart.
  return Scenery::Sunny;
}

void Wallpaper(QPainter& p, const QRectF& r, const Palette::RoomColors& room, Scenery s) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(room.pattern);
  if (s == Scenery::Night) {
    // The remainders scatter the dots without random numbers, so a redraw puts them in the same
    // places: at a width of 1000, dot 2 lies 794 from the left and dot 3 at 1191 - 1000 = 191.
    // Radii cycle through 2.5, 3.5 and 4.5.
    for (int i = 0; i < 70; ++i) {
      const double x = r.left() + std::fmod(i * 397.0, r.width());
      const double y = r.top() + std::fmod(i * 211.0 + i * i * 7.0, r.height() * 0.8);
      p.drawEllipse(QPointF(x, y), 2.5 + (i % 3), 2.5 + (i % 3));
    }
  } else if (s == Scenery::Wheat || s == Scenery::Orchard) {
    for (double x = r.left(); x < r.right(); x += 120) p.drawRect(QRectF(x, r.top(), 52, r.height()));
  } else {
    // Odd rows shift by half the spacing of 90. The inner loop runs 45 past the right edge so that
    // the shifted rows reach it too.
    for (double y = r.top() + 40, row = 0; y < r.bottom(); y += 90, ++row)
      for (double x = r.left() + (static_cast<int>(row) % 2 ? 45 : 0); x < r.right() + 45; x += 90)
        p.drawEllipse(QPointF(x, y), 7, 7);
  }
  p.restore();
}

// Expects at least one sky colour, which Draw guarantees, and draws past the edges of w in places,
// relying on the clip that Window sets.
void View(QPainter& p, const QRectF& w, const std::vector<QColor>& sky, Scenery s, const QString& look) {
  const Palette::SceneryColors colors = Palette::Scenery(look.toUtf8().constData());
  QLinearGradient g(w.topLeft(), w.bottomLeft());
  // Spreads the colours evenly from top to bottom: three land at 0, 0.5 and 1. A single colour is
  // set at 0, which avoids dividing by zero.
  for (size_t i = 0; i < sky.size(); ++i)
    g.setColorAt(sky.size() == 1 ? 0 : static_cast<double>(i) / (sky.size() - 1), sky[i]);
  p.fillRect(w, g);
  p.setPen(Qt::NoPen);
  if (s == Scenery::Night) {
    p.setBrush(QColor(255, 247, 214));
    p.drawEllipse(QPointF(w.right() - 150, w.top() + 170), 70, 70);
    // A second, smaller disc in the top sky colour, moved 30 right and 20 up, covers most of the
    // first and leaves a crescent at the lower left.
    p.setBrush(sky.front());
    p.drawEllipse(QPointF(w.right() - 120, w.top() + 150), 62, 62);
    p.setBrush(QColor(255, 255, 230, 220));
    for (int i = 0; i < 24; ++i)
      p.drawEllipse(
          QPointF(w.left() + std::fmod(i * 173.0, w.width()), w.top() + std::fmod(i * 97.0, w.height() * 0.55)), 3, 3);
  } else {
    // At dusk the sun sits low enough for the hills, drawn later, to cover the lower part of its
    // glow.
    const QPointF sunAt(w.right() - 140, s == Scenery::Dusk ? w.bottom() - 330 : w.top() + 160);
    QRadialGradient sun(sunAt, 220);
    sun.setColorAt(0, QColor(255, 250, 220, 230));
    sun.setColorAt(0.25, QColor(255, 244, 200, 140));
    // The same colour at zero alpha, so the glow fades out without a change of hue or a visible
    // rim.
    sun.setColorAt(1, QColor(255, 244, 200, 0));
    p.setBrush(sun);
    p.drawEllipse(sunAt, 220, 220);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawPath(Puff(QPointF(w.left() + 210, w.top() + 320), 280));
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawPath(Puff(QPointF(w.right() - 230, w.top() + 500), 200));
  }
  // Two rows of hills.
  const QColor hill = Palette::Color(colors.hill);
  // The far row comes first, 80 higher and paler, and the near row is painted over it.
  for (int row = 0; row < 2; ++row) {
    const double base = w.bottom() - (row == 0 ? 230 : 150);
    QPainterPath hills(QPointF(w.left(), w.bottom()));
    hills.lineTo(w.left(), base + 40);
    hills.quadTo(QPointF(w.left() + w.width() * (row ? 0.2 : 0.35), base - 110), QPointF(w.center().x(), base));
    hills.quadTo(QPointF(w.right() - w.width() * (row ? 0.3 : 0.15), base + 70), QPointF(w.right(), base - 30));
    hills.lineTo(w.right(), w.bottom());
    hills.closeSubpath();
    const QColor c = row == 0 ? Lighter(hill, 0.25) : hill;
    Shapes::FillVertical(p, hills, Lighter(c, 0.12), c);
  }
  // What the season puts in the view.
  if (s == Scenery::Wheat) {
    p.setPen(QPen(Darker(hill, 0.2), 3, Qt::SolidLine, Qt::RoundCap));
    for (double x = w.left() + 20; x < w.right(); x += 26)
      p.drawLine(QPointF(x, w.bottom() - 20), QPointF(x + 6, w.bottom() - 60));
    p.setPen(Qt::NoPen);
  }
  if (s == Scenery::Orchard || s == Scenery::Cherry) {
    const QColor crown = Palette::Color(colors.crown);
    for (int i = 0; i < 4; ++i) {
      // Dividing by 3 puts the first of four trees 90 from the left and the last 90 from the
      // right: a width of 780 gives 90, 290, 490 and 690. Odd ones stand 40 higher.
      const QPointF base(w.left() + 90 + i * (w.width() - 180) / 3, w.bottom() - 150 - (i % 2) * 40);
      p.setBrush(Palette::Color(Palette::kBark));
      p.drawRoundedRect(QRectF(base.x() - 8, base.y() - 60, 16, 70), 6, 6);
      p.setBrush(crown);
      p.drawPath(Shapes::Cloud(base + QPointF(0, -90), 130, 100, 6, static_cast<unsigned>(i) + 3));
    }
  }
  if (s == Scenery::Cherry || s == Scenery::Snow) {
    p.setBrush(Palette::Color(colors.flakes));
    for (int i = 0; i < 30; ++i) {
      const QPointF at(w.left() + std::fmod(i * 131.0 + 40, w.width()),
                       w.top() + std::fmod(i * 89.0 + 30, w.height() * 0.8));
      // Snowflakes are round, petals are ovals wider than they are high.
      p.drawEllipse(at, s == Scenery::Snow ? 5 : 6, s == Scenery::Snow ? 5 : 4);
    }
  }
}

void Window(QPainter& p, const QRectF& w, const std::vector<QColor>& sky, Scenery s, const QString& look,
            const Palette::RoomColors& room) {
  const QPainterPath glass = Shapes::RoundedRect(w, 60);
  // A strip from 20 above the window's bottom to 60 below it. Drawn first, so the view hides its
  // upper part.
  Shapes::SoftShadow(p, w.adjusted(-30, w.height() - 20, 30, 60), QColor(70, 40, 10, 60));
  // The clip must end before the frame is drawn, or it would cut off the outer half of the frame
  // and the sill.
  p.save();
  p.setClipPath(glass);
  View(p, w, sky, s, look);
  p.restore();
  // The pen is centred on the edge of the glass, so 13 of its 26 lie on either side and cover the
  // clipped edge of the view.
  p.setPen(QPen(room.frame, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glass);
  p.setPen(QPen(room.frame, 18, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(w.center().x(), w.top() + 10), QPointF(w.center().x(), w.bottom() - 10));
  p.drawLine(QPointF(w.left() + 10, w.center().y()), QPointF(w.right() - 10, w.center().y()));
  p.setPen(QPen(Darker(room.frame, 0.15), 3));
  // Moved out by those 13, this thin line follows the outer edge of the frame.
  p.drawPath(Shapes::RoundedRect(w.adjusted(-13, -13, 13, 13), 72));
  // Reaches 50 past the glass on both sides and comes after the frame, so it covers the frame's
  // lower edge.
  const QRectF sill(w.left() - 50, w.bottom() + 6, w.width() + 100, 34);
  Shapes::FillVertical(p, Shapes::RoundedRect(sill, 14), Lighter(room.frame, 0.1), Darker(room.frame, 0.12));
  if (s == Scenery::Snow) {  // snow on the sill
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(Shapes::Cloud(QPointF(sill.left() + 120, sill.top() - 4), 200, 26, 5, 4));
    p.drawPath(Shapes::Cloud(QPointF(sill.right() - 160, sill.top() - 4), 240, 26, 5, 8));
  }
}

}  // namespace

// Paints from back to front: wall, pattern, window, sunbeams, floor. Main areas are fractions of r
// but details have fixed sizes in logical units, so a different logical size changes the
// composition, while a different pixel size only scales it.
void BackgroundPainter::Draw(QPainter& p, const QRectF& r, const std::vector<QColor>& skyIn, const QString& look) {
  const Scenery s = SceneryOf(look);
  std::vector<QColor> sky = skyIn;
  // The calls below take the first and last colour, which an empty list does not have.
  if (sky.empty()) sky = {Palette::Color(Palette::kSkyTop), Palette::Color(Palette::kSkyBottom)};
  const Palette::RoomColors room = Palette::Room(sky.front(), sky.back(), s == Scenery::Night);
  QLinearGradient wall(r.topLeft(), r.bottomLeft());
  wall.setColorAt(0, room.wallTop);
  wall.setColorAt(1, room.wallBottom);
  p.fillRect(r, wall);
  Wallpaper(p, r, room, s);
  Window(p, QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.13, r.width() * 0.76, r.height() * 0.42), sky,
         s, look, room);
  if (s != Scenery::Night) {  // sunbeams across the wall
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
      QPainterPath beam;
      // Beams start at 25, 47 and 69 percent of the width, at a height inside the window. Each
      // widens from 90 to 240 as it leans right, and fades to nothing at the bottom of r.
      const double x = r.left() + r.width() * (0.25 + 0.22 * i);
      beam.moveTo(x, r.top() + r.height() * 0.2);
      beam.lineTo(x + 90, r.top() + r.height() * 0.2);
      beam.lineTo(x + 420, r.bottom());
      beam.lineTo(x + 180, r.bottom());
      beam.closeSubpath();
      QLinearGradient g(QPointF(0, r.top() + r.height() * 0.2), QPointF(0, r.bottom()));
      g.setColorAt(0, QColor(255, 255, 255, 50));
      g.setColorAt(1, QColor(255, 255, 255, 0));
      p.setBrush(g);
      p.drawPath(beam);
    }
    p.restore();
  }
  const QRectF floor(r.left(), r.bottom() - r.height() * 0.11, r.width(), r.height() * 0.11);
  Shapes::FillVertical(p, Shapes::RoundedRect(floor, 0), room.floor, Darker(room.floor, 0.18));
  // A strip 22 high that starts 18 above the floor and overlaps it by 4, hiding the join with the
  // wall.
  p.fillRect(QRectF(floor.left(), floor.top() - 18, floor.width(), 22), Lighter(room.floor, 0.2));
  p.setPen(QPen(Darker(room.floor, 0.12), 3));
  for (double x = floor.left() + 90; x < floor.right(); x += 230)
    p.drawLine(QPointF(x, floor.top() + 10), QPointF(x - 60, floor.bottom()));
}

ArtRef BackgroundPainter::Background(const BackgroundInfo& info, QSizeF size) {
  std::vector<QColor> sky;
  QString key = QStringLiteral("background/") + QString::fromStdString(info.log);
  // The colours go into the key as well as the drawing, because the cache returns whatever it
  // holds under the same key and pixel size. Without them, two skies for one look would share a
  // picture.
  for (uint32_t c : info.colors) {
    sky.push_back(QColor::fromRgba(c));
    key += QStringLiteral("/%1").arg(c, 8, 16);
  }
  const QString look = QString::fromStdString(info.log);
  // The function holds its own copies of sky and look, so it can run after info is gone and on the
  // threads of ArtCache::DrawAhead.
  return {key, size, [sky, look](QPainter& p, const QRectF& r) { Draw(p, r, sky, look); }};
}

}  // namespace verdelle
