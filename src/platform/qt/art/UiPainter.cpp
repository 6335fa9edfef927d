// Panels, buttons and the other interface pieces.
#include "platform/qt/art/UiPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Room left around pieces for their soft shadows.
constexpr double kShadowPad = 18;

// Stacks six translucent boxes, largest first, so the overlaps build up darkness towards the piece
// and fade outwards. The offsets push the shadow down: the largest box grows 24 below and 10.8 at
// each side, while its top sits 4.4 under the top of `r`. The corner radius grows with each box to
// keep the corners round.
void DropShadow(QPainter& p, const QRectF& r, double radius, double alpha) {
  for (int i = 6; i >= 1; --i) {
    const double grow = i * 3.0;
    // With alpha 0.35 the outermost layer gets an alpha of 6 out of 255 and the innermost 40.
    p.fillPath(Shapes::RoundedRect(r.adjusted(-grow * 0.6, -grow * 0.2 + 8, grow * 0.6, grow + 6), radius + grow),
               QColor(58, 40, 18, static_cast<int>(alpha * 255 / (i * 2.2))));
  }
}

}  // namespace

void UiPainter::DrawPanel(QPainter& p, const QRectF& area, double header) {
  // Leaves 18 at the sides, 9 above and 27 below, enough for the 10.8 and 24 that DropShadow
  // reaches. Raising its spread means raising this room too. An area of 400 by 300 leaves a panel
  // of 364 by 264.
  const QRectF r = area.adjusted(kShadowPad, kShadowPad * 0.5, -kShadowPad, -kShadowPad * 1.5);
  const double R = Palette::kPanelRadius;
  DropShadow(p, r, R, 0.35);
  const QPainterPath outer = Shapes::RoundedRect(r, R);
  Shapes::FillVertical(p, outer, Color(Palette::kPanel), Color(Palette::kPanelInner));
  if (header > 0) {
    // A leafy green header with a soft lower lip.
    p.save();
    // The header is a square-cornered box, and this clip gives it the panel's rounded top corners.
    // It is undone before the borders, whose outer edge lies half outside the path.
    p.setClipPath(outer);
    const QRectF h(r.left(), r.top(), r.width(), header);
    Shapes::FillVertical(p, Shapes::RoundedRect(h.adjusted(0, 0, 0, 0), 0), Color(Palette::kHeaderTop),
                         Color(Palette::kHeaderBottom));
    p.fillRect(QRectF(h.left(), h.bottom() - 8, h.width(), 8), Color(Palette::kHeaderEdge));
    // Little leaves in the header's corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // The two leaves mirror each other, so both the angle and the bend change sign. Their sizes
    // follow the header: one 100 high gets leaves 80 long.
    p.drawPath(Shapes::Leaf(QPointF(h.left() + 70, h.bottom() - 6), -50, header * 0.8, header * 0.42, 0.1, 0.4));
    p.drawPath(Shapes::Leaf(QPointF(h.right() - 70, h.bottom() - 6), 50, header * 0.8, header * 0.42, -0.1, 0.4));
    Shapes::Gloss(p, h.adjusted(20, 6, -20, 0), 24, 0.28);
    p.restore();
  }
  // A white inner border and a warm outer edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 200), 5));
  // The radius shrinks by the same 9 as the inset, which keeps this line evenly spaced from the
  // outer edge round the corners.
  p.drawPath(Shapes::RoundedRect(r.adjusted(9, 9, -9, -9), R - 9));
  p.setPen(QPen(Color(Palette::kPanelEdge), Palette::kOutline));
  p.drawPath(outer);
}

// Layers the button from the bottom up: soft shadow, lip, face, gloss, outline. The lip is the
// face's own shape moved down, so only the strip below the face stays visible.
void UiPainter::DrawButton(QPainter& p, const QRectF& area, Palette::ButtonStyle style, bool pressed) {
  const Palette::ButtonColors c = Palette::Button(style);
  const QRectF full = area.adjusted(6, 4, -6, -10);
  const double lip = pressed ? 4 : 12;
  // Pressing lowers the face by 8 and thins the lip from 12 to 4, so the lower edge stays put and
  // only the face seems to sink. In both states the lip ends at the bottom of `full`.
  const QRectF face(full.left(), full.top() + (pressed ? 8 : 0), full.width(), full.height() - 12);
  // Capped at half the face's height, so a low button gets fully round ends. An area 60 high has a
  // face of 34 and a radius of at most 17.
  const double R = std::min(Palette::kButtonRadius, face.height() / 2);
  Shapes::SoftShadow(p, QRectF(full.left() + 10, full.bottom() - 18, full.width() - 20, 28), QColor(58, 40, 18, 70));
  p.fillPath(Shapes::RoundedRect(face.translated(0, lip), R), Color(c.lip));
  const QPainterPath body = Shapes::RoundedRect(face, R);
  Shapes::FillVertical(p, body, Color(c.top), Color(c.bottom));
  Shapes::Gloss(p, face, R, 0.45);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Darker(Color(c.lip), 0.2), 4));
  // One outline runs round face and lip together, so its height includes the lip.
  p.drawPath(Shapes::RoundedRect(QRectF(face.left(), face.top(), face.width(), face.height() + lip), R));
}

// The name lists the size and the header height, which together decide the picture. A new
// parameter that changes the drawing belongs in the name as well as in the capture.
ArtRef UiPainter::Panel(QSizeF size, double header) {
  return {QStringLiteral("ui/panel/%1x%2/%3").arg(size.width()).arg(size.height()).arg(header), size,
          [header](QPainter& p, const QRectF& r) { DrawPanel(p, r, header); }};
}

// The style enters the name as its enum number, and the pressed state has its own entry because it
// is a separate picture.
ArtRef UiPainter::Button(QSizeF size, Palette::ButtonStyle style, bool pressed) {
  return {QStringLiteral("ui/button/%1x%2/%3/%4")
              .arg(size.width())
              .arg(size.height())
              .arg(static_cast<int>(style))
              .arg(pressed),
          size, [style, pressed](QPainter& p, const QRectF& r) { DrawButton(p, r, style, pressed); }};
}

ArtRef UiPainter::Badge(double size) {
  return {QStringLiteral("ui/badge/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            // The 6% inset makes room for the outline, which is 10% wide and lies half outside the
            // circle. At size 50 that is 3 of inset against 2.5 of outline.
            const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
            p.setPen(QPen(Color(Palette::kBadgeEdge), r.width() * 0.1));
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, Lighter(Color(Palette::kBadge), 0.2));
            g.setColorAt(1, Color(Palette::kBadge));
            p.setBrush(g);
            p.drawEllipse(b);
          }};
}

ArtRef UiPainter::Tab(QSizeF size, bool selected) {
  return {QStringLiteral("ui/tab/%1x%2/%3").arg(size.width()).arg(size.height()).arg(selected), size,
          [selected](QPainter& p, const QRectF& r) {
            // An unselected tab starts 14 lower, so the selected one stands taller while both
            // share the same bottom line.
            const QRectF t = r.adjusted(6, selected ? 0 : 14, -6, 0);
            QPainterPath path;
            const double R = 34;
            // Only the top corners are rounded; the bottom ones stay square so the tab can sit
            // flat on what is below. The tab has to be at least 68 wide and 34 high for the
            // corners not to run into each other.
            path.moveTo(t.bottomLeft());
            path.lineTo(t.left(), t.top() + R);
            path.quadTo(t.topLeft(), QPointF(t.left() + R, t.top()));
            path.lineTo(t.right() - R, t.top());
            path.quadTo(t.topRight(), QPointF(t.right(), t.top() + R));
            path.lineTo(t.bottomRight());
            path.closeSubpath();
            const QColor c = Color(selected ? Palette::kTabOn : Palette::kTabOff);
            Shapes::FillVertical(p, path, Lighter(c, 0.2), c);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Color(Palette::kPanelEdge), 5));
            p.drawPath(path);
          }};
}

ArtRef UiPainter::CloseButton(double size) {
  return {QStringLiteral("ui/close/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            // The insets add up to 16% both ways, so a square box gives a true circle, set
            // slightly high to leave room for the lip.
            const QRectF b = r.adjusted(r.width() * 0.08, r.height() * 0.06, -r.width() * 0.08, -r.height() * 0.1);
            p.setPen(Qt::NoPen);
            p.setBrush(Color(Palette::kCloseLip));
            // Drawn first and 5% lower, so the disc covers all but a thin crescent at the bottom.
            p.drawEllipse(b.translated(0, r.height() * 0.05));
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, Color(Palette::kCloseTop));
            g.setColorAt(1, Color(Palette::kCloseBottom));
            p.setPen(QPen(Qt::white, r.width() * 0.07));
            p.setBrush(g);
            p.drawEllipse(b);
            p.setPen(QPen(Qt::white, r.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
            // Each arm of the cross reaches this far from the centre along both axes: at size 100
            // the disc is 84 wide and `k` about 18.5.
            const double k = b.width() * 0.22;
            p.drawLine(b.center() + QPointF(-k, -k), b.center() + QPointF(k, k));
            p.drawLine(b.center() + QPointF(k, -k), b.center() + QPointF(-k, k));
          }};
}

ArtRef UiPainter::Pill(QSizeF size) {
  return {QStringLiteral("ui/pill/%1x%2").arg(size.width()).arg(size.height()), size, [](QPainter& p, const QRectF& r) {
            const QRectF b = r.adjusted(4, 4, -4, -4);
            QColor c = Color(Palette::kPill);
            // Replaces whatever alpha the palette colour has, so the background shows through the
            // pill.
            c.setAlpha(150);
            p.setPen(QPen(QColor(255, 255, 255, 140), 4));
            p.setBrush(c);
            p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
          }};
}

ArtRef UiPainter::TopBar(QSizeF size) {
  return {QStringLiteral("ui/topbar/%1x%2").arg(size.width()).arg(size.height()), size,
          [](QPainter& p, const QRectF& r) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, Color(Palette::kTopBarTop));
            g.setColorAt(1, Color(Palette::kTopBarBottom));
            QPainterPath path;
            path.moveTo(r.topLeft());
            path.lineTo(r.topRight());
            // The top corners stay square to sit flush with the edge above, and the lower ones
            // curve over 40 units. The plate ends 4 above the box's bottom, which leaves space for
            // the outline and a strip of shadow.
            path.lineTo(r.right(), r.bottom() - 40);
            path.quadTo(QPointF(r.right(), r.bottom() - 4), QPointF(r.right() - 40, r.bottom() - 4));
            path.lineTo(r.left() + 40, r.bottom() - 4);
            path.quadTo(QPointF(r.left(), r.bottom() - 4), QPointF(r.left(), r.bottom() - 40));
            path.closeSubpath();
            // Painted before the plate, which hides its upper part and leaves only the lower rim
            // showing.
            Shapes::SoftShadow(p, QRectF(r.left() + 30, r.bottom() - 30, r.width() - 60, 34), QColor(40, 30, 10, 80));
            p.fillPath(path, g);
            p.fillRect(QRectF(r.left(), r.top(), r.width(), 6), QColor(255, 255, 255, 40));
            p.setPen(QPen(Color(Palette::kTopBarEdge), 5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
          }};
}

ArtRef UiPainter::Ribbon(QSizeF size) {
  return {QStringLiteral("ui/ribbon/%1x%2").arg(size.width()).arg(size.height()), size,
          [](QPainter& p, const QRectF& r) {
            const double tail = r.height() * 0.45;
            const QRectF body(r.left() + tail * 0.8, r.top(), r.width() - tail * 1.6, r.height() * 0.82);
            const QColor c = Color(Palette::kHeaderBottom);
            // `side` is -1 for the left tail and 1 for the right, and multiplying the x offsets by
            // it mirrors one list of points for both ends.
            for (int side = -1; side <= 1; side += 2) {
              QPolygonF t;
              const double x = side < 0 ? body.left() : body.right();
              t << QPointF(x, body.top() + r.height() * 0.18)
                << QPointF(x + side * tail * 1.4, body.top() + r.height() * 0.18)
                << QPointF(x + side * tail * 0.8, body.bottom() - r.height() * 0.1 + r.height() * 0.18)
                << QPointF(x + side * tail * 1.4, r.bottom()) << QPointF(x, r.bottom());
              p.setPen(Qt::NoPen);
              // The darker shade makes the tails look folded behind the body, which is painted
              // after them.
              p.setBrush(Darker(c, 0.2));
              p.drawPolygon(t);
            }
            const QPainterPath b = Shapes::RoundedRect(body, 18);
            Shapes::FillVertical(p, b, Color(Palette::kHeaderTop), c);
            Shapes::Gloss(p, body, 18, 0.3);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Color(Palette::kHeaderEdge), 5));
            p.drawPath(b);
          }};
}

ArtRef UiPainter::Switch(QSizeF size, bool on) {
  return {QStringLiteral("ui/switch/%1x%2/%3").arg(size.width()).arg(size.height()).arg(on), size,
          [on](QPainter& p, const QRectF& r) {
            const QRectF b = r.adjusted(4, 4, -4, -4);
            const double R = b.height() / 2;
            const QColor c = Color(on ? Palette::kSwitchOn : Palette::kSwitchOff);
            // Here the darker colour is at the top, which makes the track look sunken.
            Shapes::FillVertical(p, Shapes::RoundedRect(b, R), Darker(c, 0.12), c);
            p.setPen(QPen(Qt::white, 4));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(b, R, R);
            // The knob's centre lies one end radius in from the edge, so it shares its centre with
            // the rounded end. At 100 by 60, R is 26 and the centre is at x 70 when on and 30 when
            // off.
            const QPointF knob(on ? b.right() - R : b.left() + R, b.center().y());
            p.setPen(QPen(Darker(c, 0.25), 3));
            p.setBrush(Qt::white);
            // Leaves a gap of 6 round the knob, so the switch must be more than 20 high for the
            // knob to have a size.
            p.drawEllipse(knob, R - 6, R - 6);
          }};
}

}  // namespace verdelle
