// The plants section of the bottom panel: one row per kind the world offers,
// the count of affordable rows that raises the tab's badge, pointing a row
// out, and hiding rows scrolled far out of view.
#pragma once

#include <QColor>
#include <vector>

#include "menus/PlantBuyCount.h"
#include "menus/scene/ListSection.h"

namespace verdelle {

class PlantButton;

class PlantListSection final : public ListSection {
  Q_OBJECT
 public:
  static constexpr double originY = 12;  // the first row's top in the content
  static constexpr double deltaY = 212;  // from one row to the next

  PlantListSection(Parts parts, QObject* parent = nullptr);

  void Start() override;
  // Builds the rows again (the kinds of the world changed).
  void UpdateButtons();
  void Check() override;
  void CheckBuyCount(bool listActive);
  void ShowBadge(bool newPlant);
  void HideBadge();
  void Highlight(int index);
  void DidScroll();

  const std::vector<PlantButton*>& rows() const { return rows_; }

  QColor badgeColorPlant{0x4D, 0xB4, 0x49};
  QColor badgeColorUpgrade{0x3E, 0x9E, 0xE4};

 private:
  std::vector<PlantButton*> rows_;
  std::vector<const PlantRow*> rowStates_;  // kept between frames: the count runs every frame
  PlantBuyCount count_;
};

}  // namespace verdelle
