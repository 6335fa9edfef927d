// The backgrounds section or the shelf-styles section of the customisation
// panel: one row per catalogue entry, the current one marked, a press
// applies and stores it, a held preview ends with the section.
#pragma once

#include <vector>

#include "menus/scene/ListSection.h"

namespace verdelle {

class StyleButton;

class StyleListSection final : public ListSection {
  Q_OBJECT
 public:
  enum class Kind { Backgrounds, Shelves };
  static constexpr double originY = 12;
  static constexpr double deltaY = 184;

  StyleListSection(Kind kind, const Parts& parts, QObject* parent);

  Kind kind;
  std::vector<StyleButton*> buttons;

  void Start() override;
  void Show() override;
  void Hide() override;
  void CreateButtons();
  void UpdateButtons();
  void Set(int index);

 private:
  int Count() const;
  int Stored() const;
};

}  // namespace verdelle
