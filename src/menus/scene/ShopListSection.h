// The shop as a section of the bottom panel (when the shop is not a window):
// an oxygen tab with the six packs and a crystals tab with the free crystals.
#pragma once

#include <QColor>

#include "core/Event.h"
#include "menus/scene/ListSection.h"

namespace verdelle {

class ArtItem;
class Button;
class LayerItem;
class RichTextLabel;

class ShopListSection final : public ListSection {
  Q_OBJECT
 public:
  ShopListSection(Parts parts, QObject* parent = nullptr);

  void Start() override;
  void Show() override;
  void Check() override;
  void UpdateBadge();
  void SetOxygenTab();
  void SetCrystalsTab();
  void UpdateFreeCrystals();

  LayerItem* rect;
  LayerItem* oxygenScrollView;
  LayerItem* crystalsScrollView;
  Button* oxygenButtonBg;
  Button* crystalsButtonBg;
  LayerItem* freeCrystal;
  QColor activeColor{0xFF, 0xB3, 0x47};
  QColor inactiveColor{0xD8, 0xCC, 0xBA};

 private:
  Subscription confirmed_;
};

}  // namespace verdelle
