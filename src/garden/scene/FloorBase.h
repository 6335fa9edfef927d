// The column of shelves of the shown world on screen: builds it from the
// world record, puts plants and decorations up, sells the next floor, runs
// the placing protocol with its markers, shows the selection marker and
// scrolls (by drag, wheel, touchpad and keys). The rules of all this live in
// FloorColumn.
#pragma once

#include <QPointF>

class QKeyEvent;
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "garden/FloorColumn.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class Floor;
class FloorPlace;
class PointerTracker;
class SceneKeys;

class FloorBase final : public LayerItem {
  Q_OBJECT
 public:
  // `worldRoot` is the camera's root; `scene` gives the pointer to scroll with.
  explicit FloorBase(QGraphicsItem* worldRoot);
  ~FloorBase() override;
  static FloorBase* Instance() { return instance_; }

  LayerItem* mover;     // carries the column; its height is the scroll position
  LayerItem* displays;  // over every floor: the plants' bubbles and countdowns
  ArtItem* plantSelector;
  std::vector<Floor*> floors;
  bool activePlaceholders = false;
  float baseY = -4.0f;
  float bannerY = 0.0f;
  float offsetY = 2.5f;
  bool shouldMove = false;
  bool doubleTouch = false;
  float doubleTouchTime = -10.0f;
  float currentSpeed = 0, previousPosY = 0, speed = 0, deltaY = 0;

  FloorColumn& column() { return column_; }
  const FloorColumn& column() const { return column_; }
  FloorPlaceItemData& itemToPlace() { return column_.itemToPlace; }

  // Subscribes to the frame and builds the column; the scene's start.
  void Start();
  void Reload();
  // Shows the floor the rules just added after a purchase.
  void CreateNextFloor();

  // Chooses the item to place and shows the free places' markers.
  PlacingStart BeginPlacing(const FloorPlaceItemData& item);
  // Placing is a layer of the back key: it hides the markers, and the item
  // waiting to be placed stays bought and unplaced.
  void ShowPlaceHolders();
  void HidePlaceHolders();
  bool HaveIdelPlaceHolders() const { return column_.HaveIdelPlaceHolders(); }
  // Puts the waiting item on `place` (a tap on its marker).
  void PlaceOn(FloorPlace& place);
  void ActivateFloorPlaceColliders();
  void DeactivateFloorPlaceColliders();
  FloorPlace* GetFloorPlace(const PlantData& record) const;
  FloorPlace* PlaceAt(int floor, int place) const;
  FloorPlace* GetPlaceHolderForGuide() const;

  void SelectPlant(const PlantData* record);

  void UpdateShelf();
  void Set(int shelfIndex);
  void ShowPreview(int shelfIndex);
  void HidePreview();

  // Scrolling (FloorBaseScroll.cpp).
  float position() const;
  void SetPosition(float y);
  float TopBound() const;
  void MoveFloorBy(float value, bool snapping);
  void MoveFloorTo(QPointF worldPosition, float offset);
  // Eases the column by `units` over the next frames, positive towards the
  // upper floors (a wheel's notch, an arrow key), within the bounds.
  void ScrollBy(float units);
  bool scrolling() const { return moverTween_.Running(); }
  static bool IsOnTop();
  static bool IsOnBottom();
  static bool IsOnTop(float y);
  static bool IsOnBottom(float y);

  static void UpdateFloorLock();
  static void UpdateFloorLockVisibility();
  void HideBanner();
  void OnUpdate();

 private:
  Floor* AddFloor(int index);
  Floor* ForSaleFloor() const;
  void LoadRecords();
  void SyncLocks();
  void UpdatePosition(float dt);
  void CheckBounds(float dt);
  void ReadPointer(float now, float dt);
  void ReadWheel(float dt);
  bool OnKey(const QKeyEvent& e);
  float UpperLimit() const;
  int ShownShelf() const;

  static inline FloorBase* instance_ = nullptr;
  FloorColumn column_;
  std::unique_ptr<PointerTracker> pointer_;
  SceneKeys* keys_ = nullptr;
  float pendingScroll_ = 0;  // of the wheel's notches and the keys, still to ease through
  Subscription update_;
  Subscription configChanged_;
  std::vector<SeamBinding> seams_;  // FloorSeams
  Tween::Slot moverTween_;
  Tween::Slot selectorTween_;
  AndroidBackButtonHandler placingBack_{[this] { HidePlaceHolders(); }};
  int preview_ = -1;
  float smoothDt_ = 1.0f / 60.0f;
};

}  // namespace verdelle
