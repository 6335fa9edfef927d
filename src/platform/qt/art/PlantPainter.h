// Plants drawn from their catalogue recipes: four layers (background,
// planter, highlight, foreground) for each of the six growth stages, in an
// art box of kWidth x kHeight units. Standing plants stand on the bottom of
// the box; hanging ones hang from its top.
#pragma once

#include <QColor>
#include <QString>

#include "garden/PlantArtRecipe.h"
#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/PlantSketch.h"

class QPainter;

namespace verdelle {

enum class PlantLayer { Background = 0, Planter = 1, Highlight = 2, Foreground = 3 };

class PlantPainter {
 public:
  static constexpr int kStages = 6;
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 300;

  static PlantFrame Frame(const PlantArtRecipe& recipe, int stage);
  // Draws one layer in art box units (the painter maps the box).
  static void DrawLayer(QPainter& p, const PlantArtRecipe& recipe, int stage, PlantLayer layer, const QColor& planter,
                        const QString& pattern);
  // One layer as cached art of the given logical size.
  static ArtRef Layer(const PlantArtRecipe& recipe, int stage, PlantLayer layer, const QColor& planter,
                      const QString& pattern, QSizeF size);
  // All four layers in order, as one piece (thumbnails, lists).
  static ArtRef Whole(const PlantArtRecipe& recipe, int stage, const QColor& planter, const QString& pattern,
                      QSizeF size);
  static QString Key(const PlantArtRecipe& recipe, int stage);

 private:
  static void DrawParts(QPainter& p, const PlantSketch& s, PlantLayer layer);
};

}  // namespace verdelle
