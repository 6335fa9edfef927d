// A seasonal event's popup.
#include "events/scene/SeasonalEventPopup.h"

#include "core/Main.h"
#include "events/SeasonalEventSeams.h"
#include "events/scene/PopupKit.h"
#include "events/scene/RewardScreens.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/RewardPainter.h"
#include "services/LogEvents.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// One popup class serves three seasonal events, with the kind choosing its name, title, emblem and
// plant. The window holds two alternative layers, the offer and the thank-you, while the panel,
// emblems and plant stay visible under both. Show records the appearance and refreshes the plant
// list, then Preview resets the window to the offer and opens it. Accepting runs Watch and
// Success, which grant the plant and swap the layers; the thank-you button or the back key then
// closes the window.
const QSizeF kPanel(900, 1160);

struct Look {
  const char* name;
  const char* title;
  EventEmblem emblem;
};

// Halloween leaves the switch for the final return, so a value outside the listed kinds gets the
// Halloween look as well.
Look LookOf(SeasonalEvent::Kind kind) {
  switch (kind) {
    case SeasonalEvent::Kind::Valentine: return {"ValentinePopup", "情人节快乐!", EventEmblem::Heart};
    case SeasonalEvent::Kind::Christmas: return {"ChristmasPopup", "圣诞快乐!", EventEmblem::Tree};
    case SeasonalEvent::Kind::Halloween: break;
  }
  return {"HalloweenPopup", "万圣节快乐!", EventEmblem::Pumpkin};
}

}  // namespace

// The base and the plant lookup use the parameter k; the base is built before the member kind has
// a value.
SeasonalEventPopup::SeasonalEventPopup(QGraphicsItem* layer, SeasonalEvent::Kind k)
    : Popup(layer, QString::fromUtf8(LookOf(k).name)),
      kind(k),
      info(PlantInfoManager::GetSpecialPlantInfo(SeasonalEvent::Of(k).plant)) {
  // One slot per kind: a newer popup of the same kind replaces the older one here.
  instances_[static_cast<size_t>(kind)] = this;
  const Look look = LookOf(kind);
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QString::fromUtf8(look.title), kPanel);
  offer = new LayerItem(popup(), objectName() + QStringLiteral(".Offer"));
  popupThanks = new LayerItem(popup(), objectName() + QStringLiteral(".Thanks"));
  popupThanks->hide();
  for (const double x : {-300.0, 300.0}) {
    auto* emblem = new ArtItem(RewardPainter::Emblem(look.emblem, 150), popup());
    emblem->setPos(x, -330);
  }
  // Without plant information the picture and its name are left out, and the rest of the window is
  // still built.
  if (info) {
    auto* plant = new ArtItem(PlantPainter::Whole(info->art, PlantPainter::kStages - 1,
                                                  Palette::Color(info->originColor), {}, QSizeF(380, 380)),
                              popup());
    plant->setPos(0, -250);
    auto* name = new RichTextLabel(popup(), objectName() + QStringLiteral(".PlantTitle"));
    name->SetText(QString::fromStdString(info->title));
    name->SetFontSize(58);
    name->SetBold(true);
    name->SetColor(Palette::Color(Palette::kTextDark));
    name->setPos(0, -20);
  }
  auto* message = new RichTextLabel(offer, objectName() + QStringLiteral(".Message"));
  message->SetText(QStringLiteral("节日限定植物，仅这个星期！\n现在就免费领取吧。"));
  message->SetFontSize(Palette::kBodyFont);
  message->SetColor(Palette::Color(Palette::kTextDark));
  message->SetWidth(760);
  message->setPos(0, 120);
  acceptButton = PopupKit::MakeButton(offer, objectName() + QStringLiteral(".Accept"), QStringLiteral("免费领取"),
                                      Palette::ButtonStyle::Orange, QSizeF(460, 150), QPointF(0, 390));
  connect(acceptButton, &Button::clicked, this, [this] { Watch(); });
  auto* close = PopupKit::Close(*this, objectName() + QStringLiteral(".Close"), kPanel);
  // Close puts the button directly under the window. Moving it to the offer makes it disappear
  // with that layer, so the thank-you is left by its own button or the back key.
  close->setParentItem(offer);
  connect(close, &Button::clicked, this, [this] { Hide(); });
  auto* thanks = new RichTextLabel(popupThanks, objectName() + QStringLiteral(".ThanksMessage"));
  thanks->SetText(QStringLiteral("谢谢！种子已放进植物列表，\n快去把它种下吧。"));
  thanks->SetFontSize(Palette::kBodyFont);
  thanks->SetColor(Palette::Color(Palette::kTextDark));
  thanks->SetWidth(760);
  thanks->setPos(0, 120);
  thanksButton =
      PopupKit::MakeButton(popupThanks, objectName() + QStringLiteral(".ThanksButton"), QStringLiteral("好的"),
                           Palette::ButtonStyle::Green, QSizeF(420, 150), QPointF(0, 390));
  connect(thanksButton, &Button::clicked, this, [this] { Thanks(); });
  // The level-up popup offers it through these.
  SeasonalEventSeams::Popup& seam = kind == SeasonalEvent::Kind::Valentine   ? SeasonalEventSeams::valentine
                                    : kind == SeasonalEvent::Kind::Christmas ? SeasonalEventSeams::christmas
                                                                             : SeasonalEventSeams::halloween;
  seams_.push_back(seam.exists.Bind([] { return true; }));
  seams_.push_back(seam.appeared.Bind([this] { return appeared(kind); }));
  // This goes through Show rather than Preview, so an opening asked for from outside is recorded
  // as an appearance too.
  seams_.push_back(seam.show.Bind([this] { Show(); }));
}

SeasonalEventPopup::~SeasonalEventPopup() {
  // Cleared only if the slot still points here, so a newer popup of this kind stays reachable.
  if (instances_[static_cast<size_t>(kind)] == this) instances_[static_cast<size_t>(kind)] = nullptr;
}

SeasonalEventPopup* SeasonalEventPopup::Instance(SeasonalEvent::Kind kind) {
  return instances_[static_cast<size_t>(kind)];
}

void SeasonalEventPopup::Show() {
  // Recorded before the list is told to read its plant kinds again, so that the reading finds the
  // appearance already noted.
  SeasonalEvent::RecordAppearance(kind, RewardScreens::WorldShown());
  // The list now offers the event's plant in this world.
  RewardScreens::PlantKindsChanged(false);
  Preview();
}

// Opens the offer without recording an appearance. The layers, default button and grant flag are
// reset first because the same object is reused and may have been closed on its thank-you layer.
void SeasonalEventPopup::Preview() {
  offer->show();
  popupThanks->hide();
  defaultButton = acceptButton;
  granted_ = false;
  // The qualified call matters: a plain Show() would come back to this class's override, which
  // calls Preview again without end.
  Popup::Show();
}

void SeasonalEventPopup::Watch() { Success(); }

// A closed popup or missing game data ends the call before the flag is set, so accepting can still
// work later. The flag covers one showing, as Preview clears it.
void SeasonalEventPopup::Success() {
  // The thank-you panel replaces the accept button: a second grant cannot happen.
  if (granted_ || !IsOpen() || !Main::data) return;
  // Set before the calls below, so a click arriving during them is turned away.
  granted_ = true;
  LogEvents::AdShownRewarded(AdRewardSource::SpecialEvent);
  SeasonalEvent::Grant(kind, *Main::data, RewardScreens::WorldShown());
  RewardScreens::PlantKindsChanged(false);
  offer->hide();
  popupThanks->show();
  // Enter and Space follow the visible layer; otherwise they would go on clicking the hidden
  // accept button.
  defaultButton = thanksButton;
  SoundBase::PlayOneShot(SoundClip::collect);
}

void SeasonalEventPopup::Thanks() {
  popupThanks->hide();
  Hide();
}

// The back key takes the same way out as the button of whichever layer is showing. After a grant
// it only closes the window, and the plant stays granted.
void SeasonalEventPopup::OnBack() {
  if (popupThanks->isVisible())
    Thanks();
  else
    Hide();
}

}  // namespace verdelle
