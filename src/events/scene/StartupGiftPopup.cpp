// The shop-unlock gift.
#include "events/scene/StartupGiftPopup.h"

#include "core/Main.h"
#include "events/CrystalReward.h"
#include "events/StartupGiftSeams.h"
#include "events/scene/PopupKit.h"
#include "events/scene/RewardScreens.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/RewardPainter.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Shows the crystal gift and pays it out when the player collects it. A seam bound in the
// constructor leads to Show, which writes the level into the label before the base popup opens.
// Collect then pays, shows the gain, hides the popup and leaves a hint about the shop. The
// constant kCrystals feeds the displayed amount, the payment and the gain screen, so the three
// agree.
const QSizeF kPanel(880, 980);

}  // namespace

StartupGiftPopup::StartupGiftPopup(QGraphicsItem* layer) : Popup(layer, QStringLiteral("StartupGiftPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QStringLiteral("礼物"), kPanel);
  auto* gems = new ArtItem(RewardPainter::Crystals(3, 300), popup());
  gems->setPos(0, -170);
  auto* amount =
      PopupKit::Message(*this, QStringLiteral("Amount"), QStringLiteral("<sprite=1> %1").arg(kCrystals), 20, 600);
  amount->SetFontSize(72);
  amount->SetBold(true);
  label = PopupKit::Message(*this, QStringLiteral("Label"), {}, 140, 740);
  auto* collect = PopupKit::MakeButton(popup(), QStringLiteral("StartupGiftPopup.Collect"), QStringLiteral("领取"),
                                       Palette::ButtonStyle::Green, QSizeF(440, 150), QPointF(0, 330));
  defaultButton = collect;
  connect(collect, &Button::clicked, this, [this] { Collect(); });
  // The level-up popup opens it when the shop's level is reached in the tutorial.
  show_ = StartupGiftSeams::show.Bind([this] { Show(); });
}

StartupGiftPopup::~StartupGiftPopup() {
  // Leaves the pointer alone if another instance has replaced this one.
  if (instance_ == this) instance_ = nullptr;
}

void StartupGiftPopup::Show() {
  // Filled in at each opening rather than in the constructor, so it uses the unlock level from the
  // configuration loaded at that time.
  label->SetText(QStringLiteral("Awesome! Here is another gift for reaching level %1!")
                     .arg(ZarnJsonData::data.Defaults.Shop_Lvl_Unlock));
  Popup::Show();
}

void StartupGiftPopup::Collect() {
  // A call while the popup is closed must not pay, and without game data there is no balance to
  // pay into; in that case the popup stays open.
  if (!IsOpen() || !Main::data) return;
  CrystalReward::Pay(*Main::data, kCrystals);
  RewardScreens::CrystalsGained(kCrystals);
  Hide();
  SoundBase::PlayOneShot(SoundClip::collect);
  RewardScreens::ShowHint(QStringLiteral("你可以在") + QStringLiteral("商店") +
                              QStringLiteral("花费 <color=#E15CA1><sprite=1>水晶</color>"),
                          kHintSeconds);
}

}  // namespace verdelle
