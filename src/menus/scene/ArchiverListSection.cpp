// The storage section.
#include "menus/scene/ArchiverListSection.h"

#include "garden/scene/PlantArchiver.h"
#include "garden/scene/PlantMover.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {

ArchiverListSection::ArchiverListSection(const Parts& parts, QGraphicsItem* lowered, QObject* parent)
    : ListSection(QStringLiteral("Customization.Archive"), parts, parent) {
  archiver = new PlantArchiver(section, lowered, QSizeF(1040, 480));
  archiver->setPos(20, 20);
  plantMover = new PlantMover(archiver, this);
}

ArchiverListSection::~ArchiverListSection() = default;

void ArchiverListSection::Show() {
  ListSection::Show();
  archiver->UpdateButtons();
  plantMover->Activate();
}

void ArchiverListSection::Hide() {
  ListSection::Hide();
  plantMover->Deactivate();
}

void ArchiverListSection::PlaceDropZone(QPointF at) { archiver->buttonPlaceholder->setPos(at); }

void ArchiverListSection::ShowOldRoom(bool shown, QPointF at) { archiver->ShowOldRoom(shown, at); }

void ArchiverListSection::ActivateMover() { plantMover->Activate(); }

}  // namespace verdelle
