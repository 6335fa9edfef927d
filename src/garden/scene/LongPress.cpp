// The long-press ring and what its completion starts.
#include "garden/scene/LongPress.h"

#include <QPainter>
#include <QVariantAnimation>

#include "core/GameData.h"
#include "core/Main.h"
#include "garden/LongPressSeams.h"
#include "garden/MoverSeams.h"
#include "garden/scene/Decoration.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/Plant.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"
#include "menus/PanelSeams.h"
#include "platform/qt/Tween.h"
#include "platform/qt/art/Palette.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {
// Runs the ring shown during a long press and acts when it is full. The start seam leads to Show,
// which keeps a weak handle on the record and calls Begin; the hide seam leads to Hide. One
// animation drives both the drawn fill and, through its finished signal, Activate. Stopping it
// early emits no finished, so a cancelled press starts nothing.
constexpr double kRadius = 0.32;

// A record that names no world is looked up in the current one; null when there is no game data
// either.
GameData_World* WorldOf(GameData_World* inside) {
  if (inside) return inside;
  return Main::data ? Main::data->currentWorld : nullptr;
}

// The owning handle of a record the world lists; empty when it lists none.
std::weak_ptr<PlantData> Owned(PlantData& record) {
  GameData_World* world = WorldOf(record.insideWorld);
  if (!world || !world->plants) return {};
  // The seam passes a bare pointer, so the owning handle is found by comparing addresses in the
  // world's lists. An unlisted record gives an empty handle, and Activate then does nothing.
  for (const auto& [kind, list] : *world->plants) {
    if (!list) continue;
    for (const auto& p : *list)
      if (p.get() == &record) return p;
  }
  return {};
}

std::weak_ptr<DecorationData> Owned(DecorationData& record) {
  GameData_World* world = WorldOf(record.insideWorld);
  if (!world || !world->decorations) return {};
  for (const auto& [index, d] : *world->decorations)
    if (d.get() == &record) return d;
  return {};
}

}  // namespace

LongPress::LongPress(QGraphicsItem* worldRoot) : QGraphicsObject(worldRoot) {
  instance_ = this;
  setObjectName(QStringLiteral("LongPress"));
  setZValue(60);
  hide();
  fillAnim_ = new QVariantAnimation(this);
  fillAnim_->setStartValue(0.0);
  fillAnim_->setEndValue(1.0);
  fillAnim_->setDuration(Tween::Ms(kSeconds));
  fillAnim_->setEasingCurve(QEasingCurve::InSine);
  connect(fillAnim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    fill_ = v.toDouble();
    update();
  });
  connect(fillAnim_, &QVariantAnimation::finished, this, [this] { Activate(); });
  start_ =
      LongPressSeams::start.Bind([this](PlantData* plant, DecorationData* decoration, float x, float y, bool hanging) {
        const QPointF touch(x, y);
        if (plant) {
          // The ring stands over the plant's object if the record has one, else over the touch
          // itself.
          auto* view = dynamic_cast<Plant*>(plant->plant);
          Show(*plant, touch, view ? view->WorldPosition() : touch, hanging);
        } else if (decoration) {
          auto* view = dynamic_cast<Decoration*>(decoration->decoration);
          Show(*decoration, touch, view ? WorldSpace::WorldOf(view) : touch);
        }
      });
  hide_ = LongPressSeams::hide.Bind([this] { Hide(); });
}

LongPress::~LongPress() {
  fillAnim_->stop();
  if (instance_ == this) instance_ = nullptr;
}

QRectF LongPress::boundingRect() const {
  // Leaves 0.05 around the ring on each side, so its smoothed edge lies inside the repainted area.
  return {-kRadius - 0.05, -kRadius - 0.05, 2 * kRadius + 0.1, 2 * kRadius + 0.1};
}

void LongPress::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  const QRectF r(-kRadius, -kRadius, 2 * kRadius, 2 * kRadius);
  p->setPen(Qt::NoPen);
  p->setBrush(Palette::Color(Palette::kPressRing));
  p->drawEllipse(r);
  p->setBrush(Palette::Color(Palette::kPressFill));
  // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock. The pie
  // starts at the top and the negative span turns it clockwise: a fill of 0.25 gives -1440, a
  // quarter turn.
  p->drawPie(r.adjusted(0.03, 0.03, -0.03, -0.03), 90 * 16, static_cast<int>(-fill_ * 360 * 16));
}

bool LongPress::pressing() const { return fillAnim_->state() == QAbstractAnimation::Running; }

void LongPress::Show(PlantData& record, QPointF touch, QPointF at, bool isHanging) {
  plantRecord_ = Owned(record);
  // At most one of the two handles is kept, so Activate never acts on the item of an earlier
  // press.
  decorationRecord_.reset();
  touchPosition = touch;
  plantPosition = at;
  // The ring is raised above the plant's position: with the plant at y 3 it stands at 3.5, or at
  // 4.7 for a hanging one.
  Begin(at, isHanging ? 1.7 : 0.5);
}

void LongPress::Show(DecorationData& record, QPointF touch, QPointF at) {
  // Without the first-time flow a decoration has nothing to offer on a long press.
  if (!ZarnJsonData::data.Defaults.FTUE_Enable) return;
  plantRecord_.reset();
  decorationRecord_ = Owned(record);
  touchPosition = touch;
  plantPosition = at;
  Begin(at, 0.95);
}

void LongPress::Begin(QPointF at, double raise) {
  position = {at.x(), at.y() + raise};
  WorldSpace::SetPos(this, position.x(), position.y());
  // start() does nothing on a running animation, so a new press must stop the old fill to begin
  // again from zero.
  fillAnim_->stop();
  fill_ = 0;
  show();
  update();
  fillAnim_->start();
}

void LongPress::Hide() {
  fillAnim_->stop();
  hide();
  // Dropping the handles along with the ring leaves no record behind for a later Activate.
  plantRecord_.reset();
  decorationRecord_.reset();
}

void LongPress::Activate() {
  hide();
  // Only a record still standing in the garden can be picked up.
  std::shared_ptr<PlantData> plant = std::exchange(plantRecord_, {}).lock();
  // The handles are emptied before any seam is called, while the locked pointers keep the record
  // alive through the calls below.
  std::shared_ptr<DecorationData> decoration = std::exchange(decorationRecord_, {}).lock();
  // A record whose object is gone, for instance after Plant::Remove, is not picked up.
  if (plant && !plant->plant) plant.reset();
  if (decoration && !decoration->decoration) decoration.reset();
  if (!plant && !decoration) return;
  const float x = static_cast<float>(touchPosition.x()), y = static_cast<float>(touchPosition.y());
  if (ZarnJsonData::data.Defaults.FTUE_Enable) {
    CustomizationSeams::activate();
    if (plant) MoverSeams::startPlant(*plant, x, y);
    if (decoration) MoverSeams::startDecoration(*decoration, x, y);
    return;
  }
  // Only plants get this far, as Show turns decorations away when the flow is off.
  if (!plant) return;
  PanelSeams::highlight(plant->index);
  // Scrolls to the plant's own position, not to the raised one of the ring.
  if (FloorBase* base = FloorBase::Instance()) base->MoveFloorTo(plantPosition, 0);
}

}  // namespace verdelle
