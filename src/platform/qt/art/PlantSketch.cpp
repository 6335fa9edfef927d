// Building blocks of plant sketches and the family dispatch.
#include "platform/qt/art/PlantSketch.h"

#include <cmath>
#include <numbers>

#include "platform/qt/art/Palette.h"

namespace verdelle {

using namespace Shapes;

// Builds a plant as a list of parts, in the order they will be painted. SketchPlant is the way in:
// stage 0 gets the common seedling, later stages go to the builder of the recipe's family, which
// fills the sketch it is handed. The leaf, stem, blossom and fruit helpers all go through Add,
// which sets outline, gradient and a default line colour and returns the new part for finishing
// touches. That reference points into the vector, so it must not be used after the next Add, which
// may move the parts.
PlantPart& PlantSketch::Add(const QPainterPath& path, QColor light, QColor dark, QPointF from, QPointF to, bool front) {
  PlantPart p;
  p.path = path;
  p.light = light;
  p.dark = dark;
  p.from = from;
  p.to = to;
  p.front = front;
  p.lineColor = Palette::Darker(dark, 0.25);
  parts.push_back(std::move(p));
  return parts.back();
}

PlantPart& PlantSketch::AddLeaf(const PlantFrame& f, QPointF base, double angle, double length, double width,
                                double bend, double roundness, bool front, double shade) {
  const QColor light = Palette::Darker(f.leaf, shade * 0.35);
  const QColor dark = Palette::Darker(f.leaf2, shade * 0.3);
  PlantPart& p =
      Add(Leaf(base, angle, length, width, bend, roundness), light, dark, base, Ahead(base, angle, length), front);
  // A pale streak on the sunny half of the leaf.
  const double side = angle > 0 ? -1 : 1;
  // The streak is shifted sideways towards angle 0, whichever way the leaf leans: a leaf at 55
  // shifts it along -35, one at -58 along 32.
  const QPointF off = Ahead(QPointF(0, 0), angle + 90 * side, width * 0.17);
  // Starts 12% along the leaf and runs for 72% of its length, so it ends at 84%, short of the tip.
  p.gloss = Leaf(base + off + Ahead(QPointF(0, 0), angle, length * 0.12), angle, length * 0.72, width * 0.26,
                 bend * 0.9, roundness);
  p.lines = LeafMidrib(base, angle, length, bend);
  p.lineColor = Palette::Darker(f.leaf2, 0.15 + shade * 0.2);
  // The floor keeps veins visible on small leaves: a width of 12 would give 0.6 and gets 1.2.
  // Above a width of 24 the 5% takes over.
  p.lineWidth = std::max(1.2, width * 0.05);
  return p;
}

void PlantSketch::AddStem(const PlantFrame&, QPointF from, QPointF control, QPointF to, double w0, double w1,
                          QColor colour, bool front) {
  PlantPart& p = Add(Stem(from, control, to, w0, w1), Palette::Lighter(colour, 0.12), Palette::Darker(colour, 0.1),
                     from, to, front);
  p.edge = false;
}

void PlantSketch::AddBlossom(QPointF centre, double radius, int petals, QColor petal, QColor heart, double openness,
                             double turn, bool front) {
  const double r = radius;
  QPainterPath petalsPath;
  // Petals overlap near the centre. Winding fill keeps the overlaps solid, and simplified() below
  // merges the petals so that the rim follows the flower's outline and not each petal.
  petalsPath.setFillRule(Qt::WindingFill);
  for (int i = 0; i < petals; ++i) {
    const double a = turn + 360.0 * i / petals;
    // Openness 0 gives a bud with petals 0.55 r long and 0.375 r wide; openness 1 gives the full r
    // by 0.75 r.
    petalsPath.addPath(Leaf(centre, a, r * (0.55 + 0.45 * openness), r * 0.75 * (0.5 + 0.5 * openness), 0, 0.9));
  }
  PlantPart& p =
      Add(petalsPath.simplified(), Palette::Lighter(petal, 0.25), petal, centre, centre + QPointF(0, -r), front);
  p.gloss = Circle(centre + QPointF(-r * 0.25, -r * 0.3), r * 0.22);
  // Added after the petals so that it is painted over them. This Add may also move the petals'
  // part, so p is finished by now.
  PlantPart& h = Add(Circle(centre, r * 0.28 * (0.6 + 0.4 * openness)), Palette::Lighter(heart, 0.2),
                     Palette::Darker(heart, 0.15), centre + QPointF(0, r * 0.2), centre - QPointF(0, r * 0.2), front);
  h.edge = false;
}

void PlantSketch::AddFruit(QPointF centre, double radius, QColor colour, bool front) {
  // The gradient runs from dark at the lower right to light at the upper left, the side where the
  // gloss sits.
  PlantPart& p = Add(Circle(centre, radius), Palette::Lighter(colour, 0.18), Palette::Darker(colour, 0.2),
                     centre + QPointF(radius * 0.5, radius), centre - QPointF(radius * 0.5, radius), front);
  p.gloss = Circle(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.28);
}

namespace PlantFamilies {

void Seedling(PlantSketch& s, const PlantFrame& f) {
  // A small mound of soil with two round seed leaves.
  const QPointF base = f.soil;
  const QColor soil = Palette::Color(Palette::kSoil);
  QPainterPath dome(base + QPointF(-24, 2));
  // The curve rises only halfway to its control point: its peak is 7 units above the soil point,
  // so the stem, starting at 4, grows out of the mound.
  dome.quadTo(base + QPointF(0, -16), base + QPointF(24, 2));
  dome.closeSubpath();
  PlantPart& mound = s.Add(dome, Palette::Lighter(soil, 0.15), soil, base + QPointF(0, 2), base - QPointF(0, 8), false);
  mound.edge = false;
  // The stem ends and both leaves begin here, which keeps them joined.
  const QPointF top = base + QPointF(2, -20);
  s.AddStem(f, base + QPointF(0, -4), base + QPointF(-3, -12), top, 4, 3, f.leaf2, true);
  s.AddLeaf(f, top, -58, 17, 12, 0.1, 0.9, true);
  s.AddLeaf(f, top, 55, 15, 11, -0.1, 0.9, true);
}

}  // namespace PlantFamilies

PlantSketch SketchPlant(const PlantFrame& f) {
  PlantSketch s;
  // The family builders so see stage 1 at the least, the stage from which Count starts its growth.
  if (f.stage <= 0) {
    PlantFamilies::Seedling(s, f);
    return s;
  }
  using F = PlantFamily;
  // There is no default: a family without a case here leaves the sketch empty and nothing is
  // painted for it.
  switch (f.recipe.family) {
    case F::Rosette: PlantFamilies::Rosette(s, f); break;
    case F::Fern: PlantFamilies::Fern(s, f); break;
    case F::Cactus: PlantFamilies::Cactus(s, f); break;
    case F::Succulent: PlantFamilies::Succulent(s, f); break;
    case F::Vine: PlantFamilies::Vine(s, f); break;
    case F::Bonsai: PlantFamilies::Bonsai(s, f); break;
    case F::Palm: PlantFamilies::Palm(s, f); break;
    case F::Broadleaf: PlantFamilies::Broadleaf(s, f); break;
    case F::Grass: PlantFamilies::Grass(s, f); break;
    case F::FruitBush: PlantFamilies::FruitBush(s, f); break;
    case F::Vegetable: PlantFamilies::Vegetable(s, f); break;
    case F::Flower: PlantFamilies::Flower(s, f); break;
    case F::Tulip: PlantFamilies::Tulip(s, f); break;
    case F::Sunflower: PlantFamilies::Sunflower(s, f); break;
  }
  return s;
}

}  // namespace verdelle
