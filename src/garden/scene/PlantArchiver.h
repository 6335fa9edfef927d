// The storage room in the customisation panel: its drop zones (the open
// panel's list area, or a small zone by the tabs while the panel is lowered),
// taking items in, and the list of stored records to place again.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

#include "core/Seam.h"
#include "garden/scene/StorageDropZone.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArchivedButton;
class ArtItem;
class FloorPlaceItem;
class PlantArchiverOld;
class RichTextLabel;
class ScrollView;

class PlantArchiver final : public LayerItem, public StorageDropZone {
  Q_OBJECT
 public:
  static constexpr double originY = 12;
  static constexpr double deltaY = 150;
  // `parent` holds the list; `lowered` is where the zone by the tabs stands,
  // and the older counter used while the panel's room is switched off.
  PlantArchiver(QGraphicsItem* parent, QGraphicsItem* lowered, QSizeF size);
  ~PlantArchiver() override;
  static PlantArchiver* Instance() { return instance_; }

  PlantArchiverOld* old;
  RichTextLabel* counter;
  ArtItem* buttonPlaceholder;
  ArtItem* scrollPlaceholder;
  ScrollView* scrollRect;
  std::vector<ArchivedButton*> buttons;
  bool isHighlighted = false;
  int archivedPlantsCounter = 0;

  // Counts and lists the stored records again (when shown).
  void UpdateButtons();
  void ShowButtonPlaceholder();
  void HideButtonPlaceholder();
  void Highlight() override;
  void Unhighlight() override;
  bool Highlighted() const override { return isHighlighted; }
  bool HitsDropZone(QPointF scenePos) const override;
  void Archivate(FloorPlaceItem* item) override;
  void PlantUnarchived();
  // With customisation switched off the older counter stands at `at` (in
  // the lowered panel) and counts again; otherwise it is hidden.
  void ShowOldRoom(bool shown, QPointF at);
  // The room that takes items now: this one, or the older counter while
  // customisation is switched off.
  StorageDropZone* InUse();

 private:
  void ShowCounter();
  static inline PlantArchiver* instance_ = nullptr;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
