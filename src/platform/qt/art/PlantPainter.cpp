// Layers of a plant from its sketch.
#include "platform/qt/art/PlantPainter.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlanterPainter.h"

namespace verdelle {
namespace {

// Turns a recipe and a growth stage into layered art. Frame settles the soil point, sizes and
// colours, SketchPlant builds the parts from that frame, Fit shrinks them into the art box, and
// DrawParts paints those the layer asks for; the planter layer skips all this and goes to
// PlanterPainter. Layer and Whole paint nothing themselves: they return a key, a size and a
// closure that draws on demand. Whatever changes the picture must therefore show in the key, or
// two different pictures would share one entry.
constexpr double kGrowth[PlantPainter::kStages] = {0.0, 0.36, 0.54, 0.7, 0.86, 1.0};

// Scales the sketch about the soil point when it would leave the art box.
void Fit(PlantSketch& s, const PlantFrame& f) {
  QRectF all;
  for (const auto& part : s.parts) all = all.united(part.path.boundingRect());
  const QRectF box(4, 4, PlantPainter::kWidth - 8, PlantPainter::kHeight - 8);
  if (box.contains(all)) return;
  double k = 1;
  // Each overflowing side gives the factor that brings it back to the box with the soil point held
  // still, and the smallest wins. A standing plant with its soil at 230 and its top at -20 gets
  // (230 - 4) / (230 + 20) = 0.904.
  if (all.left() < box.left()) k = std::min(k, (f.soil.x() - box.left()) / (f.soil.x() - all.left()));
  if (all.right() > box.right()) k = std::min(k, (box.right() - f.soil.x()) / (all.right() - f.soil.x()));
  if (all.top() < box.top()) k = std::min(k, (f.soil.y() - box.top()) / (f.soil.y() - all.top()));
  if (all.bottom() > box.bottom())
    k = std::min(k, (box.bottom() - f.soil.y()) / std::max(1.0, all.bottom() - f.soil.y()));
  if (k >= 1 || k <= 0) return;
  // QTransform applies the last call first: the soil point moves to the origin, the plant is
  // scaled, then it moves back. The stems so stay rooted in the pot.
  QTransform t;
  t.translate(f.soil.x(), f.soil.y());
  t.scale(k, k);
  t.translate(-f.soil.x(), -f.soil.y());
  for (auto& part : s.parts) {
    part.path = t.map(part.path);
    part.gloss = t.map(part.gloss);
    part.lines = t.map(part.lines);
    part.from = t.map(part.from);
    part.to = t.map(part.to);
    // A width is a plain number the transform cannot reach, so it is scaled by hand.
    part.lineWidth *= k;
  }
}

}  // namespace

PlantFrame PlantPainter::Frame(const PlantArtRecipe& recipe, int stage) {
  PlantFrame f;
  f.recipe = recipe;
  // The clamp also keeps the index into kGrowth in range.
  f.stage = std::clamp(stage, 0, kStages - 1);
  f.growth = kGrowth[f.stage];
  f.hanging = recipe.hanging;
  const double size = std::clamp(static_cast<double>(recipe.size), 0.5, 1.5);
  if (recipe.hanging) {
    f.soil = QPointF(kWidth / 2, 108);
    // The caps hold large sizes back: at size 1.5 the height would be 112.5 and becomes 95, and
    // the trail would be 225 and becomes 170.
    f.height = std::min(95.0, 75 * size);
    f.trail = std::min(170.0, 150 * size);
  } else {
    f.soil = QPointF(kWidth / 2, 230);
    f.height = std::min(215.0, 155 * size);
    f.trail = 58;
  }
  f.leaf = QColor::fromRgba(recipe.leafColor);
  f.leaf2 = QColor::fromRgba(recipe.leafColor2);
  f.accent = QColor::fromRgba(recipe.accentColor);
  return f;
}

void PlantPainter::DrawParts(QPainter& p, const PlantSketch& s, PlantLayer layer) {
  for (const PlantPart& part : s.parts) {
    // Background and Highlight both take the parts that are not in front, the first for their fill
    // and lines, the second for their gloss alone. Front parts get their gloss at once, below.
    const bool wanted = layer == PlantLayer::Foreground ? part.front : !part.front;
    if (!wanted) continue;
    if (layer == PlantLayer::Highlight) {
      if (!part.gloss.isEmpty()) p.fillPath(part.gloss, QColor(255, 255, 255, 70));
      continue;
    }
    Shapes::FillAlong(p, part.path, part.from, part.to, part.dark, part.light);
    if (!part.lines.isEmpty()) Shapes::Edge(p, part.lines, part.lineColor, part.lineWidth);
    if (part.edge) Shapes::Edge(p, part.path, Palette::Darker(part.dark, 0.3), 1.6);
    if (layer == PlantLayer::Foreground && !part.gloss.isEmpty()) p.fillPath(part.gloss, QColor(255, 255, 255, 70));
  }
}

void PlantPainter::DrawLayer(QPainter& p, const PlantArtRecipe& recipe, int stage, PlantLayer layer,
                             const QColor& planter, const QString& pattern) {
  if (layer == PlantLayer::Planter) {
    PlanterPainter::Draw(p, planter, pattern, recipe.hanging);
    return;
  }
  const PlantFrame f = Frame(recipe, stage);
  PlantSketch s = SketchPlant(f);
  Fit(s, f);
  DrawParts(p, s, layer);
}

// Size and hanging flag run together before the stage: a hanging plant of size 1.25 at stage 3
// ends in "/1.25h/s3".
QString PlantPainter::Key(const PlantArtRecipe& r, int stage) {
  return QStringLiteral("plant/%1/%2/%3-%4-%5/%6%7/s%8")
      .arg(static_cast<int>(r.family))
      .arg(r.variant)
      .arg(r.leafColor, 8, 16, QChar('0'))
      .arg(r.leafColor2, 8, 16, QChar('0'))
      .arg(r.accentColor, 8, 16, QChar('0'))
      .arg(static_cast<double>(r.size))
      .arg(r.hanging ? "h" : "")
      .arg(stage);
}

ArtRef PlantPainter::Layer(const PlantArtRecipe& recipe, int stage, PlantLayer layer, const QColor& planter,
                           const QString& pattern, QSizeF size) {
  // The planter looks the same at each stage, so stage 0 stands for them all and one picture
  // serves the plant's whole growth.
  QString key =
      Key(recipe, layer == PlantLayer::Planter ? 0 : stage) + QStringLiteral("/L%1").arg(static_cast<int>(layer));
  // Only the planter layer depends on colour and pattern; leaving them out elsewhere lets foliage
  // art be shared between pots.
  if (layer == PlantLayer::Planter) key += QStringLiteral("/%1/%2").arg(planter.rgba(), 8, 16).arg(pattern);
  // Captured by value, since the closure can outlive the arguments.
  return {key, size, [recipe, stage, layer, planter, pattern](QPainter& p, const QRectF& r) {
            p.scale(r.width() / kWidth, r.height() / kHeight);
            DrawLayer(p, recipe, stage, layer, planter, pattern);
          }};
}

ArtRef PlantPainter::Whole(const PlantArtRecipe& recipe, int stage, const QColor& planter, const QString& pattern,
                           QSizeF size) {
  const QString key = Key(recipe, stage) + QStringLiteral("/all/%1/%2").arg(planter.rgba(), 8, 16).arg(pattern);
  return {key, size, [recipe, stage, planter, pattern](QPainter& p, const QRectF& r) {
            p.scale(r.width() / kWidth, r.height() / kHeight);
            // The order matters: the planter must cover the foliage behind it, and the foreground
            // must cover the planter.
            for (PlantLayer l :
                 {PlantLayer::Background, PlantLayer::Planter, PlantLayer::Highlight, PlantLayer::Foreground})
              DrawLayer(p, recipe, stage, l, planter, pattern);
          }};
}

}  // namespace verdelle
