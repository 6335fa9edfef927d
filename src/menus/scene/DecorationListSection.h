// The decorations tab of the bottom panel: one row per catalogue decoration,
// rebuilt whenever the tab is shown.
#pragma once

#include <vector>

#include "menus/scene/ListSection.h"

namespace verdelle {

class DecorationButton;

class DecorationListSection final : public ListSection {
  Q_OBJECT
 public:
  static constexpr double originY = 12;
  static constexpr double deltaY = 212;

  DecorationListSection(const Parts& parts, QObject* parent);

  void Start() override;
  void Show() override;
  void Check() override;
  void UpdateButtons();
  const std::vector<DecorationButton*>& rows() const { return rows_; }

 private:
  std::vector<DecorationButton*> rows_;
};

}  // namespace verdelle
