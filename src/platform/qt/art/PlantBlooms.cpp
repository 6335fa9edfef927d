// Families with big leaves, blades, fruit, crops and blossoms.
#include <cmath>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantSketch.h"

namespace verdelle::PlantFamilies {

using namespace Shapes;
using Palette::Darker;
using Palette::Lighter;

namespace {

// The seed comes from the recipe alone, not from stage or growth, so a plant keeps its seed as it
// grows. Changing the accent colour does change it, and with it the jittered shape. The mask drops
// the alpha byte. With family value 0, variant 0 and a black accent it is 6271 + 3571 * 5 = 24126.
unsigned Seed(const PlantFrame& f) {
  return 6271u * (static_cast<unsigned>(f.recipe.family) + 1) + 3571u * static_cast<unsigned>(f.recipe.variant + 5) +
         (f.recipe.accentColor & 0xFFFFFFu);
}

// How open the blossoms are at this stage: buds at 3, opening at 4, full at 5.
double Openness(const PlantFrame& f) { return f.stage >= 5 ? 1.0 : f.stage == 4 ? 0.65 : f.stage == 3 ? 0.25 : 0; }

// Draws a closed blossom as a single plump leaf shape in a mix of accent and leaf colour. Flower
// and Sunflower call it while Openness is above 0 but below 0.5, which means stage 3.
void Bud(PlantSketch& s, const PlantFrame& f, QPointF at, double size, double angle) {
  PlantPart& b = s.Add(Leaf(at, angle, size, size * 0.7, 0, 0.8), Lighter(f.accent, 0.2),
                       Palette::Mix(f.accent, f.leaf2, 0.35), at, Ahead(at, angle, size), true);
  b.edge = false;
}

}  // namespace

// Fans n stems out from the soil and puts a big leaf on the end of each. Variant 1 gets wide
// leaves that split from stage 3 on, variant 2 longer ones, and variant 0 adds a flower at stage
// 5.
void Broadleaf(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  const int n = Count(f, 2, 7);
  for (int i = 0; i < n; ++i) {
    // t runs from 0 at the left to 1 at the right. A lone leaf takes 0.5, which stands it in the
    // middle and avoids dividing by zero.
    const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
    const double a = (t - 0.5) * 120 + j.Next() * 8;
    // Stems are longest in the middle of the fan: before jitter 0.7 H at t = 0.5, falling to 0.35
    // + 0.35 * 0.25 = 0.4375 H at either end.
    const double stemLen = H * (0.35 + 0.35 * (1 - std::fabs(t - 0.5) * 1.5)) * (0.9 + 0.1 * j.Next());
    const QPointF end = Ahead(f.soil, a * 0.75, stemLen);
    s.AddStem(f, f.soil, Ahead(f.soil, a * 0.3, stemLen * 0.6), end, 4.5, 3, f.leaf2);
    const double len = H * (v == 2 ? 0.5 : 0.46);
    const double width = len * (v == 1 ? 0.95 : v == 2 ? 0.7 : 0.62);
    PlantPart& leaf = s.AddLeaf(f, end, a * 1.1, len, width, a / 400, v == 2 ? 0.85 : 0.5, false,
                                std::fabs(t - 0.5) > 0.3 ? 0.25 : 0);
    if (v == 1 && f.stage >= 3) {  // the split leaves of a cheese plant
      // Three pairs of thin blades start near the midline at 30, 50 and 70 percent of the leaf's
      // length and point outwards at right angles. Subtracting them cuts real gaps, so whatever
      // lies behind shows through.
      QPainterPath cuts;
      for (int k = 0; k < 3; ++k)
        for (int sd = -1; sd <= 1; sd += 2)
          cuts.addPath(Blade(Ahead(end, a * 1.1, len * (0.3 + 0.2 * k)) + QPointF(sd * width * 0.05, 0),
                             a * 1.1 + sd * 90, width * 0.42, width * 0.06, 0));
      leaf.path = leaf.path.subtracted(cuts);
    }
    // Starts from the lines AddLeaf already gave the leaf, so assigning the result back adds side
    // veins without losing those. The pairs branch off at 22, 44 and 66 percent of the length.
    QPainterPath veins = leaf.lines;
    for (int k = 1; k <= 3; ++k) {
      const QPointF p = Ahead(end, a * 1.1, len * 0.22 * k);
      veins.moveTo(p);
      veins.lineTo(Ahead(p, a * 1.1 - 50, width * 0.3));
      veins.moveTo(p);
      veins.lineTo(Ahead(p, a * 1.1 + 50, width * 0.3));
    }
    leaf.lines = veins;
    // Testing for i == n / 2 gives one flower per plant, added right after the middle leaf; with n
    // = 7 that is i = 3, where t is 0.5.
    if (v == 0 && f.stage >= 5 && i == n / 2) {  // a spathe flower in the accent colour
      const QPointF fp = Ahead(f.soil, 6, H * 0.82);
      s.AddStem(f, f.soil, f.soil + QPointF(4, -H * 0.4), fp, 3.5, 2.5, f.leaf2);
      s.AddLeaf(f, fp, 20, H * 0.22, H * 0.2, 0, 0.9, true).light = f.accent;
      // parts.back() is the flower leaf from the line above, so no other part may be added between
      // the two.
      s.parts.back().dark = Darker(f.accent, 0.15);
      s.AddFruit(Ahead(fp, 15, H * 0.1), 3.5, Palette::Color(Palette::kSpadix));
    }
  }
}

// Spreads narrow blades over 24 units of soil, leaning up to 45 degrees either way before jitter.
// Odd variants are thinner and bend more.
void Grass(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int n = Count(f, 4, 14);
  const bool curly = f.recipe.variant % 2 == 1;
  for (int i = 0; i < n; ++i) {
    const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
    const double a = (t - 0.5) * 90 + j.Next() * 10;
    const double len = H * (0.7 + 0.3 * j.Next()) * (1 - std::fabs(t - 0.5) * 0.5);
    // The bend takes the sign of the lean, so blades arch outwards on both sides. Outer blades are
    // shorter, down to 0.75 of the middle length.
    PlantPart& blade = s.Add(
        Blade(f.soil + QPointF((t - 0.5) * 24, 0), a, len, curly ? 5 : 8, (curly ? 0.35 : 0.2) * (a > 0 ? 1 : -1)),
        f.leaf, f.leaf2, f.soil, Ahead(f.soil, a, len), false);
    blade.edge = i % 2 == 0;
    if (f.stage >= 4 && i % 3 == 0) {
      // The blade curves, so its tip is not straight ahead at angle a. Turning a further 12 or 20
      // degrees the same way brings the seed head near the curved tip; this needs the same foot
      // point as the blade and should change along with the bend.
      const QPointF tip = Ahead(f.soil + QPointF((t - 0.5) * 24, 0), a + (curly ? 20 : 12) * (a > 0 ? 1 : -1), len);
      PlantPart& seed = s.Add(Leaf(tip, a, 12, 6, 0, 0.5), Lighter(f.accent, 0.2), f.accent, tip, tip, true);
      seed.edge = false;
    }
  }
}

// Builds wood first, then one cloud-shaped crown, leaf tips over it and finally the fruit. Variant
// 2 replaces the low crown and its three stems with a higher, smaller crown on a single trunk.
void FruitBush(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  const QColor bark = Palette::Color(Palette::kBark);
  QPointF crown = f.soil + QPointF(0, -H * 0.55);
  double cw = H * 0.95, ch = H * 0.7;
  if (v == 2) {  // a little fruit tree
    crown = f.soil + QPointF(0, -H * 0.7);
    cw = H * 0.85;
    ch = H * 0.6;
    s.AddStem(f, f.soil, f.soil + QPointF(-6, -H * 0.3), crown, H * 0.1, H * 0.06, bark);
  } else {
    for (int k = -1; k <= 1; ++k)
      s.AddStem(f, f.soil, f.soil + QPointF(k * 6, -H * 0.2), crown + QPointF(k * H * 0.2, H * 0.1), 4, 3, bark);
  }
  PlantPart& bush =
      s.Add(Cloud(crown, cw, ch, 8, Seed(f)), f.leaf, f.leaf2, crown + QPointF(0, ch / 2), crown - QPointF(0, ch / 2));
  bush.gloss = Cloud(crown + QPointF(-cw * 0.1, -ch * 0.2), cw * 0.5, ch * 0.35, 5, Seed(f) + 1);
  // Leaf tips around the crown give it texture.
  for (int k = 0; k < 6 + f.stage; ++k) {
    // The 6 + stage tips are divided by one less than their number, so they span -100 to 100
    // degrees inclusive. At stage 3 that is nine tips 25 degrees apart.
    const double a = -100 + 200.0 * k / (5 + f.stage);
    s.AddLeaf(f, crown + QPointF(std::sin(a * 3.14159 / 180) * cw * 0.3, -std::cos(a * 3.14159 / 180) * ch * 0.25), a,
              H * 0.2, H * 0.11, 0, 0.3, false, 0.1);
  }
  if (f.stage < 4) return;
  // For variant 1 this counts clusters, not single fruits, since each pass below adds three: 3
  // clusters make 9 berries at stage 4, and 9 make 27 later.
  const int fruits = f.stage == 4 ? 3 : (v == 1 ? 9 : 6);
  const double r = v == 1 ? H * 0.045 + 2 : H * 0.075 + 2;
  for (int k = 0; k < fruits; ++k) {
    const QPointF p = crown + QPointF(j.Next() * cw * 0.36, j.Next() * ch * 0.3 + ch * 0.05);
    const QColor c = f.stage == 4 ? Palette::Mix(f.accent, f.leaf, 0.4) : f.accent;
    if (v == 1) {
      // Sets three berries side by side at -1.2 r, 0 and 1.2 r, with the middle one r lower, so
      // they overlap into a small triangle.
      for (int b = 0; b < 3; ++b) s.AddFruit(p + QPointF(b * r * 1.2 - r * 1.2, (b % 2) * r), r, c);
    } else {
      s.AddFruit(p, r, c);
    }
  }
}

// Four unrelated plants share this function. The first three variants return from their own block,
// and variant 3 falls through to the stalks at the end.
void Vegetable(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 4;
  if (v == 0) {  // a leafy head: leaves wrapped around a round heart
    const int n = Count(f, 3, 8);
    for (int i = 0; i < n; ++i) {
      // The max keeps a single leaf from dividing by zero; it then lies at -75 degrees. Four
      // leaves stand at -75, -25, 25 and 75.
      const double a = -75 + 150.0 * i / std::max(1, n - 1);
      s.AddLeaf(f, f.soil, a, H * 0.55, H * 0.5, 0, 1.0, false, 0.25);
    }
    if (f.stage >= 3) {
      // The heart swells with the stage, from 0.30 H at stage 3 to 0.38 H at stage 5. Its centre
      // sits 0.9 r above the soil, so its underside dips slightly below the soil line.
      const double r = H * (0.18 + 0.04 * f.stage);
      const QPointF c = f.soil + QPointF(0, -r * 0.9);
      PlantPart& head = s.Add(Circle(c, r), Lighter(f.accent, 0.15), f.accent, c + QPointF(0, r), c - QPointF(0, r));
      head.gloss = Circle(c + QPointF(-r * 0.35, -r * 0.35), r * 0.25);
      QPainterPath folds;
      folds.moveTo(c + QPointF(-r * 0.7, r * 0.4));
      folds.quadTo(c + QPointF(0, -r * 0.6), c + QPointF(r * 0.7, r * 0.4));
      head.lines = folds;
      // These two leaves are added after the head, unlike the outer ones, so that they close
      // around it from the front.
      s.AddLeaf(f, f.soil + QPointF(-r * 0.3, 0), -35, r * 1.3, r * 1.1, 0.05, 1.0, false, 0);
      s.AddLeaf(f, f.soil + QPointF(r * 0.3, 0), 35, r * 1.3, r * 1.1, -0.05, 1.0, false, 0);
    }
    return;
  }
  if (v == 1) {  // a root crop: feathery tops, the root's shoulder at the soil
    const int n = Count(f, 2, 6);
    for (int i = 0; i < n; ++i) {
      const double a = -45 + 90.0 * i / std::max(1, n - 1);
      const QPointF tip = Ahead(f.soil, a, H * 0.9);
      s.AddStem(f, f.soil, Ahead(f.soil, a * 0.5, H * 0.5), tip, 3, 2, f.leaf2);
      for (int k = 1; k <= 4; ++k) {
        // Samples the same curve the stem was drawn with, so the control point must match the one
        // above. The leaflet pairs fall at t = 0.51, 0.67, 0.83 and 0.99, leaving the lower half
        // of the stem bare.
        const QPointF p = Quad(f.soil, Ahead(f.soil, a * 0.5, H * 0.5), tip, 0.35 + 0.16 * k);
        s.AddLeaf(f, p, a - 40, H * 0.16, H * 0.09, 0, 0.4, false, 0.15);
        s.AddLeaf(f, p, a + 40, H * 0.16, H * 0.09, 0, 0.4, false, 0.15);
      }
    }
    if (f.stage >= 3) {
      // The constant 6 keeps the root visible on small plants: H = 100 gives r = 14, and H = 25
      // still gives 8.
      const double r = H * 0.08 + 6;
      QPainterPath root;
      root.addEllipse(f.soil + QPointF(0, 2), r * 1.2, r);
      PlantPart& p =
          s.Add(root, Lighter(f.accent, 0.2), f.accent, f.soil + QPointF(0, r), f.soil - QPointF(0, r), true);
      p.gloss = Circle(f.soil + QPointF(-r * 0.4, -r * 0.2), r * 0.25);
    }
    return;
  }
  if (v == 2) {  // a staked vine with hanging fruit
    const QRectF stake(f.soil.x() + 18, f.soil.y() - H * 1.02, 5, H * 1.02);
    PlantPart& st = s.Add(RoundedRect(stake, 2), Palette::Color(Palette::kStake), Palette::Color(Palette::kStakeShade),
                          stake.bottomLeft(), stake.topLeft());
    st.edge = false;
    const QPointF top = f.soil + QPointF(6, -H * 0.95);
    s.AddStem(f, f.soil, f.soil + QPointF(-14, -H * 0.5), top, 5, 3, f.leaf2);
    for (int k = 0; k < 3 + f.stage; ++k) {
      // k ends at 2 + stage, so t runs from 0.2 to 0.95 whatever the stage, and more leaves only
      // pack closer. The curve repeats the vine stem's own points.
      const QPointF p = Quad(f.soil, f.soil + QPointF(-14, -H * 0.5), top, 0.2 + 0.75 * k / (2.0 + f.stage));
      s.AddLeaf(f, p, (k % 2 ? 1 : -1) * 65, H * 0.28, H * 0.2, (k % 2 ? 1 : -1) * 0.1, 0.55, false, k % 2 ? 0.2 : 0);
    }
    if (f.stage >= 4) {
      for (int k = 0; k < (f.stage == 4 ? 2 : 4); ++k) {
        // Fruits hang 14 units to alternate sides of the vine and 10 below it, at t = 0.3 and 0.47
        // for stage 4 and also 0.64 and 0.81 after that.
        const QPointF p =
            Quad(f.soil, f.soil + QPointF(-14, -H * 0.5), top, 0.3 + 0.17 * k) + QPointF(k % 2 ? 14 : -14, 10);
        s.AddFruit(p, H * 0.07 + 3, f.stage == 4 ? Palette::Mix(f.accent, f.leaf, 0.45) : f.accent);
      }
    }
    return;
  }
  // Upright stalks (leeks, asparagus, onions).
  const int n = Count(f, 2, 6);
  for (int i = 0; i < n; ++i) {
    // Centres the row on the soil point, 11 units apart: four stalks stand at -16.5, -5.5, 5.5 and
    // 16.5. The lean grows with x, so the outer stalks tilt outwards.
    const double x = (i - (n - 1) / 2.0) * 11;
    const double a = x * 0.6 + j.Next() * 4;
    const double len = H * (0.75 + 0.25 * j.Next());
    // The pale shank of the stalk shows from stage 3.
    const QColor foot = f.stage >= 3 ? f.accent : f.leaf2;
    PlantPart& b =
        s.Add(Blade(f.soil + QPointF(x, 0), a, len, 11, a / 200), f.leaf, foot, f.soil, Ahead(f.soil, a, len * 0.6));
    b.gloss = Blade(f.soil + QPointF(x - 2, -H * 0.1), a, H * 0.5, 2.5, a / 200);
  }
}

// Lays a fan of ground leaves first, then adds the stems, each with one side leaf and, depending
// on Openness, nothing, a bud or a blossom on top.
void Flower(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int v = f.recipe.variant % 3;
  const int stems = Count(f, 1, 5);
  const QColor heart = Palette::Color(v == 2 ? Palette::kDaisyHeart : Palette::kBlossomHeart);
  for (int k = 0; k < 3 + f.stage; ++k) {
    const double a = -70 + 140.0 * k / (2.0 + f.stage);
    s.AddLeaf(f, f.soil, a, H * 0.34, H * 0.16, a / 400, 0.35, false, 0.2);
  }
  for (int i = 0; i < stems; ++i) {
    const double t = stems == 1 ? 0.5 : static_cast<double>(i) / (stems - 1);
    const double a = (t - 0.5) * 60 + j.Next() * 6;
    const double len = H * (0.8 + 0.2 * (1 - std::fabs(t - 0.5) * 2)) * (0.9 + 0.1 * j.Next());
    const QPointF top = Ahead(f.soil, a, len);
    const QPointF ctl = Ahead(f.soil, a * 0.4, len * 0.55);
    s.AddStem(f, f.soil, ctl, top, 3.5, 2.5, f.leaf2);
    s.AddLeaf(f, Quad(f.soil, ctl, top, 0.45), a + 45, H * 0.2, H * 0.09, 0.1, 0.35, false, 0.1);
    const double open = Openness(f);
    if (open <= 0) continue;
    if (open < 0.5) {
      Bud(s, f, top, H * 0.12 + 3, a);
    } else {
      const int petals = v == 2 ? 12 : v == 1 ? 6 : 5;
      const QColor petal = v == 2 ? Palette::Mix(f.accent, QColor(Qt::white), 0.35) : f.accent;
      // The random turn takes a jitter value that a bud does not, so once blossoms open the stems
      // after the first draw different values from those they had at stage 3.
      s.AddBlossom(top, (H * 0.13 + 5) * (v == 2 ? 1.05 : 1.0), petals, petal, heart, open, j.Next() * 30);
    }
  }
}

void Tulip(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int stems = Count(f, 1, 3);
  for (int k = 0; k < 2 + stems; ++k) {
    // Leaves alternate sides and lie flatter as k grows: -18, 30, -42, 54 and then -66 degrees.
    const double a = (k % 2 ? 1 : -1) * (18 + 12 * k);
    PlantPart& b = s.Add(Blade(f.soil + QPointF((k % 2 ? 1 : -1) * 4, 0), a, H * 0.55, 16, (a > 0 ? 1 : -1) * 0.12),
                         f.leaf, f.leaf2, f.soil, Ahead(f.soil, a, H * 0.55));
    b.gloss = Blade(f.soil + QPointF((k % 2 ? 1 : -1) * 4, -4), a, H * 0.4, 3, (a > 0 ? 1 : -1) * 0.12);
  }
  for (int i = 0; i < stems; ++i) {
    const double x = (i - (stems - 1) / 2.0) * 20;
    const double a = x * 0.5 + j.Next() * 4;
    // Later stems are shorter, at 0.95, 0.83 and 0.71 H, so the cups do not line up at one height.
    const QPointF top = Ahead(f.soil + QPointF(x * 0.3, 0), a, H * (0.95 - 0.12 * i));
    s.AddStem(f, f.soil + QPointF(x * 0.3, 0), Ahead(f.soil, a * 0.5, H * 0.5), top, 4, 3, f.leaf2);
    const double open = Openness(f);
    if (open <= 0) continue;
    const double r = H * 0.11 + 5;
    // A cup of three petals, the middle one in front.
    for (int p = -1; p <= 1; p += 2) {
      // The side petals swing out as the flower opens, 16.5 degrees from the stem at stage 3, 23.7
      // at stage 4 and 30 at stage 5. A closed tulip is therefore this same cup, and Bud is not
      // needed.
      PlantPart& petal = s.Add(Leaf(top + QPointF(0, r * 0.5), a + p * (12 + 18 * open), r * 1.5, r * 1.0, 0, 0.75),
                               f.accent, Darker(f.accent, 0.2), top + QPointF(0, r), top - QPointF(0, r), true);
      petal.edge = true;
    }
    PlantPart& mid = s.Add(Leaf(top + QPointF(0, r * 0.55), a, r * 1.5, r * 1.05, 0, 0.8), Lighter(f.accent, 0.2),
                           f.accent, top + QPointF(0, r), top - QPointF(0, r), true);
    mid.gloss = Blade(top + QPointF(-r * 0.25, r * 0.2), a - 6, r * 0.9, r * 0.16, 0);
  }
}

// Grows one tall head, or up to a few on odd variants. Several heads share the space: they stand
// 0.15 H lower one after another, with smaller leaves and two thirds of the flower radius.
void Sunflower(PlantSketch& s, const PlantFrame& f) {
  Jitter j(Seed(f));
  const double H = f.height * f.growth;
  const int heads = f.recipe.variant % 2 == 1 ? Count(f, 1, 3) : 1;
  for (int i = 0; i < heads; ++i) {
    const double x = (i - (heads - 1) / 2.0) * 34;
    const QPointF top = f.soil + QPointF(x * 1.2, -H * (1.0 - 0.15 * i));
    const QPointF ctl = f.soil + QPointF(x * 0.2 + 6, -H * 0.5);
    s.AddStem(f, f.soil, ctl, top, 7, 4, f.leaf2);
    for (int k = 0; k < 2 + f.stage / 2; ++k) {
      const QPointF p = Quad(f.soil, ctl, top, 0.15 + 0.18 * k);
      s.AddLeaf(f, p, (k % 2 ? 1 : -1) * 70, H * 0.3 / heads + 8, H * 0.24 / heads + 6, (k % 2 ? 1 : -1) * 0.1, 0.7,
                false, 0.1);
    }
    const double open = Openness(f);
    if (open <= 0) continue;
    const double r = (H * 0.2 + 6) / (heads > 1 ? 1.5 : 1.0);
    if (open < 0.5) {
      Bud(s, f, top, r, 0);
      continue;
    }
    s.AddBlossom(top, r * 1.2, 14, f.accent, Palette::Color(Palette::kSunflowerPetalBase), open, j.Next() * 10);
    // The disc is added after the blossom to cover its middle. It widens from about 0.45 r at
    // stage 4 to 0.5 r at stage 5.
    PlantPart& disc =
        s.Add(Circle(top, r * 0.5 * (0.7 + 0.3 * open)), Palette::Color(Palette::kSunflowerDisc),
              Palette::Color(Palette::kSunflowerDiscShade), top + QPointF(0, r * 0.5), top - QPointF(0, r * 0.5), true);
    QPainterPath seeds;
    // Turning 2.4 radians per seed, close to the golden angle, with a square-root radius spreads
    // the seeds evenly instead of in rays. The outermost lies at about 0.27 r, inside the disc at
    // either size.
    for (int k = 0; k < 10; ++k)
      seeds.addPath(Circle(top + QPointF(std::cos(k * 2.4) * r * 0.28 * std::sqrt(k / 10.0),
                                         std::sin(k * 2.4) * r * 0.28 * std::sqrt(k / 10.0)),
                           1.6));
    disc.lines = seeds;
    disc.lineColor = Palette::Color(Palette::kSunflowerSeed);
  }
}

}  // namespace verdelle::PlantFamilies
