// The boosters section of the bottom panel: the inventory strip and the
// section titles (when the shop is a window and open to the player), the
// row of use buttons with the reload, and the upgrade rows; and its layout
// while the boosters tutorial runs.
#pragma once

#include <array>
#include <vector>

#include "menus/scene/ListSection.h"

class QGraphicsItem;

namespace verdelle {

class BoosterButton;
class BoostersActivator;
class Inventory;
class LayerItem;
class RichTextLabel;

class BoostersListSection final : public ListSection {
  Q_OBJECT
 public:
  // Canvas units per unit of the activators' layout.
  static constexpr double kUnit = 3;
  static constexpr double kRowStep = 212;

  BoostersListSection(Parts parts, QObject* parent = nullptr);

  void Show() override;
  void Hide() override;

  LayerItem* section_new;
  std::array<BoostersActivator*, 3> activators{};  // fertilizer, watering, repellant
  std::vector<QGraphicsItem*> reloadBoosterButtons;
  std::vector<QGraphicsItem*> upgradeButtons;
  RichTextLabel* titlePremiumBoosters;
  RichTextLabel* titleBasicBoosters;
  Inventory* inventory;

 private:
  void ArrangeForTutorial();
  void Layout(bool newLayout);
  LayerItem* activatorRow_;
  LayerItem* upgradeRows_;
  LayerItem* reloadSlot_;
};

}  // namespace verdelle
