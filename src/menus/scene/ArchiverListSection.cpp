// The storage section.
#include "menus/scene/ArchiverListSection.h"

#include "garden/GardenSeams.h"
#include "garden/StorageRoomView.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {

// Ties the storage room's life on screen to the section's: showing or hiding the section does the
// same for the room, after the base class has done its part. The remaining calls are passed
// straight on, and each does nothing when room_ is null.
ArchiverListSection::ArchiverListSection(const Parts& parts, QGraphicsItem* lowered, QObject* parent)
    : ListSection(QStringLiteral("Customization.Archive"), parts, parent),
      room_(GardenSeams::makeStorageRoom(section, lowered, this)) {}

ArchiverListSection::~ArchiverListSection() = default;

void ArchiverListSection::Show() {
  ListSection::Show();
  if (room_) room_->Shown();
}

void ArchiverListSection::Hide() {
  ListSection::Hide();
  if (room_) room_->Hidden();
}

void ArchiverListSection::PlaceDropZone(QPointF at) {
  if (room_) room_->PlaceDropZone(at.x(), at.y());
}

void ArchiverListSection::ShowOldRoom(bool shown, QPointF at) {
  if (room_) room_->ShowOldRoom(shown, at.x(), at.y());
}

void ArchiverListSection::ActivateMover() {
  if (room_) room_->ActivateMover();
}

}  // namespace verdelle
