// Storing items and listing what is stored.
#include "garden/scene/PlantArchiver.h"

#include <QPainter>

#include "core/Main.h"
#include "garden/StorageRoom.h"
#include "garden/StorageSeams.h"
#include "garden/scene/ArchivedButton.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/FloorPlaceItem.h"
#include "garden/scene/PlantArchiverOld.h"
#include "menus/CustomizationSeams.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// A dashed box with a box icon: where a dragged item can be dropped.
ArtRef DropZone(QSizeF size, bool lit) {
  // The lit flag is part of the art's name, so the lit and unlit boxes count as two pictures. The
  // painter lambda copies the flag and needs nothing else from this call.
  return {QStringLiteral("storage/zone-%1").arg(lit), size, [lit](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(lit ? Palette::Color(Palette::kDropZoneLit) : Palette::Color(Palette::kDropZone));
            QPen pen(Palette::Color(Palette::kCrateEdge), 6, Qt::DashLine);
            p.setPen(pen);
            p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 28, 28);
            // The icon is scaled from the shorter side, so it fits both a wide zone and a tall
            // one. For the 300 by 150 zone, s is 51 and the box is drawn 51 wide and about 41
            // high, a little above the centre.
            const double s = std::min(r.width(), r.height()) * 0.34;
            const QRectF box(r.center().x() - s / 2, r.center().y() - s * 0.62, s, s * 0.8);
            p.setPen(QPen(Palette::Color(Palette::kCrateEdge), 5));
            p.setBrush(Palette::Color(Palette::kCrate));
            p.drawRect(box);
            p.drawLine(QPointF(box.left(), box.top() + box.height() * 0.3),
                       QPointF(box.right(), box.top() + box.height() * 0.3));
          }};
}

}  // namespace

PlantArchiver::PlantArchiver(QGraphicsItem* parent, QGraphicsItem* lowered, QSizeF size)
    : LayerItem(parent, QStringLiteral("Storage")) {
  instance_ = this;
  counter = new RichTextLabel(this, QStringLiteral("Storage.Counter"));
  counter->SetFontSize(40);
  counter->SetBold(true);
  counter->SetColor(Palette::Color(Palette::kTextDark));
  counter->setPos(size.width() / 2, 30);
  scrollRect = new ScrollView(this, QStringLiteral("Storage.Scroll"), QSizeF(size.width(), size.height() - 70));
  scrollRect->setPos(0, 64);
  scrollPlaceholder = new ArtItem(DropZone(size, false), this);
  scrollPlaceholder->setObjectName(QStringLiteral("Storage.DropZone"));
  scrollPlaceholder->SetAnchor({0, 0});
  scrollPlaceholder->setZValue(10);
  scrollPlaceholder->hide();
  // This zone hangs under `lowered`, not under this item, so hiding the list does not hide it too.
  buttonPlaceholder = new ArtItem(DropZone({300, 150}, false), lowered);
  buttonPlaceholder->setObjectName(QStringLiteral("Storage.ButtonDropZone"));
  buttonPlaceholder->setZValue(10);
  buttonPlaceholder->hide();
  old = new PlantArchiverOld(lowered);
  old->hide();
  // Both rooms hear of a record placed again.
  seams_.push_back(StorageSeams::plantUnarchived.Bind([this](PlantData&) {
    PlantUnarchived();
    PlantArchiverOld::PlantUnarchived();
  }));
  seams_.push_back(StorageSeams::decorationUnarchived.Bind([this](DecorationData&) {
    PlantUnarchived();
    PlantArchiverOld::PlantUnarchived();
  }));
}

PlantArchiver::~PlantArchiver() {
  if (instance_ == this) instance_ = nullptr;
}

void PlantArchiver::ShowCounter() { counter->SetText(QStringLiteral("储存室 %1").arg(archivedPlantsCounter)); }

void PlantArchiver::UpdateButtons() {
  // The old rows go before the world is checked, so without a loaded world the list is left empty
  // and the counter keeps its last figure.
  for (ArchivedButton* b : buttons) delete b;
  buttons.clear();
  const GameData* data = Main::data.get();
  FloorBase* base = FloorBase::Instance();
  if (!data || !data->currentWorld) return;
  const auto rows = StorageRoom::Rows(*data->currentWorld, base ? &base->column() : nullptr);
  // The figure comes from the rows themselves, which keeps the counter and the list in step
  // whatever was added or taken away before.
  archivedPlantsCounter = static_cast<int>(rows.size());
  ShowCounter();
  int n = 0;
  for (const FloorPlaceItemData& record : rows) {
    auto* row = new ArchivedButton(scrollRect->content(), record, n);
    // Rows are centred across the viewport and stacked by index: the first three stand at 12, 162
    // and 312, and the content height below then becomes 462.
    row->setPos((scrollRect->viewport().width() - ArchivedButton::kWidth) / 2, originY + deltaY * n);
    buttons.push_back(row);
    ++n;
  }
  scrollRect->SetContentHeight(deltaY * n + originY);
}

void PlantArchiver::ShowButtonPlaceholder() {
  if (CustomizationSeams::isOpen()) {
    scrollPlaceholder->show();
  } else {
    buttonPlaceholder->show();
  }
}

void PlantArchiver::HideButtonPlaceholder() {
  scrollPlaceholder->hide();
  buttonPlaceholder->hide();
}

void PlantArchiver::Highlight() {
  // A drag calls this at every move over the zone. The guard lets the art be swapped and the panel
  // be opened just once per entry.
  if (isHighlighted) return;
  isHighlighted = true;
  scrollPlaceholder->SetArt(DropZone(scrollPlaceholder->art().size, true));
  scrollPlaceholder->show();
  // With the panel lowered, the item is over the small zone. Opening the panel brings up the list
  // area, which was shown lit just above, and it takes over from the small zone for the rest of
  // the drag.
  if (!CustomizationSeams::isOpen()) {
    CustomizationSeams::openArchiver();
    buttonPlaceholder->hide();
  }
}

void PlantArchiver::Unhighlight() {
  if (!isHighlighted) return;
  isHighlighted = false;
  scrollPlaceholder->SetArt(DropZone(scrollPlaceholder->art().size, false));
  if (!CustomizationSeams::isOpen()) HideButtonPlaceholder();
}

bool PlantArchiver::HitsDropZone(QPointF scenePos) const {
  for (const ArtItem* zone : {scrollPlaceholder, buttonPlaceholder}) {
    // A zone counts only while it and all its ancestors are shown, so one inside a hidden panel
    // cannot catch a drop. The scene point is mapped into each zone's own coordinates first.
    if (zone->isVisible() && zone->isVisibleTo(nullptr) && zone->contains(zone->mapFromScene(scenePos))) return true;
  }
  return false;
}

void PlantArchiver::Archivate(FloorPlaceItem* item) {
  // Unhighlight leaves the list zone showing while the panel is open, so it is hidden separately
  // here. If TakeIn then refuses the item, neither the count nor the list changes.
  Unhighlight();
  scrollPlaceholder->hide();
  // Into the room: it shrinks towards the storage room and is gone.
  if (!TakeIn(item, mapToScene(QPointF(scrollRect->viewport().width() / 2, 0)), this)) return;
  ++archivedPlantsCounter;
  UpdateButtons();
}

void PlantArchiver::PlantUnarchived() { UpdateButtons(); }

void PlantArchiver::ShowOldRoom(bool shown, QPointF at) {
  old->setPos(at);
  if (shown) {
    old->Show();
  } else {
    old->hide();
  }
}

StorageDropZone* PlantArchiver::InUse() {
  // PlantMover asks for the room at each step instead of keeping a pointer, so hit test, highlight
  // and storing all follow the current setting.
  if (ZarnJsonData::data.Defaults.Customization_Enable) return this;
  return old;
}

}  // namespace verdelle
