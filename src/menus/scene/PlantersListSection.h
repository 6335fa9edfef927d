// The planters section of the customisation panel: a strip of colour swatches
// and a strip of pattern swatches for the plant picked (a tap on a plant picks
// another). Each strip opens from its header; a choice applies and is stored
// at once, and its strip collapses again.
#pragma once

#include <memory>
#include <vector>

#include "menus/scene/ListSection.h"

namespace verdelle {

class Button;
class LayerItem;
class PlanterStrip;
struct PlantData;

class PlantersListSection final : public ListSection {
  Q_OBJECT
 public:
  PlantersListSection(const Parts& parts, QObject* parent);

  PlanterStrip* colorScrollRect;
  PlanterStrip* patternScrollRect;
  std::vector<Button*> colorButtons;    // swatch k has colour k + 1
  std::vector<Button*> patternButtons;  // swatch k has pattern k
  std::shared_ptr<PlantData> data;
  int selectedColorButton = -1;
  int selectedPatternButton = -1;

  void Start() override;
  void Show() override;
  void Hide() override;
  void SetData(PlantData& record);
  void UpdateColorButtons();
  void UpdatePatternButtons();
  void SelectColor(int index);
  void SelectPattern(int index);

 private:
  // The picked record's plant stands on screen.
  bool Shown() const;
  void MakeSwatches();
  void ShowStrips(bool shown);
  std::vector<LayerItem*> colorMarks_, patternMarks_;  // highlight and selected, two per swatch
};

}  // namespace verdelle
