// What the oxygen and crystal bars share: a pill with an icon and an amount,
// the count-up's label pulse and icon pulse, a burst of particles, the point
// floating amounts rise from, and the tap that leads to the shop.
#pragma once

#include <QGraphicsObject>

#include "economy/CountUpView.h"
#include "platform/qt/Tween.h"
#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class ArtItem;
class PlantEffect;
class RichTextLabel;

class CurrencyBar : public QGraphicsObject, public CountUpView {
  Q_OBJECT
 public:
  CurrencyBar(QGraphicsItem* parent, const QString& name, double width, ArtRef icon);

  ArtItem* background;
  ArtItem* icon;
  RichTextLabel* label;
  PlantEffect* particles;
  // Where floating amounts rise to, in the parent's coordinates.
  QPointF risingPoint() const;

  void SetText(const std::string& text) override;
  void StartParticles() override;
  void ScaleLabel(float scale, float seconds) override;
  void PulseIcon() override;

  double width() const { return width_; }
  // Keeps the amount centred between the icon and `inset` units from the right end.
  void SetRightInset(double inset);
  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 signals:
  void clicked();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  void FitLabel();
  double width_;
  double space_ = 0;  // the label's width between the icon and the right inset
  Tween::Slot labelScale_, iconPulse_;
};

}  // namespace verdelle
