// The flying bonus popup.
#include "events/scene/FlyingBonusPopup.h"

#include "core/Main.h"
#include "events/scene/FlyingBonus.h"
#include "events/scene/PopupKit.h"
#include "events/scene/RewardScreens.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BirdPainter.h"
#include "platform/qt/art/RewardPainter.h"
#include "publisher/AD.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

const QSizeF kPanel(880, 1000);

}  // namespace

// Every part hangs from popup(). The earnings line and the button's caption start without text,
// and Show() fills them at each opening.
FlyingBonusPopup::FlyingBonusPopup(QGraphicsItem* layer) : Popup(layer, QStringLiteral("FlyingBonusPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QStringLiteral("小鸟的礼物"), kPanel);
  auto* rays = new ArtItem(RewardPainter::Rays(560), popup());
  rays->setPos(0, -170);
  auto* bird = new ArtItem(BirdPainter::Bird(330, true), popup());
  bird->setPos(0, -170);
  earningsLabel = new RichTextLabel(popup(), QStringLiteral("FlyingBonusPopup.Earnings"));
  earningsLabel->SetFontSize(78);
  earningsLabel->SetBold(true);
  earningsLabel->SetColor(Palette::Color(Palette::kTextDark));
  earningsLabel->setPos(0, 80);
  PopupKit::Message(*this, QStringLiteral("Message"), QStringLiteral("小鸟从远方捎来了礼物！"), 180, 740);
  collectButton = PopupKit::MakeButton(popup(), QStringLiteral("FlyingBonusPopup.Collect"), {},
                                       Palette::ButtonStyle::Green, QSizeF(460, 150), QPointF(0, 340));
  collectLabel = collectButton->label();
  defaultButton = collectButton;
  connect(collectButton, &Button::clicked, this, [this] { WatchAd(); });
  auto* close = PopupKit::Close(*this, QStringLiteral("FlyingBonusPopup.Close"), kPanel);
  connect(close, &Button::clicked, this, [this] { ClickOnHide(); });
}

FlyingBonusPopup::~FlyingBonusPopup() {
  // A newer popup may already have registered itself, and its pointer must survive this one's
  // destruction.
  if (instance_ == this) instance_ = nullptr;
}

void FlyingBonusPopup::Show() {
  collectLabel->SetText(QStringLiteral("领取"));
  // The offer opens before its label is read, since the text shown below comes from the offer.
  // With no game data loaded, the offer stays as it was and its last label is shown.
  if (Main::data) offer.Open(*Main::data);
  earningsLabel->SetText(QString::fromStdString(offer.earningsLabel));
  Popup::Show();
  AD::OpenLoadMsg();
}

void FlyingBonusPopup::WatchAd() {
  // Once the offer counts as collected, further taps on the button end here.
  if (offer.collected) return;
  Collectx2AnimationComplete();
}

void FlyingBonusPopup::Collectx2AnimationComplete() {
  if (!Main::data) return;
  switch (offer.Collect(*Main::data)) {
    // Nothing was given, so the popup stays open and no sound plays.
    case FlyingBonusOffer::Outcome::None: return;
    case FlyingBonusOffer::Outcome::Crystals:
      RewardScreens::CrystalsAddedAtOnce(static_cast<int32_t>(offer.earnings));
      break;
    case FlyingBonusOffer::Outcome::Oxygen: RewardScreens::OxygenGained(offer.earnings); break;
  }
  Hide();
  SoundBase::PlayOneShot(SoundClip::collect);
}

// Serves both the close button and backing out. Collecting closes through Hide() directly and so
// never sends the bird off; here it leaves only if the offer is still uncollected.
void FlyingBonusPopup::ClickOnHide() {
  Hide();
  if (!offer.collected) FlyingBonus::FlyAwayNotCollected();
}

}  // namespace verdelle
