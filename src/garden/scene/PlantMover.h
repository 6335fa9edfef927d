// Move mode: while it is on, a press on a plant or decoration picks it up, a
// drag carries it (previewing a swap with what stands on the hovered place),
// and a release puts it on the last place hovered, or in the storage room
// when dropped there. The rules of the move are StorageRoom::Switch.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {

class FloorPlace;
class FloorPlaceItem;
class PlantArchiver;

class PlantMover final : public QObject {
  Q_OBJECT
 public:
  static constexpr double kGlideSeconds = 0.5;
  // The carried item's layer stands over the customisation panel and the
  // top bar, under the shop window and the map.
  static constexpr double kCarrierZ = 25;
  explicit PlantMover(PlantArchiver* archiver, QObject* parent = nullptr);
  ~PlantMover() override;
  static PlantMover* Instance() { return instance_; }
  static bool IsActive() { return instance_ && instance_->isActive; }

  bool isActive = false;
  QPointer<FloorPlaceItem> draggingItem;
  QPointer<FloorPlaceItem> replacingItem;
  FloorPlace* initialPlace = nullptr;
  FloorPlace* currentPlace = nullptr;
  QPointF initialPos, initialDragPos;  // world units, y up

  void Activate();
  void Deactivate();
  static void DeactivateIfNeeded();
  void BeginDrag(FloorPlaceItem* item, QPointF position);
  void Drag(FloorPlaceItem* item, QPointF position);
  void EndDrag(FloorPlaceItem* item);
  void SwitchPlaces();

 private:
  void Unset();
  void Highlight(FloorPlaceItem* item, bool on);
  FloorPlace* PlaceUnder(QPointF scenePos) const;
  QGraphicsItem* Carrier();
  static void GlideHome(FloorPlaceItem* item, FloorPlace* place);
  static inline PlantMover* instance_ = nullptr;
  PlantArchiver* archiver_;
  QPointer<LayerItem> carrier_;
  std::vector<SeamBinding> seams_;
  Subscription paused_;
};

}  // namespace verdelle
