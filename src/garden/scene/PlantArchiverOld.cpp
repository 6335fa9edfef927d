// The stand-alone storage counter.
#include "garden/scene/PlantArchiverOld.h"

#include <QPainter>

#include "core/Main.h"
#include "garden/StorageRoom.h"
#include "garden/scene/ArchivedPlantsPopup.h"
#include "garden/scene/FloorBase.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/Palette.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

constexpr QSizeF kCrate{200, 150};
// Scale of the crate while an item is held over it: 200 by 150 grows to 240 by 180.
constexpr double kSwell = 1.2;
constexpr double kSwellSeconds = 0.25;

// A wooden crate seen from the front, its lid ajar.
ArtRef Crate() {
  return {QStringLiteral("storage/crate"), kCrate, [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            const QColor wood = Palette::Color(Palette::kWood);
            const QColor edge = Palette::Color(Palette::kWoodDark);
            const QRectF body(r.left() + 24, r.top() + 46, r.width() - 48, r.height() - 56);
            p.setPen(QPen(edge, 5));
            p.setBrush(wood);
            p.drawRoundedRect(body, 10, 10);
            // Two lines split the front into three planks. With a body 94 high they lie about 31
            // and 63 below its top edge.
            for (int k = 1; k < 3; ++k) {
              const double y = body.top() + body.height() * k / 3;
              p.drawLine(QPointF(body.left() + 6, y), QPointF(body.right() - 6, y));
            }
            QTransform lid;
            // Moving the origin to the body's top left corner before turning makes that corner the
            // hinge, so the lid's right end rises. The lid is then drawn in coordinates relative
            // to the hinge.
            lid.translate(body.left(), body.top());
            lid.rotate(-8);
            p.setTransform(lid, true);
            p.setBrush(wood.lighter(115));
            p.drawRoundedRect(QRectF(-6, -26, body.width() + 12, 22), 8, 8);
            p.resetTransform();
          }};
}

}  // namespace

PlantArchiverOld::PlantArchiverOld(QGraphicsItem* parent) : LayerItem(parent, QStringLiteral("StorageOld")) {
  instance_ = this;
  counter = new Button(this, QStringLiteral("StorageOld.Counter"), Crate());
  // The label is a child of the crate button, so it swells along with it and needs no tween of its
  // own.
  countLabel = new RichTextLabel(counter, QStringLiteral("StorageOld.Count"));
  countLabel->SetFontSize(46);
  countLabel->SetBold(true);
  countLabel->SetColor(Qt::white);
  countLabel->SetOutline(Palette::Color(Palette::kTextDark), 5);
  countLabel->setPos(0, 18);
  connect(counter, &Button::clicked, this, [this] { ShowPopup(); });
  ShowCounter();
}

PlantArchiverOld::~PlantArchiverOld() {
  if (instance_ == this) instance_ = nullptr;
}

void PlantArchiverOld::ShowCounter() { countLabel->SetText(QString::number(archivedPlantsCounter)); }

void PlantArchiverOld::Show() {
  const GameData* data = Main::data.get();
  FloorBase* base = FloorBase::Instance();
  // The stored records are counted afresh when the crate is shown. Between two calls the figure is
  // only stepped up and down by Archivate and PlantUnarchived. Without a world the last figure
  // stays.
  if (data && data->currentWorld) {
    archivedPlantsCounter = StorageRoom::Count(*data->currentWorld, base ? &base->column() : nullptr, false);
  }
  ShowCounter();
  setVisible(true);
}

void PlantArchiverOld::Highlight() {
  // Called at every drag move over the crate. Without this check the swelling would start over
  // each time.
  if (isHighlighted) return;
  isHighlighted = true;
  swell_.Start(Tween::To(counter, "scale", kSwell, kSwellSeconds));
}

void PlantArchiverOld::Unhighlight() {
  if (!isHighlighted) return;
  isHighlighted = false;
  swell_.Start(Tween::To(counter, "scale", 1.0, kSwellSeconds));
}

bool PlantArchiverOld::HitsDropZone(QPointF scenePos) const {
  // The crate button is the whole target, and it takes drops only while this room and its
  // ancestors are visible.
  return isVisible() && isVisibleTo(nullptr) && counter->contains(counter->mapFromScene(scenePos));
}

void PlantArchiverOld::Archivate(FloorPlaceItem* item) {
  Unhighlight();
  // An item that is not taken in leaves the count as it was.
  if (!TakeIn(item, counter->scenePos(), this)) return;
  ++archivedPlantsCounter;
  ShowCounter();
}

void PlantArchiverOld::PlantUnarchived() {
  // Being static, this can be called without holding the room, and it does nothing when none
  // exists. The seam handlers in PlantArchiver call it whichever of the two rooms is in use.
  PlantArchiverOld* room = instance_;
  if (!room) return;
  --room->archivedPlantsCounter;
  room->ShowCounter();
}

void PlantArchiverOld::ShowPopup() {
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  if (ArchivedPlantsPopup* popup = ArchivedPlantsPopup::Instance()) popup->Show();
}

}  // namespace verdelle
