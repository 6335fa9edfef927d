// The storage section of the customisation panel: the storage room's list,
// and move mode switched on and off with the section.
#pragma once

#include "menus/scene/ListSection.h"

class QGraphicsItem;

namespace verdelle {

class PlantArchiver;
class PlantMover;

class ArchiverListSection final : public ListSection {
  Q_OBJECT
 public:
  ArchiverListSection(const Parts& parts, QGraphicsItem* lowered, QObject* parent);
  ~ArchiverListSection() override;

  PlantArchiver* archiver;
  PlantMover* plantMover;

  void Show() override;
  void Hide() override;
};

}  // namespace verdelle
