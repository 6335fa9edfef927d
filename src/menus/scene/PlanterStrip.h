// One strip of the planters section: a header with its title and a button
// that opens the strip, and the swatches below, clipped away while the strip
// is collapsed to its header.
#pragma once

#include <QGraphicsObject>

#include "platform/qt/Tween.h"

namespace verdelle {

class Button;
class LayerItem;
class RichTextLabel;

class PlanterStrip final : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double height READ height WRITE SetHeight)
 public:
  static constexpr double kWidth = 1040;
  static constexpr double kHeader = 76;
  static constexpr double kCollapseSeconds = 0.5;
  PlanterStrip(QGraphicsItem* parent, const QString& name, const QString& title);

  RichTextLabel* title;
  Button* toggle;
  LayerItem* swatches;  // the swatches' parent, its top at the header's foot
  double expandedHeight = kHeader;

  double height() const { return height_; }
  void SetHeight(double height);
  bool expanded() const { return expanded_; }
  void Expand();
  // At once, or over kCollapseSeconds.
  void Collapse(bool animated);

  QRectF boundingRect() const override { return {0, 0, kWidth, height_}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 signals:
  void heightChanged();

 private:
  void ShowToggle();
  double height_ = kHeader;
  bool expanded_ = false;
  Tween::Slot slide_;
};

}  // namespace verdelle
