// The customisation icon and the shelves badge.
#include "menus/scene/CustomizationButton.h"

#include "core/Main.h"
#include "events/TutorialSeams.h"
#include "menus/CustomizationSeams.h"
#include "menus/MapSeams.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/StyleListSection.h"
#include "platform/qt/art/ArtItem.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

CustomizationButton::CustomizationButton(QGraphicsItem* holder, ArtRef old, ArtRef fresh)
    : Button(holder, QStringLiteral("TopBar.CustomizationIcon"), old),
      iconOld(std::move(old)),
      iconNew(std::move(fresh)) {
  instance_ = this;
  connect(this, &Button::clicked, this, [this] { Activate(); });
  seams_.push_back(CustomizationSeams::open.Bind([this] { Activate(); }));
  seams_.push_back(CustomizationSeams::refreshButton.Bind([this] { UpdateIcon(); }));
  // A world bought on the map: the new shelf style is pointed out.
  seams_.push_back(CustomizationSeams::showBadge.Bind([] { ShowBadge(true); }));
  ChangeIcon();
  // From the start: the configuration document may be read before the first frame.
  configChanged_ = ZarnJsonData::onValueChange.Subscribe([this] { UpdateIcon(); });
  start_.Start(Tween::Delay(this, 0, [this] { Start(); }));
}

CustomizationButton::~CustomizationButton() {
  if (instance_ == this) instance_ = nullptr;
}

void CustomizationButton::Start() {
  if (waitForInstance) ShowBadge(false);
}

void CustomizationButton::ChangeIcon() {
  const ZarnJsonData_Defaults& config = ZarnJsonData::data.Defaults;
  const ArtRef& icon = config.Customization_Enable ? iconNew : iconOld;
  if (art().key != icon.key) SetArt(icon);
  const GameData* d = Main::data.get();
  const bool shown = d && d->level >= config.Customization_Lvl_Unlock && !MapSeams::isShowing();
  setScale(shown ? 1.0 : 0.0);
}

void CustomizationButton::UpdateIcon() {
  ChangeIcon();
  // Back from the map: a request made there shows now, as on a first frame.
  if (!MapSeams::isShowing() && waitForInstance) ShowBadge(false);
}

void CustomizationButton::ShowBadge(bool hideOnClick) {
  CustomizationButton* button = instance_;
  // Over the map the garden's icon counts as absent: the request waits for its return.
  if (!button || MapSeams::isShowing()) {
    waitForInstance = true;
    return;
  }
  const ZarnJsonData_Defaults& config = ZarnJsonData::data.Defaults;
  if (!config.Customization_Enable) return;
  button->shouldHideOnClick = hideOnClick;
  // Only a request still pending from before the button existed shows.
  if (!waitForInstance) return;
  ListCustomization* panel = ListCustomization::Instance();
  if (!panel) return;
  ListSection* shelves = panel->shelvesSection;
  if (shelves->badge) shelves->badge->setVisible(!config.FTUE_Enable);
  if (shelves->badgeNew) shelves->badgeNew->setVisible(config.FTUE_Enable);
}

void CustomizationButton::HideBadge() {
  if (instance_ && !MapSeams::isShowing()) waitForInstance = false;
}

void CustomizationButton::Activate() {
  if (shouldHideOnClick) HideBadge();
  if (ListCustomization* panel = ListCustomization::Instance()) panel->Activate();
  TutorialSeams::deactivate();
  TutorialSeams::activate(TutorialStep::ArchiveClickButton);
}

}  // namespace verdelle
