// The storage room the garden builds for the customisation panel: the room
// itself (PlantArchiver) and the move mode that carries items into it.
#pragma once

#include <QObject>

#include "garden/StorageRoomView.h"

class QGraphicsItem;

namespace verdelle {

class PlantArchiver;
class PlantMover;

class StorageRoomScreen final : public QObject, public StorageRoomView {
  Q_OBJECT
 public:
  StorageRoomScreen(QGraphicsItem* list, QGraphicsItem* lowered, QObject* owner);
  ~StorageRoomScreen() override;

  void Shown() override;
  void Hidden() override;
  void PlaceDropZone(double x, double y) override;
  void ShowOldRoom(bool shown, double x, double y) override;
  void ActivateMover() override;

 private:
  PlantArchiver* archiver_;
  PlantMover* mover_;
};

}  // namespace verdelle
