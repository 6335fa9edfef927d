// A plant as a list of coloured parts, built from its recipe and growth
// stage. The painter draws the parts by layer: foliage behind the planter
// rim (background), its gloss (highlight), and what hangs over the planter or
// blooms in front (foreground).
#pragma once

#include <QColor>
#include <QPainterPath>
#include <vector>

#include "garden/PlantArtRecipe.h"
#include "platform/qt/art/Shapes.h"

namespace verdelle {

struct PlantPart {
  QPainterPath path;
  QColor light, dark;  // gradient from `dark` at `from` to `light` at `to`
  QPointF from, to;
  QPainterPath gloss;  // lighter marks on the part
  QPainterPath lines;  // veins, ribs, joints
  QColor lineColor;
  double lineWidth = 2;
  bool front = false;  // drawn in the foreground layer
  bool edge = true;    // a thin darker rim
};

// Where the plant stands inside its art box and how big it may grow.
struct PlantFrame {
  QPointF soil;   // where stems leave the soil
  double height;  // full height of the grown plant above the soil
  double trail;   // room below the rim for trailing stems
  double growth;  // 0 (seed) .. 1 (fully grown)
  int stage;      // 0 .. 5
  bool hanging;
  PlantArtRecipe recipe;
  QColor leaf, leaf2, accent;
};

class PlantSketch {
 public:
  std::vector<PlantPart> parts;

  // A part with a gradient from its base to its tip.
  PlantPart& Add(const QPainterPath& path, QColor light, QColor dark, QPointF from, QPointF to, bool front = false);
  // A leaf with midrib gloss, as most families draw them.
  PlantPart& AddLeaf(const PlantFrame& f, QPointF base, double angle, double length, double width, double bend,
                     double roundness, bool front = false, double shade = 0);
  void AddStem(const PlantFrame& f, QPointF from, QPointF control, QPointF to, double w0, double w1, QColor colour,
               bool front = false);
  void AddBlossom(QPointF centre, double radius, int petals, QColor petal, QColor heart, double openness, double turn,
                  bool front = true);
  void AddFruit(QPointF centre, double radius, QColor colour, bool front = true);
};

// The families' builders, one per PlantFamily.
namespace PlantFamilies {
void Rosette(PlantSketch& s, const PlantFrame& f);
void Fern(PlantSketch& s, const PlantFrame& f);
void Cactus(PlantSketch& s, const PlantFrame& f);
void Succulent(PlantSketch& s, const PlantFrame& f);
void Vine(PlantSketch& s, const PlantFrame& f);
void Bonsai(PlantSketch& s, const PlantFrame& f);
void Palm(PlantSketch& s, const PlantFrame& f);
void Broadleaf(PlantSketch& s, const PlantFrame& f);
void Grass(PlantSketch& s, const PlantFrame& f);
void FruitBush(PlantSketch& s, const PlantFrame& f);
void Vegetable(PlantSketch& s, const PlantFrame& f);
void Flower(PlantSketch& s, const PlantFrame& f);
void Tulip(PlantSketch& s, const PlantFrame& f);
void Sunflower(PlantSketch& s, const PlantFrame& f);
// The seed stage, common to all.
void Seedling(PlantSketch& s, const PlantFrame& f);

// How many of a part a stage shows, growing from stage 1 to stage 5.
inline int Count(const PlantFrame& f, int atStage1, int atStage5) {
  return atStage1 + (atStage5 - atStage1) * (f.stage - 1) / 4;
}
// A point on the quadratic curve from a to b bent towards c.
inline QPointF Quad(QPointF a, QPointF c, QPointF b, double t) {
  return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
}
}  // namespace PlantFamilies

PlantSketch SketchPlant(const PlantFrame& frame);

}  // namespace verdelle
