// The world choice for a special plant of the calendar when several worlds
// are owned. However it closes (its button, the back key, another popup, the
// guide, the game quitting), the plant goes once to the world chosen.
#pragma once

#include <array>

#include "core/Event.h"
#include "events/scene/Popup.h"

namespace verdelle {

class ArtItem;
class Button;
class PlantInfo;
class RichTextLabel;

class DailyRewardsDecisionPopup final : public Popup {
  Q_OBJECT
 public:
  static constexpr int kWorlds = 3;

  explicit DailyRewardsDecisionPopup(QGraphicsItem* layer);
  ~DailyRewardsDecisionPopup() override;
  static DailyRewardsDecisionPopup* Instance() { return instance_; }

  RichTextLabel* plantTitle;
  ArtItem* thumbnail;
  std::array<Button*, kWorlds> worldButtons{};
  std::array<ArtItem*, kWorlds> buttonBackgrounds{};
  int32_t index = -1;  // the world chosen; -1 until the first Show
  const PlantInfo* info = nullptr;

  void Show(const PlantInfo& plant);
  void ChooseWorld(int32_t world);
  // Grants the plant to the chosen world and closes.
  void Close();
  void HideImmediately() override;

 protected:
  void OnBack() override { Close(); }

 private:
  void Grant();
  static inline DailyRewardsDecisionPopup* instance_ = nullptr;
  Subscription quitting_;
};

}  // namespace verdelle
