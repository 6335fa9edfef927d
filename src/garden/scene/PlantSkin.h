// The four art layers of a plant (background, planter, highlight,
// foreground) for one growth stage, with the copies used to cross-fade to
// the next stage, and the grey highlight the plant mover uses. At rest the
// four are shown as one piece of art, which costs a quarter of the drawing.
#pragma once

#include <QColor>
#include <array>

#include "garden/PlantArtRecipe.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;

class PlantSkin final : public LayerItem {
  Q_OBJECT
 public:
  explicit PlantSkin(QGraphicsItem* parent);

  ArtItem* whole;
  ArtItem* background;
  ArtItem* planter;
  ArtItem* highlight;
  ArtItem* foreground;
  ArtItem* background_animated;
  ArtItem* planter_animated;
  ArtItem* highlight_animated;
  ArtItem* foreground_animated;
  QColor origin = Qt::white;

  // Draws `stage` of `recipe` in planter colour `planterColor` with `pattern`.
  void Set(const PlantArtRecipe& recipe, int stage, const QColor& planterColor, const QString& pattern);
  std::array<ArtItem*, 4> layers() const { return {background, planter, highlight, foreground}; }

  // The plant fades in from nothing (the drop itself is the plant's).
  void PlaceAnimation();
  // Copies the shown stage to the cross-fade layers; call before Set.
  void BeginLevelUpAnimation();
  // Fades from the copies to the layers just set, over a second.
  void LevelUpAnimation();
  void Highlight();
  void UnHighlight();

 private:
  // Shows the separate layers (while they animate) or the single piece.
  void UseLayers(bool on);
  std::array<ArtItem*, 4> animatedLayers() const {
    return {background_animated, planter_animated, highlight_animated, foreground_animated};
  }
  QColor planterColor_ = Qt::white;
  bool highlighted_ = false;
  int stage_ = 0;
  Tween::Slot fade_;
};

}  // namespace verdelle
