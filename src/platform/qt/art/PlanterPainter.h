// Planters: a standing pot or a hanging bowl in a palette colour, with an
// optional pattern masked to the pot's shape. Patterns are named as in the
// catalogue: none, stripes, dots, checks, waves, stars, flowers, zigzag.
// Drawn in the plant art box.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace verdelle {

struct PlanterPainter {
  // The pot's body (where patterns go), in plant art box units.
  static QPainterPath Body(bool hanging);
  static QPainterPath Rim(bool hanging);
  static void Draw(QPainter& p, const QColor& colour, const QString& pattern, bool hanging);
  static void DrawPattern(QPainter& p, const QPainterPath& clip, const QColor& colour, const QString& pattern,
                          double scale);
};

}  // namespace verdelle
