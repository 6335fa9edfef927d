// Drawing the decorations in a 200-unit box, ground line at y 194.
#include "platform/qt/art/DecorationPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {
namespace {

using Palette::Color;
using Palette::Darker;
using Palette::Lighter;
namespace G = Palette;

constexpr double kGround = 194;

// Fills with a soft top light and draws a darker rim of the same colour.
void Solid(QPainter& p, const QPainterPath& path, QRgb rgb, double rim = 4) {
  const QColor c = Color(rgb);
  const QRectF b = path.boundingRect();
  // The gradient follows the path's own bounding box from top to bottom, so a small part gets the
  // full range from light to base colour just as a large one does.
  Shapes::FillAlong(p, path, b.topLeft(), b.bottomLeft(), Lighter(c, 0.18), c);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Darker(c, 0.28), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  // The drawings below rely on this reset: after Solid they set a brush and fill, with no outline.
  // The brush is left empty, so a plain fill has to set one first.
  p.setPen(Qt::NoPen);
}

void Shine(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(r);
}

QPainterPath Rect(double x, double y, double w, double h, double radius = 8) {
  return Shapes::RoundedRect(QRectF(x, y, w, h), radius);
}

void Ground(QPainter& p, double width) {
  // The shadow is centred on x 100 and reaches from 186 to 200, straddling the ground line and
  // ending at the bottom of the box. It is painted first in each decoration, so the object stands
  // on top of it.
  Shapes::SoftShadow(p, QRectF(100 - width / 2, kGround - 8, width, 14), QColor(60, 40, 20, 70));
}

void PocketWatch(QPainter& p) {
  Ground(p, 110);
  QPen chain(Color(G::kGoldDark), 5, Qt::DotLine, Qt::RoundCap);
  p.setPen(chain);
  // The arc covers the upper half of its ellipse, 0 to 180 degrees in Qt's sixteenths.
  p.drawArc(QRectF(40, 18, 120, 70), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  Solid(p, Rect(88, 34, 24, 18, 6), G::kGold);
  Solid(p, Shapes::Circle(QPointF(100, 120), 68), G::kGold, 5);
  Solid(p, Shapes::Circle(QPointF(100, 120), 54), G::kCream, 3);
  p.setPen(QPen(Color(G::kInk), 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    // Sine for x and minus cosine for y put the first mark at twelve o'clock and go round
    // clockwise. Mark 3 runs from (144, 120) to (150, 120), inside the face's radius of 54.
    const double a = i * M_PI / 6;
    p.drawLine(QPointF(100 + std::sin(a) * 44, 120 - std::cos(a) * 44),
               QPointF(100 + std::sin(a) * 50, 120 - std::cos(a) * 50));
  }
  p.setPen(QPen(Color(G::kInk), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(100, 120), QPointF(100, 88));
  p.drawLine(QPointF(100, 120), QPointF(124, 132));
  // The hand pen is still set at this point and would draw a thick dark ring around the red hub.
  p.setPen(Qt::NoPen);
  p.setBrush(Color(G::kRed));
  p.drawEllipse(QPointF(100, 120), 6, 6);
  Shine(p, QRectF(62, 74, 34, 18));
}

void WateringCan(QPainter& p) {
  Ground(p, 150);
  QPainterPath spout;
  // The spout and the handle come before the body, which then covers the places where they join
  // it.
  spout.moveTo(132, 130);
  spout.lineTo(182, 74);
  spout.lineTo(192, 84);
  spout.lineTo(146, 150);
  spout.closeSubpath();
  Solid(p, spout, G::kTeal);
  Solid(p, Rect(176, 62, 24, 16, 6), G::kTeal);
  QPainterPath handle;
  handle.addEllipse(QRectF(22, 70, 64, 80));
  QPainterPath hole;
  hole.addEllipse(QRectF(36, 86, 36, 50));
  // Taking the smaller ellipse out of the larger leaves a ring 14 thick at the sides. The body
  // hides its right part, so it reads as a handle.
  Solid(p, handle.subtracted(hole), G::kTeal);
  QPainterPath body;
  body.moveTo(52, 96);
  body.lineTo(148, 96);
  body.lineTo(140, kGround);
  body.lineTo(60, kGround);
  body.closeSubpath();
  Solid(p, body, G::kTeal, 5);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawPath(Rect(62, 116, 76, 12, 6));
  Shine(p, QRectF(66, 100, 26, 10));
}

void Trophy(QPainter& p) {
  Ground(p, 110);
  Solid(p, Rect(58, 170, 84, 24, 6), G::kWoodDark);
  Solid(p, Rect(86, 136, 28, 38, 4), G::kGoldDark);
  QPainterPath handles;
  handles.addEllipse(QRectF(30, 42, 48, 56));
  handles.addEllipse(QRectF(122, 42, 48, 56));
  QPainterPath holes;
  holes.addEllipse(QRectF(40, 52, 28, 36));
  holes.addEllipse(QRectF(132, 52, 28, 36));
  // Both handles share one path and are cut and painted in one go. Their inner halves reach behind
  // the cup, which is painted later and begins at x 52.
  Solid(p, handles.subtracted(holes), G::kGold);
  QPainterPath cup;
  cup.moveTo(52, 30);
  cup.lineTo(148, 30);
  cup.cubicTo(148, 100, 130, 138, 100, 140);
  cup.cubicTo(70, 138, 52, 100, 52, 30);
  Solid(p, cup, G::kGold, 5);
  p.setBrush(QColor(255, 255, 255, 120));
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up and switching between radius 20 and 9,
    // make a star with five tips.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 9 : 20;
    const QPointF q(100 + std::cos(a) * rr, 78 + std::sin(a) * rr);
    i == 0 ? star.moveTo(q) : star.lineTo(q);
  }
  p.drawPath(star);
  Shine(p, QRectF(64, 38, 18, 44));
}

void PiggyBank(QPainter& p) {
  Ground(p, 150);
  // The legs start at y 160, behind the body that reaches down to 174, so their upper ends stay
  // hidden.
  Solid(p, Rect(52, 160, 22, 34, 8), G::kPink);
  Solid(p, Rect(124, 160, 22, 34, 8), G::kPink);
  QPainterPath ear;
  ear.moveTo(118, 74);
  ear.lineTo(136, 46);
  ear.lineTo(146, 82);
  ear.closeSubpath();
  Solid(p, ear, G::kPink);
  QPainterPath body;
  body.addEllipse(QRectF(28, 74, 144, 100));
  Solid(p, body, G::kPink, 5);
  Solid(p, Rect(162, 108, 26, 32, 12), G::kPink);
  p.setBrush(Darker(Color(G::kPink), 0.4));
  p.drawEllipse(QPointF(171, 124), 3.5, 5);
  p.drawEllipse(QPointF(180, 124), 3.5, 5);
  p.setBrush(Color(G::kInk));
  p.drawEllipse(QPointF(146, 104), 5, 6);
  p.setBrush(Darker(Color(G::kPink), 0.45));
  p.drawPath(Rect(80, 74, 36, 7, 3));
  // The coin's lower edge at y 75 just meets the slot, which starts at 74, so it seems about to
  // drop in.
  Solid(p, Shapes::Circle(QPointF(98, 60), 15), G::kGold, 3);
  Shine(p, QRectF(52, 88, 36, 16));
}

void Shears(QPainter& p) {
  Ground(p, 140);
  p.save();
  // The origin moves to the pivot, so the blades with their negative y and the grips with their
  // positive y turn around the same point.
  p.translate(100, 130);
  for (int side = -1; side <= 1; side += 2) {
    p.save();
    p.rotate(side * 14);
    QPainterPath blade;
    blade.moveTo(-7, 0);
    blade.lineTo(-4, -110);
    blade.quadTo(3, -118, 8, -104);
    blade.lineTo(8, 0);
    blade.closeSubpath();
    // The mirroring comes after the rotation call, so it acts on the half in its own upright
    // frame. Together with the opposite angles, this makes the two halves exact mirror images
    // around the vertical line through the pivot.
    p.scale(side, 1);
    Solid(p, blade, G::kSilver);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(-10, 6, 20, 58), 10, 10);
    Solid(p, grip, G::kRed);
    p.restore();
  }
  // The pivot is painted after the loop to cover the spot where the halves cross.
  Solid(p, Shapes::Circle(QPointF(0, 0), 10), G::kSteel, 3);
  p.restore();
}

void Toolbox(QPainter& p) {
  Ground(p, 170);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(66, 60, 68, 40), 14, 14);
  QPainterPath gap;
  gap.addRoundedRect(QRectF(78, 70, 44, 34), 8, 8);
  // The gap extends to y 104, below the handle's own end at 100, so what remains is an arch with
  // open feet. The box starts at 94 and hides them.
  Solid(p, handle.subtracted(gap), G::kSteel);
  Solid(p, Rect(20, 94, 160, 100, 12), G::kRed, 5);
  Solid(p, Rect(20, 94, 160, 30, 12), 0xFFF06C5E, 4);
  // The latch spans y 114 to 132, across the lid's lower edge at 124, so it seems to hold the lid
  // and the box together.
  Solid(p, Rect(88, 114, 24, 18, 4), G::kSilver, 3);
  // A wrench peeking out.
  Solid(p, Rect(140, 70, 12, 34, 4), G::kSilver, 3);
  Shine(p, QRectF(30, 130, 40, 12));
}

void Ladder(QPainter& p) {
  Ground(p, 110);
  p.save();
  // With the origin on the ground between the rails, the tilt turns the ladder around its foot and
  // does not lift it off the line. Heights are negative from here on.
  p.translate(100, kGround);
  p.rotate(6);
  Solid(p, Rect(-46, -186, 16, 186, 6), G::kWood);
  Solid(p, Rect(30, -186, 16, 186, 6), G::kWood);
  // The rungs are 36 apart, from -160 down to -16. They reach 4 units over each rail's inner edge,
  // so no gap opens between them.
  for (int i = 0; i < 5; ++i) Solid(p, Rect(-34, -160 + i * 36, 68, 12, 5), G::kWoodDark, 3);
  p.restore();
}

void Book(QPainter& p) {
  Ground(p, 170);
  // The pile is built from the bottom up: the lower book, the upper one, then the open pages, with
  // each layer overlapping the one beneath.
  Solid(p, Rect(24, 148, 152, 46, 8), G::kGreen, 5);
  p.setBrush(Color(G::kPaper));
  p.drawRect(QRectF(30, 154, 140, 8));
  Solid(p, Rect(36, 104, 132, 44, 8), G::kBlue, 5);
  p.setBrush(Color(G::kPaper));
  p.drawRect(QRectF(42, 110, 120, 7));
  // The open book on top, with a leaf on the page.
  QPainterPath left, right;
  left.moveTo(100, 78);
  left.cubicTo(74, 64, 44, 66, 26, 76);
  left.lineTo(26, 104);
  left.cubicTo(44, 96, 74, 96, 100, 106);
  left.closeSubpath();
  right.moveTo(100, 78);
  right.cubicTo(126, 64, 156, 66, 174, 76);
  right.lineTo(174, 104);
  right.cubicTo(156, 96, 126, 96, 100, 106);
  right.closeSubpath();
  Solid(p, left, G::kPaper, 3);
  Solid(p, right, G::kPaper, 3);
  p.setBrush(Color(G::kGreen));
  p.drawPath(Shapes::Leaf(QPointF(136, 96), 40, 28, 12, 0.1, 0.4));
  p.setPen(QPen(Darker(Color(G::kPaper), 0.25), 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(40, 84 + i * 6), QPointF(86, 86 + i * 6));
  // The ruled lines needed a pen, and it is cleared again to leave the state the other drawings
  // also end in.
  p.setPen(Qt::NoPen);
}

void CrystalBall(QPainter& p) {
  Ground(p, 120);
  QPainterPath stand;
  stand.moveTo(56, kGround);
  stand.lineTo(72, 150);
  stand.lineTo(128, 150);
  stand.lineTo(144, kGround);
  stand.closeSubpath();
  Solid(p, stand, G::kWoodDark);
  // The bright spot is up and to the left of the ball's centre at (100, 98), which gives the glass
  // its depth. The far lower right lies just beyond the radius of 80 and keeps the last colour.
  QRadialGradient g(QPointF(84, 76), 80);
  g.setColorAt(0, QColor(235, 250, 255, 230));
  g.setColorAt(0.55, Color(G::kCrystalGlass));
  g.setColorAt(1, QColor(120, 120, 220, 220));
  p.setBrush(g);
  p.setPen(QPen(QColor(110, 140, 200), 4));
  // The ball reaches down to y 156, 6 below the top of the stand, so it looks set into it.
  p.drawEllipse(QPointF(100, 98), 58, 58);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(66, 62, 30, 20));
  p.setBrush(QColor(255, 255, 255, 200));
  for (const QPointF c : {QPointF(124, 84), QPointF(112, 122), QPointF(86, 110)}) p.drawEllipse(c, 3.5, 3.5);
}

void Metronome(QPainter& p) {
  Ground(p, 130);
  QPainterPath body;
  body.moveTo(82, 20);
  body.lineTo(118, 20);
  body.lineTo(156, kGround);
  body.lineTo(44, kGround);
  body.closeSubpath();
  Solid(p, body, G::kWood, 5);
  QPainterPath face;
  face.moveTo(88, 40);
  face.lineTo(112, 40);
  face.lineTo(136, 160);
  face.lineTo(64, 160);
  face.closeSubpath();
  Solid(p, face, G::kPaper, 3);
  p.setPen(QPen(Color(G::kInk), 2));
  for (int i = 0; i < 6; ++i) p.drawLine(QPointF(92, 60 + i * 16), QPointF(108, 60 + i * 16));
  p.setPen(QPen(Color(G::kSteel), 6, Qt::SolidLine, Qt::RoundCap));
  // The rod starts at y 160, exactly where the base plate begins. The plate is painted last and
  // covers its foot.
  p.drawLine(QPointF(100, 160), QPointF(122, 50));
  p.setPen(Qt::NoPen);
  Solid(p, Rect(110, 74, 22, 16, 4), G::kBrass, 3);
  Solid(p, Rect(44, 160, 112, 34, 6), G::kWoodDark, 4);
}

void FertiliserBag(QPainter& p) {
  Ground(p, 150);
  QPainterPath bag;
  bag.moveTo(46, 44);
  bag.quadTo(100, 30, 154, 44);
  bag.lineTo(166, 180);
  bag.quadTo(100, 198, 34, 180);
  bag.closeSubpath();
  Solid(p, bag, G::kBurlap, 5);
  // The band starts from the bag's two upper corners and its lower edge bends down, so it hides
  // the curved mouth underneath.
  QPainterPath tie;
  tie.moveTo(46, 44);
  tie.quadTo(100, 56, 154, 44);
  tie.lineTo(150, 30);
  tie.quadTo(100, 18, 50, 30);
  tie.closeSubpath();
  Solid(p, tie, G::kWoodDark, 3);
  Solid(p, Shapes::Circle(QPointF(100, 118), 34), G::kCream, 3);
  p.setBrush(Color(G::kGreen));
  p.drawPath(Shapes::Leaf(QPointF(100, 140), -25, 42, 20, 0.1, 0.4));
  p.setBrush(Color(G::kGreenDark));
  p.drawPath(Shapes::Leaf(QPointF(100, 140), 30, 36, 16, -0.1, 0.4));
}

void Sprinkler(QPainter& p) {
  Ground(p, 130);
  Solid(p, Rect(60, 168, 80, 26, 10), G::kSteel, 4);
  Solid(p, Rect(92, 84, 16, 90, 6), G::kSilver, 3);
  Solid(p, Rect(40, 74, 120, 20, 10), G::kTeal, 4);
  Solid(p, Shapes::Circle(QPointF(100, 84), 16), G::kBlue, 3);
  p.setBrush(QColor(120, 200, 255, 200));
  for (int i = 0; i < 7; ++i) {
    // The seven drops are 54 degrees apart, from -162 to 162, on an ellipse 70 wide and 46 high to
    // either side of its centre.
    const double a = -M_PI * 0.9 + i * M_PI * 0.3;
    const QPointF c(100 + std::cos(a) * 70, 70 + std::sin(a) * 46);
    QPainterPath drop;
    drop.moveTo(c + QPointF(0, -9));
    drop.quadTo(c + QPointF(7, 2), c + QPointF(0, 6));
    drop.quadTo(c + QPointF(-7, 2), c + QPointF(0, -9));
    p.drawPath(drop);
  }
}

void Scarecrow(QPainter& p) {
  Ground(p, 100);
  // The pole and the crossbar come first, and the shirt then covers the place where they cross.
  Solid(p, Rect(94, 96, 12, 98, 4), G::kWoodDark);
  Solid(p, Rect(22, 100, 156, 12, 5), G::kWoodDark);
  QPainterPath shirt;
  shirt.moveTo(62, 96);
  shirt.lineTo(138, 96);
  shirt.lineTo(132, 164);
  shirt.lineTo(68, 164);
  shirt.closeSubpath();
  Solid(p, shirt, G::kRed, 4);
  p.setBrush(Color(G::kStraw));
  // The straw sits at the two ends of the crossbar, which spans 22 to 178, where the shirt does
  // not reach.
  for (const double x : {24.0, 166.0}) p.drawPath(Rect(x, 96, 12, 22, 4));
  Solid(p, Shapes::Circle(QPointF(100, 70), 28), G::kBurlap, 4);
  p.setBrush(Color(G::kInk));
  p.drawEllipse(QPointF(90, 66), 4, 4);
  p.drawEllipse(QPointF(110, 66), 4, 4);
  p.setPen(QPen(Color(G::kInk), 3, Qt::SolidLine, Qt::RoundCap));
  // Starting at 200 degrees and sweeping 140 takes the arc through the bottom of its ellipse,
  // which turns it into a smile.
  p.drawArc(QRectF(88, 68, 24, 16), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  QPainterPath hat;
  hat.moveTo(56, 50);
  hat.lineTo(144, 50);
  hat.lineTo(128, 42);
  hat.lineTo(118, 14);
  hat.lineTo(82, 14);
  hat.lineTo(72, 42);
  hat.closeSubpath();
  Solid(p, hat, G::kStraw, 4);
}

void Mailbox(QPainter& p) {
  Ground(p, 100);
  // The post begins at y 110, behind the box that ends at 118, so the joint is covered.
  Solid(p, Rect(92, 110, 16, 84, 4), G::kWoodDark);
  QPainterPath box;
  box.moveTo(40, 118);
  box.lineTo(40, 74);
  box.cubicTo(40, 38, 160, 38, 160, 74);
  box.lineTo(160, 118);
  box.closeSubpath();
  Solid(p, box, G::kBlue, 5);
  Solid(p, Rect(150, 50, 8, 44, 3), G::kRed, 3);
  Solid(p, Rect(150, 50, 30, 18, 4), G::kRed, 3);
  // Solid takes a packed colour value, so the darkened shade is converted back with rgba.
  Solid(p, Rect(56, 84, 60, 10, 5), Darker(Color(G::kBlue), 0.3).rgba(), 2);
  Solid(p, Rect(64, 60, 36, 22, 3), G::kPaper, 2);
  Shine(p, QRectF(52, 58, 14, 36));
}

void Gnome(QPainter& p) {
  Ground(p, 110);
  // The gnome is layered from the boots up to the hat. The face covers the beard's upper edge, and
  // the hat, painted last, covers the top of the head.
  Solid(p, Rect(66, 176, 28, 18, 8), G::kWoodDark);
  Solid(p, Rect(106, 176, 28, 18, 8), G::kWoodDark);
  QPainterPath coat;
  coat.moveTo(100, 92);
  coat.cubicTo(140, 100, 152, 150, 150, 180);
  coat.lineTo(50, 180);
  coat.cubicTo(48, 150, 60, 100, 100, 92);
  Solid(p, coat, G::kBlue, 5);
  Solid(p, Rect(54, 150, 92, 12, 4), G::kWoodDark, 3);
  Solid(p, Rect(92, 150, 16, 12, 3), G::kGold, 2);
  QPainterPath beard;
  beard.moveTo(72, 98);
  beard.cubicTo(70, 150, 100, 160, 100, 160);
  beard.cubicTo(100, 160, 130, 150, 128, 98);
  beard.closeSubpath();
  Solid(p, beard, G::kCream, 4);
  Solid(p, Shapes::Circle(QPointF(100, 96), 24), G::kSkin, 3);
  Solid(p, Shapes::Circle(QPointF(100, 104), 8), 0xFFF29B8A, 2);
  p.setBrush(Color(G::kInk));
  p.drawEllipse(QPointF(91, 92), 3.5, 3.5);
  p.drawEllipse(QPointF(109, 92), 3.5, 3.5);
  QPainterPath hat;
  hat.moveTo(70, 86);
  hat.cubicTo(80, 40, 110, 10, 132, 8);
  hat.cubicTo(122, 30, 128, 60, 130, 86);
  hat.closeSubpath();
  Solid(p, hat, G::kRed, 5);
}

using DrawFn = void (*)(QPainter&);
// The position in this table is the decoration's index, so the order must stay as it is. The
// entries must also number kCount: too many will not compile, and a missing one would leave a null
// pointer for Draw to call.
constexpr DrawFn kDraw[DecorationPainter::kCount] = {
    PocketWatch, WateringCan, Trophy,        PiggyBank, Shears,    Toolbox, Ladder, Book,
    CrystalBall, Metronome,   FertiliserBag, Sprinkler, Scarecrow, Mailbox, Gnome,
};

}  // namespace

void DecorationPainter::Draw(QPainter& p, int index) {
  // An index outside the table falls back to 0, the pocket watch, so the lookup below stays in
  // range.
  if (index < 0 || index >= kCount) index = 0;
  p.save();
  // Starting without a pen gives the drawings the state that Solid returns to, so plain fills have
  // no outline from the beginning.
  p.setPen(Qt::NoPen);
  kDraw[index](p);
  p.restore();
}

ArtRef DecorationPainter::Art(int index, double size) {
  // The index is corrected here as well so that the key matches the picture. An index of 99 gives
  // the key and the drawing of decoration 0.
  if (index < 0 || index >= kCount) index = 0;
  return {QStringLiteral("decoration/%1").arg(index), QSizeF(size, size), [index](QPainter& p, const QRectF& r) {
            // The drawings work in box units, and this scale brings them to the requested size. In
            // a 200-unit box, art of size 100 is drawn at half scale, and a rim of 4 becomes 2.
            p.scale(r.width() / kBox, r.height() / kBox);
            Draw(p, index);
          }};
}

}  // namespace verdelle
