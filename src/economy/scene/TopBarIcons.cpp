// Drawing the palette and straw-hat badges.
#include "economy/scene/TopBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {
namespace {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

// A glossy round badge in `c`, drawn in a 100-unit box.
void Badge(QPainter& p, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 20, 60));
  p.drawEllipse(QPointF(50, 54), 44, 44);
  QRadialGradient g(QPointF(38, 34), 64);
  g.setColorAt(0, Lighter(c, 0.35));
  g.setColorAt(1, Darker(c, 0.1));
  p.setBrush(g);
  p.setPen(QPen(QColor(255, 255, 255, 230), 5));
  p.drawEllipse(QPointF(50, 50), 42, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawEllipse(QRectF(24, 14, 40, 18));
}

}  // namespace

ArtRef TopBarIcons::Customization(double size) {
  return {QStringLiteral("topbar/customization"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.scale(r.width() / 100, r.height() / 100);
            Badge(p, QColor(0x5D, 0xA9, 0xE9));
            QPainterPath palette;
            palette.addEllipse(QRectF(22, 28, 58, 46));
            QPainterPath thumb;
            thumb.addEllipse(QRectF(52, 52, 14, 12));
            p.setBrush(QColor(0xF6, 0xE3, 0xC0));
            p.setPen(QPen(QColor(0xB0, 0x83, 0x50), 3));
            p.drawPath(palette.subtracted(thumb));
            p.setPen(Qt::NoPen);
            const QColor dots[] = {QColor(0xE9, 0x54, 0x4A), QColor(0xF2, 0xC1, 0x4E), QColor(0x6C, 0xC4, 0x6A),
                                   QColor(0x5D, 0xA9, 0xE9)};
            const QPointF at[] = {{34, 44}, {46, 36}, {60, 38}, {68, 48}};
            for (int i = 0; i < 4; ++i) {
              p.setBrush(dots[i]);
              p.drawEllipse(at[i], 5.5, 5.5);
            }
          }};
}

ArtRef TopBarIcons::Gardener(double size) {
  return {QStringLiteral("topbar/gardener"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.scale(r.width() / 100, r.height() / 100);
            Badge(p, QColor(0x6C, 0xC4, 0x6A));
            // A straw hat with a red band.
            p.setPen(QPen(QColor(0xB0, 0x83, 0x3E), 3));
            p.setBrush(QColor(0xF2, 0xCF, 0x7A));
            p.drawEllipse(QRectF(16, 50, 68, 20));
            QPainterPath crown;
            crown.moveTo(32, 60);
            crown.cubicTo(30, 30, 70, 30, 68, 60);
            crown.closeSubpath();
            p.drawPath(crown);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE9, 0x54, 0x4A));
            p.drawRect(QRectF(32, 50, 36, 7));
            p.setBrush(QColor(0x4F, 0xA2, 0x4E));
            p.drawPath(Shapes::Leaf(QPointF(62, 50), 40, 18, 9, 0.1, 0.4));
          }};
}

}  // namespace verdelle
