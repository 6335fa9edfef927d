// The top bar's gardener button.
#include "economy/scene/GardenerButton.h"

#include "economy/GardenerSeams.h"
#include "economy/scene/GardenerPopup.h"
#include "economy/scene/TopBarIcons.h"
#include "platform/qt/art/UiPainter.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Shows the gardener flag on two switches, this button's and the popup's, and hands a tap to the
// seam that opens the popup. UpdateSwitcher() reads the flag afresh at each call, and shown_ holds
// the state last drawn so that unchanged art is kept.
const QSizeF kSwitch(64, 34);

}  // namespace

GardenerButton::GardenerButton(QGraphicsItem* parent, double size)
    : Button(parent, QStringLiteral("TopBar.Gardener"), TopBarIcons::Gardener(size)) {
  instance_ = this;
  switcher = new ArtItem(UiPainter::Switch(kSwitch, true), this);
  switcher->setObjectName(QStringLiteral("TopBar.Gardener.Switch"));
  switcher->setPos(0, size * 0.5);
  connect(this, &Button::clicked, this, [this] { ShowPopup(); });
  // Needs instance_ and switcher set. As shown_ starts at -1, this first call replaces the initial
  // "on" art whatever the flag is.
  UpdateSwitcher();
}

GardenerButton::~GardenerButton() {
  if (instance_ == this) instance_ = nullptr;
}

bool GardenerButton::Active() { return ZarnJsonData::data.Defaults.Gardener; }

void GardenerButton::ShowPopup() { GardenerSeams::open(); }

QVariant GardenerButton::itemChange(GraphicsItemChange change, const QVariant& value) {
  // The flag may have changed while the button was hidden.
  if (change == ItemVisibleHasChanged && value.toBool()) UpdateSwitcher();
  return Button::itemChange(change, value);
}

void GardenerButton::UpdateSwitcher() {
  const bool on = Active();
  if (GardenerButton* b = instance_; b && b->shown_ != static_cast<int>(on)) {
    b->shown_ = on;
    b->switcher->SetArt(UiPainter::Switch(kSwitch, on));
  }
  // Outside the button's check, so the popup is updated even when there is no button or its art is
  // already right.
  if (GardenerPopup* popup = GardenerPopup::Instance()) popup->ShowSwitch(on);
}

}  // namespace verdelle
