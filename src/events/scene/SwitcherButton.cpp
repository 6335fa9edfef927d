// The on/off switch.
#include "events/scene/SwitcherButton.h"
#include "platform/qt/art/Palette.h"

#include <QPainter>
#include <QVariantAnimation>

namespace verdelle {
namespace {

// Draws the switch and moves its knob, with one number, t_, standing for the whole look: 0 is off,
// 1 is on. Set records the logical state at once and either jumps or runs slide_, whose values go
// through Apply; Apply derives both tint and knob position from t_. The pill is 2 * 12.69 * 7.5 =
// 190.35 wide and 90 high.
constexpr QSizeF kPill(2 * (6.69 + 6.0) * SwitcherButton::kUnit, 12.0 * SwitcherButton::kUnit);

ArtRef PillArt() {
  return {QStringLiteral("switcher.bg"), kPill, [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::Color(Palette::kSwitchShadow));
            p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
            p.setBrush(Qt::white);
            // The inset is 3 on top but 6 below, which leaves a deeper rim of shadow under the
            // body.
            const QRectF body = r.adjusted(3, 3, -3, -6);
            p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
          }};
}

ArtRef KnobArt() {
  const double d = 10.0 * SwitcherButton::kUnit;
  return {QStringLiteral("switcher.knob"), QSizeF(d, d), [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::Color(Palette::kKnobShadow));
            p.drawEllipse(r.adjusted(2, 5, -2, 0));
            p.setBrush(Qt::white);
            p.drawEllipse(r.adjusted(2, 1, -2, -4));
          }};
}

}  // namespace

SwitcherButton::SwitcherButton(QGraphicsItem* parent, const QString& name) : Button(parent, name, PillArt()) {
  switcher_ = new ArtItem(KnobArt(), this);
  switcher_->setObjectName(name + ".Knob");
  // Lets presses on the knob fall through to the button under it.
  switcher_->setAcceptedMouseButtons(Qt::NoButton);
  // The knob is centred on the pill, whose art is centred on the button's position.
  slide_ = new QVariantAnimation(this);
  slide_->setDuration(static_cast<int>(kSeconds * 1000));
  connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { Apply(v.toDouble()); });
  // Matches the initial values of t_ and on_, so tint and knob are right before the first Set.
  Apply(1);
}

void SwitcherButton::Set(bool isOn, bool animated) {
  on_ = isOn;
  // A slide still running would go on calling Apply and undo the jump below.
  slide_->stop();
  const double target = isOn ? 1.0 : 0.0;
  if (!animated || t_ == target) {
    Apply(target);
    return;
  }
  // Starts from where the knob is now, so a tap in mid-slide turns it round without a jump.
  slide_->setStartValue(t_);
  slide_->setEndValue(target);
  slide_->start();
}

double SwitcherButton::knobX() const { return offPosX + (onPosX - offPosX) * t_; }

void SwitcherButton::Apply(double t) {
  t_ = t;
  // Blends one colour channel; adding 0.5 makes the cast round to nearest. From off 200 to on 101
  // at t 0.25 the sum is 175.75, giving 175.
  auto mix = [t](int off, int on) { return static_cast<int>(off + (on - off) * t + 0.5); };
  SetTint(QColor(mix(offColor.red(), onColor.red()), mix(offColor.green(), onColor.green()),
                 mix(offColor.blue(), onColor.blue())));
  switcher_->setPos(knobX() * kUnit, -1.5);
}

}  // namespace verdelle
