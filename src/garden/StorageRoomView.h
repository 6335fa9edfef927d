// The storage room as the customisation panel's storage section shows it.
// The garden builds it (GardenSeams::makeStorageRoom); the section only
// tells it when it is shown and where its pieces stand (canvas units).
#pragma once

namespace verdelle {

class StorageRoomView {
 public:
  virtual ~StorageRoomView() = default;
  // The section opened: the list counts again and move mode starts.
  virtual void Shown() = 0;
  virtual void Hidden() = 0;
  // Where the lowered panel's drop zone stands.
  virtual void PlaceDropZone(double x, double y) = 0;
  // The older layout's stand-alone counter, shown at (x, y) or hidden.
  virtual void ShowOldRoom(bool shown, double x, double y) = 0;
  // Move mode while the section itself stays hidden.
  virtual void ActivateMover() = 0;
};

}  // namespace verdelle
