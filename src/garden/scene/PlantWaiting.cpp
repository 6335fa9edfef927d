// The growth display of a seed.
#include "garden/scene/PlantWaiting.h"

#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/Timer.h"
#include "garden/GrowthWait.h"
#include "garden/scene/Plant.h"
#include "garden/scene/PlantProgressBar.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/Tween.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// The display is laid out in canvas units and shrunk into the world.
constexpr double kUnit = WorldCamera::kCanvasPerUnit;
// Measured from the plant's origin with y growing downwards, so from the bottom up stand the
// button, the bar and the time.
constexpr QPointF kButtonAt{0, -172};
constexpr QPointF kTimeAt{0, -318};
constexpr QPointF kBarAt{0, -268};

// `animation` after `delay` seconds, as one unstarted piece of a group.
QAbstractAnimation* Delayed(double delay, QAbstractAnimation* animation) {
  // The sequence takes ownership of `animation`, and the group the caller adds it to takes
  // ownership of the sequence, so it needs no parent here.
  auto* s = new QSequentialAnimationGroup;
  s->addPause(Tween::Ms(delay));
  s->addAnimation(animation);
  return s;
}

}  // namespace

PlantWaiting::PlantWaiting(Plant& plant) : QGraphicsObject(&plant), parent_(plant), overlay_(*this, plant, QPointF()) {
  setObjectName("PlantWaiting");
  setScale(1.0 / kUnit);
  setZValue(30);
  button = new Button(this, "PlantWaiting.Button", UiPainter::Button(QSizeF(150, 104), Palette::ButtonStyle::Orange),
                      UiPainter::Button(QSizeF(150, 104), Palette::ButtonStyle::Orange, true));
  button->setPos(kButtonAt);
  RVIcon = new ArtItem(ListArt::Glyph(ButtonGlyph::Accelerate, 62), button);
  RVIcon->setObjectName("PlantWaiting.Icon");
  RVIcon->setPos(0, -8);
  label = new RichTextLabel(button, "PlantWaiting.Label");
  label->SetFontSize(26);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kTextLight));
  label->SetOutline(Palette::Color(Palette::kWaitOutline), 3);
  label->SetText(QStringLiteral("加速"));
  label->setPos(0, 30);
  progress = new PlantProgressBar(this, "PlantWaiting.Progress");
  progress->setPos(kBarAt);
  timeLabel = new RichTextLabel(this, "PlantWaiting.Time");
  timeLabel->SetFontSize(40);
  timeLabel->SetBold(true);
  timeLabel->SetColor(Palette::Color(Palette::kTextLight));
  timeLabel->SetOutline(Palette::Color(Palette::kTextGreen), 5);
  timeLabel->setPos(kTimeAt);
  connect(button, &Button::clicked, this, &PlantWaiting::Accelerate);
  // The button's enabled state is the one record of whether a tap counts. It stays off until
  // StartWait resumes a wait or the entrance has finished.
  SetCollider(false);
  setVisible(false);
}

PlantWaiting::~PlantWaiting() {
  // Drawn above the floors, it may go before its plant (the column taken down).
  if (parent_.waiting == this) parent_.waiting = nullptr;
}

bool PlantWaiting::collEnabled() const { return button->isEnabled(); }

void PlantWaiting::SetCollider(bool on) { button->setEnabled(on); }

void PlantWaiting::StartWait() {
  // The plant's object starts the wait when it is made and again when it is
  // placed: the second start must not cut the appearance short.
  if (timerComplete_.Active()) return;
  PlantData& record = *parent_.data;
  // StartWait on the record decides the case: no seed hides the display, a resumed wait shows it
  // ready for taps, and a new one plays the entrance.
  const GrowthWait::Start start = GrowthWait::StartWait(record, Main::data ? Main::data->currentWorld : nullptr);
  if (start == GrowthWait::Start::NotASeed) {
    Hide();
    return;
  }
  setVisible(true);
  setOpacity(1);
  // The display does not follow its plant between waits, so its place is brought up to date before
  // it is seen.
  overlay_.Follow();
  button->SetTint(availableColor);
  if (start == GrowthWait::Start::Resumed) {
    SetCollider(true);
  } else {
    Appear();
  }
  // After the record's own handler, which raises the level.
  timerUpdate_ = record.timer->OnUpdate.Subscribe([this] { OnTimerUpdate(); });
  // While this subscription is active, a further StartWait returns early. TimeOut and Hide reset
  // it, which lets a later wait begin.
  timerComplete_ = record.timer->OnComplete.Subscribe([this] { TimeOut(); });
  // Fills in the time and the bar now, without waiting for the timer's first update.
  OnTimerUpdate();
}

void PlantWaiting::Appear() {
  SetCollider(false);
  for (QGraphicsObject* o : {static_cast<QGraphicsObject*>(label), static_cast<QGraphicsObject*>(timeLabel),
                             static_cast<QGraphicsObject*>(progress), static_cast<QGraphicsObject*>(button),
                             static_cast<QGraphicsObject*>(RVIcon)})
    o->setOpacity(0);
  // The group is kept after it ends so that Hide can stop it, and is replaced here when another
  // wait begins.
  delete appear_;
  appear_ = new QParallelAnimationGroup(this);
  timeLabel->setPos(kTimeAt + QPointF(0, 1.5 * kUnit));
  appear_->addAnimation(Delayed(0.5, Tween::Make(timeLabel, "pos", kTimeAt, 0.25, QEasingCurve::OutBack)));
  appear_->addAnimation(Delayed(0.5, Tween::Make(timeLabel, "opacity", 1.0, 0.25)));
  // The label and the icon are children of the button, so their opacity is multiplied by the
  // button's: with both at 0.5 the icon is drawn at 0.25.
  for (QObject* o : {static_cast<QObject*>(progress), static_cast<QObject*>(label), static_cast<QObject*>(button),
                     static_cast<QObject*>(RVIcon)})
    appear_->addAnimation(Delayed(0.75, Tween::Make(o, "opacity", 1.0, 0.25)));
  button->setScale(0.55);
  auto* grow = Tween::Make(button, "scale", 1.0, 0.5, QEasingCurve::OutBack, 0.55);
  // The growth starts after 0.75 s and takes 0.5 s, so the button accepts taps 1.25 s after the
  // entrance began.
  connect(grow, &QAbstractAnimation::finished, this, [this] { SetCollider(true); });
  appear_->addAnimation(Delayed(0.75, grow));
  button->setPos(kButtonAt - QPointF(0, 1.75 * kUnit));
  appear_->addAnimation(Delayed(0.5, Tween::Make(button, "pos", kButtonAt, 0.25)));
  appear_->start();
}

void PlantWaiting::OnTimerUpdate() {
  const PlantData& record = *parent_.data;
  if (!record.timer) return;
  overlay_.Follow();
  // Every frame runs this; the text changes once a second.
  const TimeSpan left = record.timer->GetTimeLeft();
  // Whole seconds, rounded down and held at zero: 4.9 s left counts as 4, and a timer that has run
  // 0.2 s over counts as 0 rather than a negative number.
  const int64_t second = std::max<int64_t>(0, left.Ticks()) / TimeSpan::FromSeconds(1).Ticks();
  if (second != shownSecond_) {
    shownSecond_ = second;
    timeLabel->SetText(QString::fromStdString(GrowthWait::Countdown(left)));
  }
  progress->SetAmount(record.timer->GetPercentage());
  if (Main::Clock().frameCount % 30 == 0 && collEnabled()) button->SetTint(availableColor);
}

void PlantWaiting::TimeOut() {
  timerUpdate_.Reset();
  timerComplete_.Reset();
  SetCollider(false);
  delete fadeOut_;
  fadeOut_ = new QParallelAnimationGroup(this);
  for (QObject* o : {static_cast<QObject*>(label), static_cast<QObject*>(timeLabel), static_cast<QObject*>(progress),
                     static_cast<QObject*>(RVIcon), static_cast<QObject*>(button)})
    fadeOut_->addAnimation(Tween::Make(o, "opacity", 0.0, 0.25));
  connect(fadeOut_, &QAbstractAnimation::finished, this, [this] {
    setVisible(false);
    // This runs inside the group's own finished signal, so the group must not be deleted on the
    // spot. The null pointer then tells Hide that no fade is running.
    fadeOut_->deleteLater();
    fadeOut_ = nullptr;
  });
  fadeOut_->start();
  // Comes last so that, if the plant calls Hide in response, fadeOut_ is already set and the fade
  // is not cut off.
  parent_.GrownFromSeed();
}

void PlantWaiting::Hide() {
  // A group stopped before its end does not emit finished for the growth, so the button is not
  // enabled again after it is switched off below.
  if (appear_) appear_->stop();
  timerUpdate_.Reset();
  timerComplete_.Reset();
  SetCollider(false);
  // During a fade the display stays visible, and the fade's own handler hides it at the end.
  if (!fadeOut_) setVisible(false);
}

void PlantWaiting::Accelerate() {
  // The plant grows, shows it, and hides this display.
  if (collEnabled()) parent_.Accelerate();
}

}  // namespace verdelle
