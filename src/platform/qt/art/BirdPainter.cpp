// The bird and its arrows.
#include "platform/qt/art/BirdPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Drawn in a unit box scaled to the art: the bird faces right, as it flies in from the left.
void DrawBird(QPainter& p, const QRectF& r, bool landed) {
  // The save here and the restore at the end keep the unit-box transform, pens and brushes from
  // reaching whatever the caller paints next.
  p.save();
  p.translate(r.topLeft());
  // Pen widths scale along with the shapes. On art 200 units wide, the parcel's 1.6 outline comes
  // out 3.2 wide.
  p.scale(r.width() / 100.0, r.height() / 100.0);
  const QColor body = Color(Palette::kBirdBody), wing = Color(Palette::kBirdWing);
  // The parcel hangs from the beak while flying and sits at the feet when perched.
  const QRectF parcel = landed ? QRectF(60, 66, 24, 22) : QRectF(58, 70, 22, 20);
  p.setPen(QPen(Darker(Color(Palette::kParcel), 0.45), 1.6));
  // The string ends at (69, 70), the middle of the flying parcel's top edge: left 58 plus half of
  // 22. Move the parcel and this point has to move too.
  if (!landed) p.drawLine(QPointF(80, 46), QPointF(69, 70));
  p.setBrush(Color(Palette::kParcel));
  p.drawRoundedRect(parcel, 3, 3);
  p.setPen(QPen(Color(Palette::kParcelRibbon), 3));
  p.drawLine(QPointF(parcel.center().x(), parcel.top()), QPointF(parcel.center().x(), parcel.bottom()));
  p.drawLine(QPointF(parcel.left(), parcel.center().y()), QPointF(parcel.right(), parcel.center().y()));
  // Tail.
  QPainterPath tail;
  tail.moveTo(26, 52);
  tail.lineTo(6, landed ? 62 : 44);
  tail.lineTo(10, landed ? 70 : 56);
  tail.closeSubpath();
  Shapes::FillVertical(p, tail, wing, Darker(wing, 0.2));
  // Body and belly.
  const QPainterPath b = Shapes::Circle(QPointF(48, 52), 26);
  // The light sits up and to the left of the body's centre. The head reuses this gradient, and
  // since most of the head lies farther from (40, 40), it comes out darker towards the right.
  QRadialGradient g(QPointF(40, 40), 34);
  g.setColorAt(0, Lighter(body, 0.35));
  g.setColorAt(1, Darker(body, 0.1));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(b);
  p.setBrush(Color(Palette::kBirdBelly));
  p.drawEllipse(QPointF(54, 62), 16, 13);
  // The rim goes on after the belly, so the pale patch cannot cover it.
  Shapes::Edge(p, b, Darker(body, 0.4), 2.2);
  // Head, eye and beak.
  p.setBrush(g);
  p.drawEllipse(QPointF(70, 36), 16, 16);
  Shapes::Edge(p, Shapes::Circle(QPointF(70, 36), 16), Darker(body, 0.4), 2.2);
  p.setBrush(Color(Palette::kBirdEye));
  p.drawEllipse(QPointF(75, 33), 3.6, 3.6);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(76.2, 31.8), 1.2, 1.2);
  p.setBrush(QColor(255, 150, 160, 150));
  p.drawEllipse(QPointF(73, 42), 4, 2.6);
  p.setBrush(Color(Palette::kBirdBeak));
  p.drawPolygon(QPolygonF({QPointF(84, 34), QPointF(97, 39), QPointF(84, 44)}));
  // Wing: raised in flight, folded on the shelf.
  QPainterPath w;
  // The raised wing climbs to y 4, well above the head's top at 20, while the folded one stays
  // between y 40 and 66 against the body.
  if (landed) {
    w.moveTo(34, 46);
    w.quadTo(50, 40, 60, 54);
    w.quadTo(46, 66, 30, 60);
    w.closeSubpath();
  } else {
    w.moveTo(38, 46);
    w.quadTo(30, 10, 58, 4);
    w.quadTo(56, 30, 60, 48);
    w.closeSubpath();
  }
  Shapes::FillVertical(p, w, Lighter(wing, 0.2), Darker(wing, 0.15));
  Shapes::Edge(p, w, Darker(wing, 0.4), 2);
  if (landed) {
    p.setPen(QPen(Color(Palette::kBirdBeak), 3, Qt::SolidLine, Qt::RoundCap));
    // The legs start at y 76, just inside the body's lower edge near 77, so no gap shows between
    // them.
    p.drawLine(QPointF(44, 76), QPointF(42, 90));
    p.drawLine(QPointF(54, 76), QPointF(54, 90));
  }
  p.restore();
}

}  // namespace

ArtRef BirdPainter::Bird(double size, bool landed) {
  // The key spells out both inputs, so the two poses get different names. The lambda copies the
  // flag and can run after this call has returned.
  return {QStringLiteral("bird/%1/%2").arg(size).arg(landed), QSizeF(size, size),
          [landed](QPainter& p, const QRectF& r) { DrawBird(p, r, landed); }};
}

ArtRef BirdPainter::EdgeArrow(double size, bool down) {
  return {
      QStringLiteral("bird/arrow/%1/%2").arg(size).arg(down), QSizeF(size, size), [down](QPainter& p, const QRectF& r) {
        const double w = r.width();
        QPainterPath a;
        // Both directions share one outline, mirrored by measuring from the opposite edge. At size
        // 100 pointing down, the tip is at 92, the head's base at 42 and the tail at 10; pointing
        // up they are 8, 58 and 90.
        const double tipY = down ? r.bottom() - w * 0.08 : r.top() + w * 0.08;
        const double baseY = down ? r.top() + w * 0.42 : r.bottom() - w * 0.42;
        const double tailY = down ? r.top() + w * 0.1 : r.bottom() - w * 0.1;
        a.moveTo(r.center().x(), tipY);
        a.lineTo(r.left() + w * 0.08, baseY);
        a.lineTo(r.left() + w * 0.32, baseY);
        a.lineTo(r.left() + w * 0.32, tailY);
        a.lineTo(r.right() - w * 0.32, tailY);
        a.lineTo(r.right() - w * 0.32, baseY);
        a.lineTo(r.right() - w * 0.08, baseY);
        a.closeSubpath();
        Shapes::SoftShadow(p, QRectF(r.left() + w * 0.15, r.center().y(), w * 0.7, w * 0.3), QColor(58, 40, 18, 60));
        Shapes::FillVertical(p, a, Color(Palette::kArrowTop), Color(Palette::kArrowBottom));
        Shapes::Edge(p, a, Qt::white, w * 0.05);
        // The bird's little face rides on the arrow so it says what it points at.
        p.setPen(Qt::NoPen);
        p.setBrush(Color(Palette::kBirdBody));
        // The face sits in the shaft near the tail, away from the tip. At size 100 pointing down
        // it is centred on y 30 with radius 13.
        const QPointF face(r.center().x(), down ? r.top() + w * 0.3 : r.bottom() - w * 0.3);
        p.drawEllipse(face, w * 0.13, w * 0.13);
        p.setBrush(Color(Palette::kBirdBeak));
        p.drawPolygon(QPolygonF(
            {face + QPointF(w * 0.1, -w * 0.03), face + QPointF(w * 0.2, 0), face + QPointF(w * 0.1, w * 0.03)}));
      }};
}

ArtRef BirdPainter::Sparkle(double size) {
  return {QStringLiteral("bird/sparkle/%1").arg(size), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            const QPointF c = r.center();
            // The small offset b pulls the four sides in towards the centre, which makes the
            // points sharp. At size 100 a side's middle lies 18.5 from the centre on both axes,
            // where a straight edge would be at 25.
            const double a = r.width() / 2, b = r.width() * 0.12;
            QPainterPath glint;
            glint.moveTo(c + QPointF(0, -a));
            glint.quadTo(c + QPointF(b, -b), c + QPointF(a, 0));
            glint.quadTo(c + QPointF(b, b), c + QPointF(0, a));
            glint.quadTo(c + QPointF(-b, b), c + QPointF(-a, 0));
            glint.quadTo(c + QPointF(-b, -b), c + QPointF(0, -a));
            p.setPen(Qt::NoPen);
            p.setBrush(Color(Palette::kArrowTop));
            p.drawPath(glint);
            p.setBrush(Qt::white);
            p.drawEllipse(c, b, b);
          }};
}

}  // namespace verdelle
