// Leafy families: rosettes, ferns, cacti, succulents, vines, bonsai, palms.
#include <cmath>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantSketch.h"

namespace verdelle::PlantFamilies {

using namespace Shapes;
using Palette::Darker;
using Palette::Lighter;

namespace {

// Mixes in the leaf colour, so recolouring the leaves also changes the jitter, while stage and
// growth leave the seed alone. Unsigned arithmetic lets the products wrap harmlessly.
unsigned Seed(const PlantFrame& f) {
  return 7919u * (static_cast<unsigned>(f.recipe.family) + 1) + 104729u * static_cast<unsigned>(f.recipe.variant + 3) +
         (f.recipe.leafColor & 0xFFFFFFu);
}

// Turns a direction into the angle the shape helpers take: degrees with 0 pointing up and positive
// to the right, y growing downwards. (0, -1) gives 0, (1, 0) gives 90 and (0, 1) gives 180.
double AngleOf(QPointF d) { return std::atan2(d.x(), -d.y()) * 180.0 / 3.14159265358979; }

// A frond: a thin spine with leaflets on both sides, tapering to the tip.
void Frond(PlantSketch& s, const PlantFrame& f, QPointF base, QPointF control, QPointF tip, double leaflet,
           double roundness, int pairs, double droop, bool front, double shade) {
  QPainterPath path;
  // Spine and leaflets overlap inside one path. Under the default odd-even rule the overlaps would
  // become holes; winding fill keeps them solid.
  path.setFillRule(Qt::WindingFill);
  path.addPath(Stem(base, control, tip, leaflet * 0.16, leaflet * 0.05));
  for (int i = 1; i <= pairs; ++i) {
    // Keeps the first stretch of the spine bare and stops short of the tip, which gets its own
    // leaflet below. Five pairs sit from t = 0.292 to 0.98.
    const double t = 0.12 + 0.86 * i / pairs;
    const QPointF p = Quad(base, control, tip, t);
    // This is the derivative of the quadratic curve at t, that is, the direction the spine runs
    // there. Leaflets are set against it so that they follow the frond as it bends.
    const QPointF d = 2 * (1 - t) * (control - base) + 2 * t * (tip - control);
    const double a = AngleOf(d);
    const double len = leaflet * (1.0 - 0.65 * t);
    // Leaflets stand 62 degrees off the spine, and droop opens that further: Palm passes 18, which
    // makes 80. Roundness widens them from 0.32 to 0.72 of their length.
    path.addPath(Leaf(p, a - 62 - droop, len, len * (0.32 + 0.4 * roundness), 0.1, roundness));
    path.addPath(Leaf(p, a + 62 + droop, len, len * (0.32 + 0.4 * roundness), -0.1, roundness));
  }
  path.addPath(Leaf(tip, AngleOf(tip - control), leaflet * 0.4, leaflet * 0.2, 0, roundness));
  // simplified() merges spine and leaflets into one outline, so no inner edges remain where they
  // cross and the whole frond is a single part.
  PlantPart& part =
      s.Add(path.simplified(), Darker(f.leaf, shade * 0.3), Darker(f.leaf2, shade * 0.3), base, tip, front);
  part.lines = Stem(base, control, tip, 1.2, 0.6);
  part.lineColor = Darker(f.leaf2, 0.25);
}

}  // namespace

// Variant 1 draws banded upright leaves and returns. The others share a two-pass fan: variant 2
// with fewer, broader leaves spread wider, variant 0 with narrow ones and a flower spike at stage
// 5.
void Rosette(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  if (v == 1) {  // upright sword leaves with pale bands
    const int n = Count(f, 2, 7);
    for (int i = 0; i < n; ++i) {
      const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
      const double a = (t - 0.5) * 42 + j.Next() * 4;
      // Before jitter the middle leaf reaches the full H and the outermost 0.62 + 0.38 * 0.2 =
      // 0.696 H.
      const double len = H * (0.62 + 0.38 * (1 - std::fabs(t - 0.5) * 1.6)) * (0.9 + 0.1 * j.Next());
      PlantPart& leaf =
          s.AddLeaf(f, f.soil + QPointF((t - 0.5) * 30, 0), a, len, H * 0.17, a / 300, 0.25, false, i % 2 ? 0.25 : 0);
      QPainterPath bands;
      // Bands begin a fifth of the way up and follow every 14 percent of the length. Each starts
      // 0.05 H left of the leaf's axis and runs 0.1 H across, so it is roughly centred and stays
      // narrower than the 0.17 H leaf. They replace the lines AddLeaf set.
      for (double b = 0.2; b < 0.9; b += 0.14)
        bands.addPath(Blade(Ahead(f.soil + QPointF((t - 0.5) * 30, 0), a, len * b) + QPointF(-H * 0.05, 0), a + 90,
                            H * 0.1, 2.2, 0.15));
      leaf.lines = bands;
      leaf.lineColor = Lighter(QColor::fromRgba(f.recipe.accentColor), 0.2);
    }
    return;
  }
  const bool agave = v == 2;
  const int n = Count(f, 3, agave ? 8 : 10);
  // Pass 0 adds the outer, shaded leaves and pass 1 the inner ones, so the upright leaves come
  // later and lie over the spread ones. With n = 5, t = 0 and 1 are outer, while 0.25, 0.5 and
  // 0.75 are inner because the test is strict.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
      const bool outer = std::fabs(t - 0.5) > 0.25;
      if ((pass == 0) != outer) continue;
      const double a = (t - 0.5) * (agave ? 150 : 124) + j.Next() * 5;
      // The cosine shortens leaves that lean over: an upright one keeps its full length, one at 75
      // degrees about 0.81 of it.
      const double len =
          H * (agave ? 0.62 : 0.78) * (0.75 + 0.25 * std::cos(a * 3.14159 / 180)) * (0.92 + 0.08 * j.Next());
      s.AddLeaf(f, f.soil, a, len, H * (agave ? 0.24 : 0.15), a / 500, agave ? 0.1 : 0.05, false, outer ? 0.3 : 0);
    }
  }
  if (f.stage >= 5 && !agave) {  // a flower spike
    const QPointF top = f.soil + QPointF(8, -H * 1.15);
    s.AddStem(f, f.soil, f.soil + QPointF(10, -H * 0.6), top, 5, 3, f.leaf2, false);
    for (int i = 0; i < 6; ++i) {
      // Buds sit on the top part of the spike, from t = 0.72 to 0.97, on the same curve as its
      // stem. At 150 degrees to either side they point down and outwards.
      const QPointF p = Quad(f.soil, f.soil + QPointF(10, -H * 0.6), top, 0.72 + 0.05 * i);
      PlantPart& bud = s.Add(Leaf(p, i % 2 ? 150 : -150, 14, 7, 0, 0.6), Lighter(f.accent, 0.2), f.accent, p,
                             p + QPointF(0, 12), true);
      bud.edge = false;
    }
  }
}

// Uses the same outer-then-inner passes as Rosette, but lets the fronds arch and sink under their
// own weight. Variant 2 has plain strap leaves, variant 1 round leaflets and variant 0 slim ones.
void Fern(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  const int n = Count(f, 4, 10);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
      const bool outer = std::fabs(t - 0.5) > 0.3;
      if ((pass == 0) != outer) continue;
      const double a = (t - 0.5) * 160 + j.Next() * 6;
      const double len = H * (0.85 + 0.15 * j.Next()) * (outer ? 1.05 : 0.95);
      const QPointF tipUp = Ahead(f.soil, a, len);
      // The tip drops more steeply the further a frond leans: nothing when upright, about 0.25 len
      // at 40 degrees and 0.75 len at 80. The control point is not lowered, which is what makes
      // the frond arch.
      const double fall = std::pow(std::fabs(a) / 80, 1.6) * len * 0.75;
      const QPointF tip = tipUp + QPointF(0, fall);
      const QPointF control = Ahead(f.soil, a * 0.55, len * 0.7);
      if (v == 2) {  // broad undivided fronds
        // y grows downwards, so this test is true when the tip ends near or below the soil line.
        // Such a leaf goes to the front so that it can hang over what is there; the others stay
        // behind.
        s.AddLeaf(f, f.soil, a * 0.8, len * 0.9, H * 0.2, a / 400, 0.35, tip.y() > f.soil.y() - 6, outer ? 0.25 : 0);
        continue;
      }
      Frond(s, f, f.soil, control, tip, H * (v == 1 ? 0.26 : 0.3), v == 1 ? 0.95 : 0.15, Count(f, 5, 12), 0,
            tip.y() > f.soil.y() - 8, outer ? 0.25 : 0);
    }
  }
}

// Sets up shared helpers for ribs, spines and bodies, then draws one of three forms: a barrel
// cluster, stacked paddles, or a column with arms. The first two return early.
void Cactus(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  const QColor spine = Palette::Color(Palette::kSpine);
  // Draws count - 1 lines up the body. They start evenly spaced at the bottom, bow outwards and
  // draw in at the top to 45 percent of their distance from the centre, which makes the body look
  // round.
  auto ribs = [&](PlantPart& p, QRectF body, int count) {
    QPainterPath lines;
    for (int i = 1; i < count; ++i) {
      const double x = body.left() + body.width() * i / count;
      const double bow = (x - body.center().x()) * 0.25;
      lines.moveTo(x, body.bottom());
      lines.quadTo(x + bow, body.center().y(), body.center().x() + (x - body.center().x()) * 0.45,
                   body.top() + body.width() * 0.12);
    }
    p.lines = lines;
    p.lineColor = Darker(f.leaf2, 0.15);
    // The floor of 1.5 holds for bodies narrower than about 43 units, so that the ribs of small
    // plants do not fade out.
    p.lineWidth = std::max(1.5, body.width() * 0.035);
  };
  auto spines = [&](QRectF body, int rows) {
    QPainterPath dots;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < 3; ++c) {
        // Three columns at 25, 50 and 75 percent of the width, with odd rows shifted by a tenth to
        // stagger them. Four rows lie at 15, 35, 55 and 75 percent of the height.
        const QPointF p(body.left() + body.width() * (0.25 + 0.25 * c) + (r % 2) * body.width() * 0.1,
                        body.top() + body.height() * (0.15 + 0.8 * r / std::max(1, rows)));
        dots.addPath(Blade(p, -35, body.width() * 0.14, 1.6, 0));
        dots.addPath(Blade(p, 35, body.width() * 0.14, 1.6, 0));
      }
    PlantPart& d = s.Add(dots, spine, spine, body.bottomLeft(), body.topLeft(), true);
    d.edge = false;
  };
  // The return type has to be spelled out: a plain auto lambda would return a copy, and the ribs
  // set on it later would never reach the sketch.
  auto column = [&](QRectF body, bool front) -> PlantPart& {
    PlantPart& p =
        s.Add(RoundedRect(body, body.width() / 2), f.leaf, f.leaf2, body.bottomRight(), body.topLeft(), front);
    p.gloss = RoundedRect(QRectF(body.left() + body.width() * 0.18, body.top() + body.width() * 0.2,
                                 body.width() * 0.16, body.height() * 0.6),
                          body.width() * 0.08);
    return p;
  };
  if (v == 1) {  // round barrels in a cluster
    const double r = H * 0.36;
    // No pups before stage 3, one on the left at stages 3 and 4, and a second on the right from
    // stage 5. They are added before the main barrel, which then overlaps them.
    const int pups = f.stage >= 3 ? (f.stage >= 5 ? 2 : 1) : 0;
    for (int i = 0; i < pups; ++i) {
      const double pr = r * 0.55;
      const QPointF c = f.soil + QPointF((i == 0 ? -1 : 1) * r * 0.95, -pr * 0.8);
      PlantPart& p = s.Add(Circle(c, pr), f.leaf, Darker(f.leaf2, 0.1), c + QPointF(pr, pr), c - QPointF(pr, pr));
      ribs(p, QRectF(c.x() - pr, c.y() - pr, 2 * pr, 2 * pr), 4);
    }
    const QPointF c = f.soil + QPointF(0, -r * 0.95);
    // The part is created empty to fix its colours and gradient ends, then given an ellipse 2
    // percent taller than it is wide.
    PlantPart& p = s.Add(QPainterPath(), f.leaf, f.leaf2, c + QPointF(r, r), c - QPointF(r, r));
    QPainterPath ball;
    ball.addEllipse(c, r, r * 1.02);
    p.path = ball;
    p.gloss = Circle(c + QPointF(-r * 0.4, -r * 0.45), r * 0.2);
    ribs(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 5);
    spines(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.5), 3);
    if (f.stage >= 5)
      s.AddBlossom(c + QPointF(0, -r * 0.9), r * 0.42, 7, f.accent, Palette::Color(Palette::kBlossomHeart), 1, 0);
    return;
  }
  if (v == 2) {  // flat paddles stacked on each other
    // Adds one pad with its dots and returns a point at 90 percent of its length. Pads placed from
    // that point overlap the one below instead of just touching it.
    auto paddle = [&](QPointF base, double angle, double len, bool front) {
      PlantPart& p = s.AddLeaf(f, base, angle, len, len * 0.72, 0, 1.0, front, 0);
      p.lines = QPainterPath();
      QPainterPath dots;
      // Seven dots climb from 25 to 85 percent of the pad, cycling through -18, 0 and 18 degrees
      // so they do not form a line.
      for (int k = 0; k < 7; ++k)
        dots.addPath(Circle(Ahead(base, angle + (k % 3 - 1) * 18, len * (0.25 + 0.1 * k)), 1.8));
      PlantPart& d = s.Add(dots, f.accent, f.accent, base, base, true);
      d.edge = false;
      return Ahead(base, angle, len * 0.9);
    };
    // The first pad must be drawn first, since its returned point, 0.495 H above the soil, is
    // where the side pads and the blossom attach.
    const QPointF top = paddle(f.soil, 0, H * 0.55, false);
    if (f.stage >= 2) paddle(top + QPointF(-H * 0.05, H * 0.05), -38, H * 0.42, false);
    if (f.stage >= 3) paddle(top + QPointF(H * 0.05, H * 0.08), 40, H * 0.4, false);
    if (f.stage >= 5)
      s.AddBlossom(top + QPointF(0, -H * 0.02), H * 0.12, 6, f.accent, Palette::Color(Palette::kBlossomHeart), 1, 8);
    return;
  }
  // Small plants keep a trunk 14 units wide; the proportional width takes over once H passes about
  // 47.
  const double w = std::max(14.0, H * 0.3);
  // The body runs 6 units below the soil point, so the rounded foot is sunk and the trunk does not
  // appear to stand on a tip.
  const QRectF body(f.soil.x() - w / 2, f.soil.y() - H, w, H + 6);
  // Arms are thick rounded strokes: out from the trunk, then up.
  auto arm = [&](double side, double fromY, double out, double up, double aw) {
    const double x0 = body.center().x(), x1 = x0 + side * out;
    QPainterPath spine(QPointF(x0, fromY));
    // The straight run stops 0.6 aw short of the elbow, and the curve below covers that distance
    // both sideways and upwards. Multiplying by side mirrors it for the left arm.
    spine.lineTo(x1 - side * aw * 0.6, fromY);
    spine.quadTo(QPointF(x1, fromY), QPointF(x1, fromY - aw * 0.6));
    spine.lineTo(x1, fromY - up);
    QPainterPathStroker stroker;
    stroker.setWidth(aw);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QRectF armBox(x1 - aw / 2, fromY - up - aw / 2, aw, up + aw);
    // The stroked centre line becomes a filled outline, simplified so that the bend does not
    // overlap itself. The gradient uses armBox, the upright section, rather than the whole arm.
    PlantPart& a =
        s.Add(stroker.createStroke(spine).simplified(), f.leaf, f.leaf2, armBox.bottomRight(), armBox.topLeft());
    a.gloss = RoundedRect(QRectF(x1 - aw * 0.32, fromY - up, aw * 0.16, up * 0.7), aw * 0.08);
  };
  // Arms are added before the trunk, which then covers their inner ends. The left one leaves at
  // 0.38 H above the soil and its centre line rises to 0.70 H; the right one, a stage later, goes
  // from 0.55 H to 0.85 H.
  if (f.stage >= 3) arm(-1, body.top() + H * 0.62, w * 1.05, H * 0.32, w * 0.6);
  if (f.stage >= 4) arm(1, body.top() + H * 0.45, w * 1.0, H * 0.3, w * 0.56);
  PlantPart& main = column(body, false);
  ribs(main, body, 4);
  // The box is cut by 8 at the bottom, which ends it 2 units above the soil, so no spines fall on
  // the sunken foot. Rows increase with the stage, never below two.
  spines(body.adjusted(0, 0, 0, -8), std::max(2, f.stage + 1));
  (void)j;
  if (f.stage >= 5)
    s.AddBlossom(QPointF(body.center().x(), body.top() + 2), w * 0.45, 8, f.accent,
                 Palette::Color(Palette::kBlossomHeart), 1, 0);
}

// Odd variants make a branching tree with leaves clustered at the branch ends. Even ones make a
// ground rosette, with a flower stalk at stage 5.
void Succulent(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  if (f.recipe.variant % 2 == 1) {  // a little tree with plump oval leaves
    const QColor trunk = Palette::Mix(Palette::Color(Palette::kSucculentStem), f.leaf2, 0.25);
    const QPointF fork = f.soil + QPointF(0, -H * 0.45);
    s.AddStem(f, f.soil, f.soil + QPointF(-4, -H * 0.25), fork, H * 0.14, H * 0.1, trunk);
    const int branches = Count(f, 1, 4);
    for (int b = 0; b < branches; ++b) {
      // A lone branch goes straight up, which also avoids dividing by zero. Four branches stand at
      // -50, about -17, 17 and 50 degrees.
      const double a = branches == 1 ? 0 : -50 + 100.0 * b / (branches - 1);
      const QPointF end = Ahead(fork, a, H * 0.42);
      s.AddStem(f, fork, Ahead(fork, a * 0.5, H * 0.25), end, H * 0.08, H * 0.05, trunk);
      const QPointF mid = Ahead(fork, a * 0.7, H * 0.24);
      s.AddLeaf(f, mid, a - 70, H * 0.2, H * 0.15, 0, 1.0, false, 0.25);
      s.AddLeaf(f, mid, a + 70, H * 0.2, H * 0.15, 0, 1.0, false, 0.25);
      for (int k = 0; k < 5; ++k) {
        // The five leaves fan out 72 degrees to either side of the branch's own direction, so
        // outer clusters tilt with their branch.
        const double la = a + (k - 2) * 36 + j.Next() * 8;
        s.AddLeaf(f, end, la, H * 0.27, H * 0.2, 0, 1.0, false, k % 2 ? 0.2 : 0);
      }
    }
    return;
  }
  // A rosette of fat leaves seen from the side, rows from the back forwards.
  struct Row {
    int count;
    // spread is the full fan angle in degrees and shade is passed on to AddLeaf; length and width
    // are fractions of H.
    double spread, length, width, shade;
  };
  // Rows must stay in this order, back to front: later rows have fewer, shorter and lighter leaves
  // and a narrower fan. The first leans up to 75 degrees either way before jitter, the last up to
  // 25.
  const Row rows[] = {{Count(f, 3, 7), 150, 0.62, 0.36, 0.35},
                      {Count(f, 2, 5), 100, 0.58, 0.36, 0.15},
                      {Count(f, 1, 3), 50, 0.5, 0.34, 0.0}};
  for (const Row& r : rows) {
    for (int i = 0; i < r.count; ++i) {
      const double t = r.count == 1 ? 0.5 : static_cast<double>(i) / (r.count - 1);
      const double a = (t - 0.5) * r.spread + j.Next() * 4;
      PlantPart& leaf = s.AddLeaf(f, f.soil + QPointF(0, -2), a, H * r.length, H * r.width, 0, 1.0, false, r.shade);
      leaf.lines = QPainterPath();
      // addPath keeps whatever gloss AddLeaf made and adds a small spot near the tip, at 92
      // percent of the length.
      leaf.gloss.addPath(Circle(Ahead(f.soil, a, H * r.length * 0.92), H * 0.025));
    }
  }
  if (f.stage >= 5) {
    const QPointF top = f.soil + QPointF(-H * 0.3, -H * 1.05);
    s.AddStem(f, f.soil, f.soil + QPointF(-H * 0.05, -H * 0.7), top, 4, 2.5, f.leaf2);
    for (int i = 0; i < 4; ++i) s.AddFruit(top + QPointF(i * 5 - 8, i * 9 - 4), 5, f.accent);
  }
}

namespace {

// A leaf of a vine: heart (variant 0), pearl (1) or ivy (2).
void VineLeaf(PlantSketch& s, const PlantFrame& f, QPointF p, double angle, double size, int v, bool front) {
  // Pearls are round, so the angle is ignored here; the caller shifts them sideways instead.
  if (v == 1) {
    s.AddFruit(p, size * 0.34, Lighter(f.leaf, 0.1), front);
  } else if (v == 2) {
    s.AddLeaf(f, p, angle, size, size * 0.85, 0, 0.45, front, 0);
  } else {
    PlantPart& leaf = s.Add(HeartLeaf(p, angle, size), f.leaf, f.leaf2, p, Ahead(p, angle, size), front);
    leaf.gloss = Circle(Ahead(p, angle, size * 0.6), size * 0.12);
    if (f.stage >= 4) {
      leaf.lines = LeafMidrib(p, angle, size * 0.7);
      leaf.lineColor = Lighter(f.accent, 0.3);
    }
  }
}

// What a climbing vine bears: round fruit, long fruit, a bunch, a pod, or blossoms from variant 10 on.
void VineCrop(PlantSketch& s, const PlantFrame& f, QPointF at, double size, double side) {
  // Crops are called for from stage 4, where the colour is still mixed with leaf colour; after
  // that it is the plain accent.
  const QColor c = f.stage == 4 ? Palette::Mix(f.accent, f.leaf, 0.4) : f.accent;
  // This has to be tested before the modulo below, or variant 10 would be taken for a bunch (10 %
  // 4 = 2).
  if (f.recipe.variant >= 10) {
    s.AddBlossom(at, size * 0.75, 5, f.accent, Palette::Color(Palette::kPaleHeart), f.stage >= 5 ? 1.0 : 0.6,
                 side * 20);
    return;
  }
  // Leaf shape goes by variant % 3 and crop by variant % 4, so the two combine freely: variant 5
  // has ivy leaves and long fruit.
  switch (f.recipe.variant % 4) {
    case 1: {
      // Adding 180 turns the leaf shape to hang downwards, tilted slightly by side. Its colours
      // are then replaced by the crop's, and its lines are cleared so that it does not look like a
      // leaf.
      PlantPart& p = s.AddLeaf(f, at, side * 8 + 180, size * 1.5, size * 0.7, 0, 1.0, true);
      p.light = Lighter(c, 0.15);
      p.dark = Darker(c, 0.15);
      p.lines = QPainterPath();
      break;
    }
    case 2:
      // k / 3 is a whole-number row: three berries on top and three below, shifted by 0.16 size.
      // The last one drops another 0.3 size, so the bunch ends in a point.
      for (int k = 0; k < 6; ++k)
        s.AddFruit(at + QPointF((k % 3 - 1) * size * 0.32 + (k / 3) * size * 0.16,
                                (k / 3) * size * 0.3 + (k == 5) * size * 0.3),
                   size * 0.2, c);
      break;
    case 3: {
      PlantPart& p = s.AddLeaf(f, at, side * 30 + 180, size * 1.3, size * 0.45, side * 0.15, 0.6, true);
      p.light = Lighter(c, 0.2);
      p.dark = c;
      break;
    }
    default: s.AddFruit(at, size * 0.45, c); break;
  }
}

}  // namespace

// Without hanging, the plant winds up a stake and may bear crops; otherwise its stems run outwards
// and trail down. VineLeaf draws the leaves of the climbing and trailing stems.
void Vine(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  if (!f.hanging) {
    // A climber on a bamboo stake, winding upwards.
    const double top = f.soil.y() - H;
    const QRectF stake(f.soil.x() - 3, top - 6, 6, H + 10);
    PlantPart& st = s.Add(RoundedRect(stake, 3), Palette::Color(Palette::kStake), Palette::Color(Palette::kStakeShade),
                          stake.bottomLeft(), stake.topLeft());
    st.edge = false;
    const int turns = 2 + f.stage;
    QPointF prev = f.soil;
    for (int k = 1; k <= turns * 4; ++k) {
      const double t = static_cast<double>(k) / (turns * 4);
      // A turn here is half a wave, made of four steps. At stage 4 there are 6 turns, so 24 short
      // segments swing through three full waves, up to 0.14 H to either side of the stake.
      const QPointF p(f.soil.x() + std::sin(t * turns * 3.14159) * H * 0.14, f.soil.y() - H * t);
      // The control point is the midpoint, so the segment is straight. Starting at prev joins it
      // to the one before, which is why prev is moved on right after.
      PlantPart& stem = s.Add(Stem(prev, (prev + p) / 2, p, 3, 3), f.leaf2, f.leaf2, prev, p);
      stem.edge = false;
      prev = p;
      if (k % 2 == 0) {
        const double side = (k / 2) % 2 ? 1 : -1;
        VineLeaf(s, f, p, side * 65, H * 0.2 + 7, v, false);
      }
    }
    if (f.stage >= 4) {
      const int crops = f.stage == 4 ? 2 : 4;
      for (int k = 0; k < crops; ++k) {
        const double side = k % 2 ? 1 : -1;
        // Crops climb on alternate sides, at 0.25 and 0.525 H for stage 4. The four of later
        // stages stand at 0.25, 0.39, 0.525 and 0.66 H.
        VineCrop(s, f, QPointF(f.soil.x() + side * H * 0.22, f.soil.y() - H * (0.25 + 0.55 * k / crops)), H * 0.13 + 5,
                 side);
      }
    }
    return;
  }
  const int stems = Count(f, 2, 6);
  // A few leaves standing up from the soil behind the trailing stems.
  for (int i = 0; i < Count(f, 2, 4); ++i) {
    const double a = -50 + 100.0 * i / std::max(1, Count(f, 2, 4) - 1);
    if (v == 1) {
      s.AddFruit(Ahead(f.soil, a, H * 0.2), H * 0.06, f.leaf, false);
    } else {
      s.AddLeaf(f, f.soil, a, H * 0.4, H * 0.32, 0, v == 2 ? 0.45 : 0.8, false, 0.25);
    }
  }
  const double trail = (f.trail + H * 0.35) * f.growth;
  for (int k = 0; k < stems; ++k) {
    // Stems come in left and right pairs, and k / 2 is the pair's number. Six stems reach out to
    // 0.55, 0.70 and 0.85 of the full width on each side.
    const double side = (k % 2 == 0 ? -1 : 1) * (0.55 + 0.45 * (k / 2) / std::max(1.0, stems / 2.0));
    const QPointF over = f.soil + QPointF(side * 58, 8);
    // Pairs further out hang shorter, at 1.0, 0.88 and 0.76 of trail, so the lengths are
    // staggered.
    const QPointF end = over + QPointF(side * 12 + j.Next() * 10, trail * (0.6 + 0.4 * (1 - (k / 2) * 0.3)));
    const QPointF c1 = f.soil + QPointF(side * 30, -H * 0.2);
    PlantPart& stem = s.Add(Stem(f.soil, c1, over, 3, 2.5), f.leaf2, f.leaf2, f.soil, over, true);
    stem.edge = false;
    const QPointF c2 = over + QPointF(side * 14, trail * 0.3);
    // The second piece starts where the first ends, at over. Leaves are placed on this hanging
    // piece alone, so its three points are reused in the loop below.
    PlantPart& hang = s.Add(Stem(over, c2, end, 2.5, 1.5), f.leaf2, f.leaf2, over, end, true);
    hang.edge = false;
    // Whole-number division: stage 3 gives 4 + 4 = 8 leaves and stage 5 gives 4 + 7 = 11.
    const int leaves = 4 + f.stage * 3 / 2;
    for (int i = 1; i <= leaves; ++i) {
      const double t = static_cast<double>(i) / leaves;
      const QPointF p = Quad(over, c2, end, t);
      const double size = H * (0.26 - 0.08 * t) + 7;
      VineLeaf(s, f, v == 1 ? p + QPointF(i % 2 ? 4 : -4, 0) : p, i % 2 ? -120 : 120, size, v, true);
    }
  }
}

// Two tapering stems form an S-shaped trunk, then the foliage pads join one by one as the stage
// rises. At stage 5 the pads are dotted with blossoms.
void Bonsai(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const QColor bark = Palette::Color(Palette::kBark);
  const QPointF mid = f.soil + QPointF(-H * 0.18, -H * 0.42);
  const QPointF top = f.soil + QPointF(H * 0.08, -H * 0.78);
  s.AddStem(f, f.soil, f.soil + QPointF(H * 0.2, -H * 0.2), mid, H * 0.16, H * 0.11, bark);
  s.AddStem(f, mid, mid + QPointF(-H * 0.15, -H * 0.25), top, H * 0.11, H * 0.06, bark);
  struct Pad {
    QPointF at;
    double w, h;
    // The first stage at which the pad appears. It also varies the cloud seeds, so two pads with
    // the same number would get the same outline seed.
    int stage;
  };
  const Pad pads[] = {{top + QPointF(0, -H * 0.05), 0.62, 0.3, 1},
                      {mid + QPointF(-H * 0.3, -H * 0.05), 0.5, 0.24, 2},
                      {mid + QPointF(H * 0.3, -H * 0.18), 0.48, 0.22, 3},
                      {top + QPointF(-H * 0.32, H * 0.05), 0.36, 0.18, 4}};
  for (const Pad& pad : pads) {
    if (f.stage < pad.stage) continue;
    // The crown pad shares top's x exactly, as its offset there is 0, and needs no branch. Giving
    // it a sideways offset would make this test add one.
    if (pad.at.x() != top.x())
      s.AddStem(f, Quad(f.soil, mid, top, 0.6), pad.at + QPointF(0, -H * 0.02), pad.at, H * 0.05, H * 0.03, bark);
    PlantPart& p = s.Add(Cloud(pad.at, H * pad.w, H * pad.h, 7, static_cast<unsigned>(pad.stage) + Seed(f)), f.leaf,
                         f.leaf2, pad.at + QPointF(0, H * pad.h / 2), pad.at - QPointF(0, H * pad.h / 2));
    p.gloss = Cloud(pad.at + QPointF(-H * pad.w * 0.08, -H * pad.h * 0.22), H * pad.w * 0.55, H * pad.h * 0.35, 4,
                    static_cast<unsigned>(pad.stage) * 3);
    if (f.stage >= 5) {
      QPainterPath dots;
      for (int k = 0; k < 6; ++k)
        dots.addPath(Circle(pad.at + QPointF(j.Next() * H * pad.w * 0.4, j.Next() * H * pad.h * 0.35), H * 0.022 + 1));
      PlantPart& d = s.Add(dots, Lighter(f.accent, 0.25), f.accent, pad.at, pad.at, true);
      d.edge = false;
    }
  }
}

// Variant 1 draws jointed stalks and returns. The others raise a crown on one or more stems and
// fan leaves from it: feathered fronds for variant 0, plain narrow blades on a thick trunk for
// variant 2.
void Palm(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  if (v == 1) {  // segmented stalks with a few leaves at the top
    const int stalks = Count(f, 1, 3);
    for (int i = 0; i < stalks; ++i) {
      const double x = (i - (stalks - 1) / 2.0) * 16;
      const double h = H * (1.0 - 0.22 * i);
      const QRectF r(f.soil.x() + x - 6, f.soil.y() - h, 12, h + 4);
      PlantPart& stalk = s.Add(RoundedRect(r, 5), Lighter(f.leaf, 0.15), f.leaf2, r.bottomLeft(), r.topRight());
      QPainterPath joints;
      // Joints start 30 percent of h above the foot and repeat every 28 percent, stopping short of
      // the rounded top. With h = 100 there are three, at 30, 58 and 86 above the foot.
      for (double y = r.bottom() - h * 0.3; y > r.top() + 6; y -= h * 0.28)
        joints.addRect(QRectF(r.left(), y, r.width(), 2.5));
      stalk.lines = joints;
      stalk.lineColor = Darker(f.leaf2, 0.2);
      for (int k = 0; k < 2 + f.stage / 2; ++k)
        s.AddLeaf(f, QPointF(r.center().x(), r.top() + 6), (k % 2 ? 1 : -1) * (30 + 18 * k), H * 0.3, H * 0.09,
                  (k % 2 ? 1 : -1) * 0.15, 0.1, false, 0.1 * k);
    }
    return;
  }
  const QColor trunk = v == 2 ? Palette::Color(Palette::kPalmTrunk) : Darker(f.leaf2, 0.1);
  const int stems = v == 2 ? Count(f, 1, 2) : Count(f, 1, 3);
  for (int i = 0; i < stems; ++i) {
    const double lean = (i - (stems - 1) / 2.0) * 14;
    const QPointF crown = f.soil + QPointF(lean * 1.4, -H * (0.62 - 0.1 * i));
    s.AddStem(f, f.soil, f.soil + QPointF(lean * 0.3, -H * 0.3), crown, v == 2 ? H * 0.11 : 5, v == 2 ? H * 0.08 : 3,
              trunk);
    const int fronds = v == 2 ? Count(f, 5, 11) : Count(f, 3, 6);
    for (int k = 0; k < fronds; ++k) {
      // Spreads the fronds from -80 to 80 degrees before jitter. The max avoids dividing by zero
      // when there is a single frond.
      const double a = -80 + 160.0 * k / std::max(1, fronds - 1) + j.Next() * 6;
      if (v == 2) {
        s.AddLeaf(f, crown, a * 0.95, H * 0.48, H * 0.11, a / 600, 0.05, false, k % 2 ? 0.2 : 0);
        continue;
      }
      const double len = H * 0.55;
      // The same sagging as in Fern, with a gentler curve: a frond at 80 degrees has its tip
      // lowered by 0.6 len, an upright one not at all.
      const QPointF tip = Ahead(crown, a, len) + QPointF(0, std::pow(std::fabs(a) / 80, 1.5) * len * 0.6);
      Frond(s, f, crown, Ahead(crown, a * 0.6, len * 0.6), tip, H * 0.2, 0.0, Count(f, 4, 9), 18, false,
            k % 2 ? 0.2 : 0);
    }
  }
}

}  // namespace verdelle::PlantFamilies
