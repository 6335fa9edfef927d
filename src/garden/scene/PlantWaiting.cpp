// The growth display of a seed.
#include "garden/scene/PlantWaiting.h"

#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/Timer.h"
#include "garden/SeedWait.h"
#include "garden/scene/PlantProgressBar.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// The display is laid out in canvas units and shrunk into the world.
constexpr double kUnit = Canvas::kHeight / (2 * WorldCamera::kOrthographicSize);
constexpr QPointF kButtonAt{0, -150};
constexpr QPointF kTimeAt{0, -300};
constexpr QPointF kBarAt{0, -250};

QPropertyAnimation* Tween(QObject* target, const char* property, QVariant from, QVariant to, int ms,
                          QEasingCurve ease = QEasingCurve::Linear) {
  auto* a = new QPropertyAnimation(target, property);
  a->setStartValue(from);
  a->setEndValue(to);
  a->setDuration(ms);
  a->setEasingCurve(ease);
  return a;
}

// `animation` after `delayMs`, as one piece of a parallel group.
QAbstractAnimation* After(int delayMs, QAbstractAnimation* animation) {
  auto* s = new QSequentialAnimationGroup;
  s->addPause(delayMs);
  s->addAnimation(animation);
  return s;
}

}  // namespace

PlantWaiting::PlantWaiting(QGraphicsItem* plant, std::shared_ptr<PlantData> record, std::function<void()> grownFromSeed)
    : QGraphicsObject(plant), record_(std::move(record)), grownFromSeed_(std::move(grownFromSeed)) {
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
  label->SetColor(Qt::white);
  label->SetOutline(QColor(0, 0, 0, 70), 3);
  label->SetText(QStringLiteral("加速"));
  label->setPos(0, 30);
  progress = new PlantProgressBar(this, "PlantWaiting.Progress");
  progress->setPos(kBarAt);
  timeLabel = new RichTextLabel(this, "PlantWaiting.Time");
  timeLabel->SetFontSize(40);
  timeLabel->SetBold(true);
  timeLabel->SetColor(Qt::white);
  timeLabel->SetOutline(Palette::Color(Palette::kTextGreen), 5);
  timeLabel->setPos(kTimeAt);
  connect(button, &Button::clicked, this, &PlantWaiting::Accelerate);
  SetCollider(false);
  setVisible(false);
}

PlantWaiting::~PlantWaiting() = default;

bool PlantWaiting::collEnabled() const { return button->isEnabled(); }

void PlantWaiting::SetCollider(bool on) { button->setEnabled(on); }

void PlantWaiting::StartWait(const GameData_World* world) {
  if (!record_) return;
  const SeedWait::Start start = SeedWait::StartWait(*record_, world);
  if (start == SeedWait::Start::NotASeed) {
    Hide();
    return;
  }
  setVisible(true);
  setOpacity(1);
  button->SetTint(availableColor);
  if (start == SeedWait::Start::Resumed) {
    SetCollider(true);
  } else {
    Appear();
  }
  timerUpdate_ = record_->timer->OnUpdate.Subscribe([this] { OnTimerUpdate(); });
  timerComplete_ = record_->timer->OnComplete.Subscribe([this] { TimeOut(); });
  // Grown some other way (the plant list's accelerate): the display goes.
  frame_ = Main::OnUpdate.Subscribe([this] {
    if (record_->level > 0 && isVisible() && !fadeOut_) Hide();
  });
  OnTimerUpdate();
}

void PlantWaiting::Appear() {
  SetCollider(false);
  for (QGraphicsObject* o : {static_cast<QGraphicsObject*>(label), static_cast<QGraphicsObject*>(timeLabel),
                             static_cast<QGraphicsObject*>(progress), static_cast<QGraphicsObject*>(button),
                             static_cast<QGraphicsObject*>(RVIcon)})
    o->setOpacity(0);
  delete appear_;
  appear_ = new QParallelAnimationGroup(this);
  timeLabel->setPos(kTimeAt + QPointF(0, 1.5 * kUnit));
  appear_->addAnimation(After(500, Tween(timeLabel, "pos", timeLabel->pos(), kTimeAt, 250, QEasingCurve::OutBack)));
  appear_->addAnimation(After(500, Tween(timeLabel, "opacity", 0.0, 1.0, 250)));
  for (QObject* o : {static_cast<QObject*>(progress), static_cast<QObject*>(label), static_cast<QObject*>(button),
                     static_cast<QObject*>(RVIcon)})
    appear_->addAnimation(After(750, Tween(o, "opacity", 0.0, 1.0, 250)));
  button->setScale(0.55);
  auto* grow = Tween(button, "scale", 0.55, 1.0, 500, QEasingCurve::OutBack);
  connect(grow, &QAbstractAnimation::finished, this, [this] { SetCollider(true); });
  appear_->addAnimation(After(750, grow));
  button->setPos(kButtonAt - QPointF(0, 1.75 * kUnit));
  appear_->addAnimation(After(500, Tween(button, "pos", button->pos(), kButtonAt, 250)));
  appear_->start();
}

void PlantWaiting::OnTimerUpdate() {
  if (!record_ || !record_->timer) return;
  timeLabel->SetText(QString::fromStdString(SeedWait::Countdown(record_->timer->GetTimeLeft())));
  progress->SetAmount(record_->timer->GetPercentage());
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
    fadeOut_->addAnimation(Tween(o, "opacity", static_cast<QGraphicsObject*>(o)->opacity(), 0.0, 250));
  connect(fadeOut_, &QAbstractAnimation::finished, this, [this] {
    setVisible(false);
    fadeOut_->deleteLater();
    fadeOut_ = nullptr;
  });
  fadeOut_->start();
  if (grownFromSeed_) grownFromSeed_();
}

void PlantWaiting::Hide() {
  if (appear_) appear_->stop();
  timerUpdate_.Reset();
  timerComplete_.Reset();
  frame_.Reset();
  SetCollider(false);
  setVisible(false);
}

void PlantWaiting::Accelerate() {
  if (!record_ || !collEnabled()) return;
  // The plant shows it grew (through its view); the display goes with the seed.
  if (SeedWait::Accelerate(*record_)) Hide();
}

}  // namespace verdelle
