// Puts back what an item's paint changes on the painter it shares with every
// item drawn after it (the view does not save the painter around each item):
// pen, brush, render hints, opacity, composition mode and transform. Plain
// value copies, so it costs no allocation, unlike QPainter::save. Clipping is
// not covered: a paint sets no clip.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QTransform>

namespace verdelle {

class PainterState {
 public:
  explicit PainterState(QPainter& painter);
  ~PainterState();
  PainterState(const PainterState&) = delete;
  PainterState& operator=(const PainterState&) = delete;

 private:
  QPainter& painter_;
  QPen pen_;
  QBrush brush_;
  QPainter::RenderHints hints_;
  double opacity_;
  QPainter::CompositionMode mode_;
  QTransform transform_;
};

}  // namespace verdelle
