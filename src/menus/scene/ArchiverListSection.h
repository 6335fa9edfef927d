// The storage section of the customisation panel: the storage room's list,
// and move mode switched on and off with the section.
#pragma once

#include <QPointF>

#include "menus/scene/ListSection.h"

class QGraphicsItem;

namespace verdelle {

class StorageRoomView;

class ArchiverListSection final : public ListSection {
  Q_OBJECT
 public:
  ArchiverListSection(const Parts& parts, QGraphicsItem* lowered, QObject* parent);
  ~ArchiverListSection() override;

  void Show() override;
  void Hide() override;
  // For the panel, which holds this section and not the garden's screens:
  // where the lowered panel's drop zone stands, the older layout's
  // stand-alone storage counter, and move mode with the section hidden.
  void PlaceDropZone(QPointF at);
  void ShowOldRoom(bool shown, QPointF at);
  void ActivateMover();

 private:
  // The garden's storage room; null where no garden stands.
  StorageRoomView* room_;
};

}  // namespace verdelle
