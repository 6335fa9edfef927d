// The time-jump screen.
#include "economy/scene/TimeJumpScreen.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <algorithm>

#include "core/Main.h"
#include "economy/TimeJump.h"
#include "economy/TimeJumpSeams.h"
#include "economy/scene/BubbleBar.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// The screen's dim: a plain colour over the whole canvas.
ArtRef Dim() {
  return {QStringLiteral("timejump/dim"), QSizeF(Canvas::kWidth, Canvas::kHeight), [](QPainter& p, const QRectF& r) {
            QRadialGradient g(r.center(), r.height() * 0.6);
            g.setColorAt(0, Palette::Color(Palette::kTimeJumpSkyTop));
            g.setColorAt(1, Palette::Color(Palette::kTimeJumpSkyBottom));
            p.fillRect(r, g);
          }};
}

}  // namespace

// Builds the items once and hides them; Show only resets and replays them. The quit handler and
// the seam capture this screen, and both are held by its members.
TimeJumpScreen::TimeJumpScreen(QGraphicsItem* layer) : QGraphicsObject(layer) {
  setObjectName("TimeJumpScreen");
  setZValue(10);
  instance_ = this;
  overlay = new LayerItem(this, "TimeJumpScreen.Overlay");
  auto* dim = new ArtItem(Dim(), overlay);
  dim->SetAnchor(QPointF(0, 0));
  clock = new ArtItem(IconPainter::Get(Icon::TimeJump, 420), overlay);
  clock->setObjectName("TimeJumpScreen.Clock");
  clock->setPos(Canvas::kWidth / 2, Canvas::kHeight / 2 - 160);
  label = new RichTextLabel(overlay, "TimeJumpScreen.Label");
  label->SetFontSize(130);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kTextLight));
  label->SetOutline(Palette::Color(Palette::kRibbonPurpleText), 12);
  label->setPos(Canvas::kWidth / 2, Canvas::kHeight / 2 + 180);
  setVisible(false);
  setAcceptedMouseButtons(Qt::LeftButton);
  quitting_ = Main::OnApplicationQuitting.Subscribe([this] {
    // Paid now, so the save that follows holds the oxygen.
    for (const Pending& p : pending_) {
      // The timer goes with its jump, since the payment is made here instead of in Finish.
      if (Main::HasTasks()) Main::Tasks().Cancel(p.task);
      Pay(p.type, false);
    }
    pending_.clear();
  });
  show_ = TimeJumpSeams::show.Bind([this](InventoryItemType t) { Show(t); });
}

TimeJumpScreen::~TimeJumpScreen() {
  if (Main::HasTasks())
    for (const Pending& p : pending_) Main::Tasks().Cancel(p.task);
  if (instance_ == this) instance_ = nullptr;
}

// The area depends on visibility, so Show and Finish call prepareGeometryChange before they switch
// it.
QRectF TimeJumpScreen::boundingRect() const { return isVisible() ? Canvas::Rect() : QRectF(); }

void TimeJumpScreen::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  // The garden waits while the jump plays.
  e->accept();
}

// A second call during a jump restarts the animations and adds its own entry. With jumps begun at
// 0 s and 1 s, the first is paid at 2.8 s while the screen stays up, and the second at 3.8 s, when
// it hides. Without a task queue nothing could end the jump, so nothing starts.
void TimeJumpScreen::Show(InventoryItemType jump) {
  if (!Main::HasTasks()) return;
  type = jump;
  prepareGeometryChange();
  setVisible(true);
  overlay->setOpacity(0);
  fade_.Start(Tween::To(overlay, "opacity", 1.0, 0.25, QEasingCurve::Linear, 0.0));
  label->SetText(QString::fromStdString(TimeJump::Label(jump)));
  label->setScale(0);
  bounce_.Start(Tween::To(label, "scale", 1.0, 1.0, QEasingCurve::OutBounce, 0.0));
  // The clock's race round: one turn and a half over the jump.
  clock->setRotation(0);
  spin_.Start(Tween::To(clock, "rotation", 540.0, kSeconds, QEasingCurve::InOutSine, 0.0));
  // The task may outlive the screen, so it holds a QPointer, which turns null when the screen is
  // deleted.
  const FrameTasks::TaskId id = Main::Tasks().AfterSeconds(kSeconds, [alive = QPointer<TimeJumpScreen>(this)] {
    if (alive) alive->Finish();
  });
  pending_.push_back({jump, id});
}

void TimeJumpScreen::Finish() {
  if (pending_.empty()) return;
  // Jumps end in the order they began.
  const InventoryItemType jump = pending_.front().type;
  // The jump leaves the list before it is paid, so the quit handler, which pays whatever is still
  // listed, cannot pay it again.
  pending_.erase(pending_.begin());
  if (pending_.empty()) {
    prepareGeometryChange();
    setVisible(false);
  }
  Pay(jump, true);
}

// Pays nothing without game data or a current island. At quit `show` is false: TimeJump::Pay still
// runs, but the oxygen bar's animation and the sound are left out.
void TimeJumpScreen::Pay(InventoryItemType jump, bool show) {
  GameData* data = Main::data.get();
  if (!data || !data->currentIsland) return;
  // The rates of this moment, not of the moment the jump began.
  const double amount = TimeJump::Pay(*data, jump);
  if (!show) return;
  BubbleBar::AddAnimate(amount);
  SoundBase::PlayOneShot(SoundClip::collect);
}

}  // namespace verdelle
