// The older storage room's list: every stored plant (in the world's map
// order), then every stored decoration, each with its button to place it
// again. Rows far outside the view are hidden while it scrolls.
#pragma once

#include <vector>

#include "events/scene/Popup.h"

namespace verdelle {

class ArchivedButton;
class ScrollView;

class ArchivedPlantsPopup final : public Popup {
  Q_OBJECT
 public:
  static constexpr double originY = 12;
  static constexpr double deltaY = 150;
  explicit ArchivedPlantsPopup(QGraphicsItem* layer);
  ~ArchivedPlantsPopup() override;
  static ArchivedPlantsPopup* Instance() { return instance_; }

  ScrollView* scrollRect;
  std::vector<ArchivedButton*> buttons;

  void Show() override;
  void Close();
  void UpdateButtons();
  void DidScroll();

 protected:
  void OnBack() override { Close(); }

 private:
  static inline ArchivedPlantsPopup* instance_ = nullptr;
};

}  // namespace verdelle
