// The older storage room, used while customisation is switched off: a crate
// with the number of stored plants by the lowered panel's tabs. Items are
// dropped on it; a tap opens the list of stored records.
#pragma once

#include <QPointF>
#include <vector>

#include "garden/scene/StorageDropZone.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class Button;
class RichTextLabel;

class PlantArchiverOld final : public LayerItem, public StorageDropZone {
  Q_OBJECT
 public:
  explicit PlantArchiverOld(QGraphicsItem* parent);
  ~PlantArchiverOld() override;
  static PlantArchiverOld* Instance() { return instance_; }

  Button* counter;  // the crate; it swells while an item is over it
  RichTextLabel* countLabel;
  bool isHighlighted = false;
  int archivedPlantsCounter = 0;

  // Counts the stored plants again and shows the crate.
  void Show();
  void Highlight() override;
  void Unhighlight() override;
  bool Highlighted() const override { return isHighlighted; }
  bool HitsDropZone(QPointF scenePos) const override;
  void Archivate(FloorPlaceItem* item) override;
  static void PlantUnarchived();
  void ShowPopup();

 private:
  void ShowCounter();
  static inline PlantArchiverOld* instance_ = nullptr;
  Tween::Slot swell_;
};

}  // namespace verdelle
