// An on/off switch: a coloured pill with a knob that slides to the side it is on.
#pragma once

#include <QColor>

#include "platform/qt/Button.h"
#include "platform/qt/art/Palette.h"

class QVariantAnimation;

namespace verdelle {

class SwitcherButton final : public Button {
  Q_OBJECT
 public:
  // Knob offsets in the switch's own units; the pill is drawn kUnit canvas units per unit.
  static constexpr double onPosX = 6.69;
  static constexpr double offPosX = -6.69;
  static constexpr double kUnit = 7.5;
  static constexpr double kSeconds = 0.25;

  SwitcherButton(QGraphicsItem* parent, const QString& name);

  // Over kSeconds when animated, else at once.
  void Set(bool isOn, bool animated);
  bool isOn() const { return on_; }
  // The knob's offset now, in the switch's units.
  double knobX() const;
  QColor color() const { return tint(); }

  QColor onColor = Palette::Color(Palette::kSwitcherTintOn);
  QColor offColor = Palette::Color(Palette::kSwitcherTintOff);

 private:
  void Apply(double t);  // 0 off, 1 on
  ArtItem* switcher_;
  QVariantAnimation* slide_;
  double t_ = 1;
  bool on_ = true;
};

}  // namespace verdelle
