// The padlock panel.
#include "garden/scene/FloorLock.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "garden/scene/Floor.h"
#include "garden/scene/WorldSpace.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/GardenPainter.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

// Draws the padlock card of a floor and passes the mouse on to that floor: a press to TouchDown, a
// move beyond the tap slop to StartDragging, a release over the card to Floor::Unlock. The floor
// decides about the purchase and calls back to animate the card. It also writes price and
// levelReq, after which UpdateLabels has to run.
int SpriteOf(BubbleType type) {
  switch (type) {
    case BubbleType::Yellow: return 2;
    case BubbleType::Purple: return 3;
    default: return 0;
  }
}

}  // namespace

FloorLock::FloorLock(Floor* floor) : QGraphicsObject(floor), floor_(floor) {
  setObjectName(QStringLiteral("FloorLock.%1").arg(floor->index));
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  namespace G = Palette;
  background = new ArtItem(GardenPainter::LockCard({G::kLockCardWidth, G::kLockCardHeight}), this);
  padlock = new ArtItem(GardenPainter::Padlock(0.95), this);
  WorldSpace::SetPos(padlock, -G::kLockCardWidth / 2 + 0.62, 0);
  label = new RichTextLabel(this, objectName() + ".Label");
  label->SetFontSize(50);
  label->SetBold(true);
  label->SetColor(Palette::Color(G::kLockText));
  // The text is laid out in canvas units and scaled down to the world units of the scene.
  label->setScale(1.0 / WorldSpace::kCanvasPerUnit);
  WorldSpace::SetPos(label, 0.42, 0);
}

QRectF FloorLock::boundingRect() const {
  namespace G = Palette;
  // Centred on the origin, which is also Qt's default scaling point, so the press shrinks the card
  // towards its middle.
  return {-G::kLockCardWidth / 2, -G::kLockCardHeight / 2, G::kLockCardWidth, G::kLockCardHeight};
}

void FloorLock::UpdateLabels() {
  const GameData* data = Main::data.get();
  const int level = data ? data->level : 1;
  // The same test as Floor::CanBuy, except that missing data counts as level 1. With levelReq 5,
  // level 4 shows the requirement and level 5 the price.
  if (level >= levelReq) {
    const BubbleType type = data && data->currentIsland ? data->currentIsland->bubbleType : BubbleType::Green;
    label->SetColor(Palette::Color(Palette::kLockText));
    label->SetText(QStringLiteral("解锁新楼层\n<sprite=%1> %2")
                       .arg(SpriteOf(type))
                       .arg(QString::fromStdString(StringExtension::ToCurrency(price))));
  } else {
    label->SetColor(Palette::Color(Palette::kLockTextNeedLevel));
    label->SetText(QStringLiteral("%1级解锁").arg(levelReq));
  }
}

void FloorLock::Unlock() {
  // Floor::Unlock has just started a tween back to 1.0; it would compete with the shrink for the
  // scale.
  press_.Kill();
  auto* shrink = Tween::To(this, "scale", 0.5, 0.4, QEasingCurve::InBack);
  Tween::OnFinished(shrink, this, [this] { hide(); });
  for (QGraphicsObject* part : {static_cast<QGraphicsObject*>(background), static_cast<QGraphicsObject*>(padlock),
                                static_cast<QGraphicsObject*>(label)}) {
    Tween::To(part, "opacity", 0.0, 0.4);
  }
  // Keeps a second tap from reaching the floor during the 0.4 seconds of fading; Floor::Lock
  // accepts the button again.
  setAcceptedMouseButtons(Qt::NoButton);
}

void FloorLock::PressTo(double s) { press_.Start(Tween::To(this, "scale", s, 0.2)); }

void FloorLock::StopPress() { press_.Kill(); }

void FloorLock::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    // Ignoring the press lets Qt offer it to the items beneath.
    e->ignore();
    return;
  }
  pressAt_ = e->scenePos();
  moved_ = false;
  floor_->TouchDown();
}

void FloorLock::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
  // Measured in scene coordinates, which stay put while the column scrolls under the pointer. Once
  // set, moved_ holds until the next press, even if the pointer returns.
  if (!moved_ && QLineF(pressAt_, e->scenePos()).length() > WorldSpace::kTapSlop) {
    moved_ = true;
    floor_->StartDragging();
  }
}

void FloorLock::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  // A release over the panel is a tap even after a drag; Unlock tells the two apart.
  if (contains(e->pos())) floor_->Unlock();
}

}  // namespace verdelle
