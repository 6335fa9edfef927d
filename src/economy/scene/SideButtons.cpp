// The side column.
#include "economy/scene/SideButtons.h"

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "economy/SideButtonsSeams.h"
#include "economy/scene/MultiplierButton.h"
#include "events/TutorialSeams.h"
#include "menus/PanelSeams.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Keeps the multiplier button's visibility in step with the configuration, the player's level and
// the shop tutorial. Configuration changes, the shop tab, world reloads and a seam all lead to
// UpdateButtons, which works the answer out afresh, and the constructor runs it once for the
// starting state. Hide and Show switch the whole column and leave the button's own setting alone.
SideButtons::SideButtons(QGraphicsItem* interfaceLayer) : QGraphicsObject(interfaceLayer) {
  setObjectName("SideButtons");
  setZValue(5);
  instance_ = this;
  multiplierButton = new MultiplierButton(this);
  multiplierButton->setPos(24, 236);
  multiplierButton->setVisible(false);
  config_ = ZarnJsonData::onValueChange.Subscribe([this] { UpdateButtons(); });
  shopTab_ = PanelSeams::OnShopTabShown.Subscribe([this] { UpdateButtons(); });
  reload_ = GamePlay::OnReloadWorld.Subscribe([this] { UpdateButtons(); });
  seams_.push_back(SideButtonsSeams::updateButtons.Bind([this] { UpdateButtons(); }));
  seams_.push_back(SideButtonsSeams::hide.Bind([this] { Hide(); }));
  seams_.push_back(SideButtonsSeams::show.Bind([this] { Show(); }));
  UpdateButtons();
}

SideButtons::~SideButtons() {
  if (instance_ == this) instance_ = nullptr;
}

void SideButtons::UpdateButtonsIfNeeded() {
  if (instance_) instance_->UpdateButtons();
}

// The tutorial checks come last because they override the rule: ClickedOnShopTab shows the button
// even below the unlock level or before any game data exists.
void SideButtons::UpdateButtons() {
  const auto& d = ZarnJsonData::data.Defaults;
  bool shown = d.Shop_Type == 2 && Main::data && Main::data->level >= d.Shop_Lvl_Unlock;
  if (TutorialSeams::isOnStep(TutorialStep::ShowShopTab)) shown = false;
  if (TutorialSeams::isOnStep(TutorialStep::ClickedOnShopTab)) shown = true;
  multiplierButton->setVisible(shown);
}

void SideButtons::Hide() { setVisible(false); }

void SideButtons::Show() { setVisible(true); }

}  // namespace verdelle
