// The storage room built for the panel.
#include "garden/scene/StorageRoomScreen.h"

#include "garden/scene/PlantArchiver.h"
#include "garden/scene/PlantMover.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {

StorageRoomScreen::StorageRoomScreen(QGraphicsItem* list, QGraphicsItem* lowered, QObject* owner) : QObject(owner) {
  // The room is an item of the panel's list, so the panel's item tree owns it.
  archiver_ = new PlantArchiver(list, lowered, QSizeF(1040, 480));
  archiver_->setPos(20, 20);
  mover_ = new PlantMover(archiver_, this);
}

StorageRoomScreen::~StorageRoomScreen() = default;

void StorageRoomScreen::Shown() {
  archiver_->UpdateButtons();
  mover_->Activate();
}

void StorageRoomScreen::Hidden() { mover_->Deactivate(); }

void StorageRoomScreen::PlaceDropZone(double x, double y) { archiver_->buttonPlaceholder->setPos(x, y); }

void StorageRoomScreen::ShowOldRoom(bool shown, double x, double y) { archiver_->ShowOldRoom(shown, QPointF(x, y)); }

void StorageRoomScreen::ActivateMover() { mover_->Activate(); }

}  // namespace verdelle
