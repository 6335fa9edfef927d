// One shelf of the column: its places, its padlock panel while it is for
// sale, and buying it with a tap on that panel.
#pragma once

#include <vector>

#include "core/Event.h"
#include "garden/FloorColumn.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {

class ArtItem;
class FloorBase;
class FloorLock;
class FloorPlace;

class Floor final : public LayerItem {
  Q_OBJECT
 public:
  // World units kept around the floor's children (a bounce, a grown plant's pulse).
  static constexpr double kRoom = 0.25;
  Floor(FloorBase* base, QGraphicsItem* mover, int index);
  ~Floor() override;

  std::vector<FloorPlace*> places;
  FloorLock* floorLock;
  ArtItem* shelf;
  bool isLocked = false;
  int index;
  bool dragging = false;

  // For sale: price, level requirement, padlock panel; places hidden.
  void Lock();
  // Deep-locked scenery above the floor for sale: a faded shelf, no price.
  void LockDeep();
  // Open for planting (after a purchase, or when built so).
  void Open();
  FloorState state() const { return state_; }
  void UpdatePrice();
  bool CanBuy() const;
  void SetShelf(int style);

  // Input of the padlock panel.
  void TouchDown();
  void StartDragging();
  void Unlock();

 private:
  void ShowPlaces(bool shown);
  FloorBase* base_;
  FloorState state_ = FloorState::Open;
  Subscription decorationAdded_;
};

}  // namespace verdelle
