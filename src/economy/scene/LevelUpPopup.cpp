// The level-up popup.
#include "economy/scene/LevelUpPopup.h"

#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "events/SeasonalEventSeams.h"
#include "events/StartupGiftSeams.h"
#include "events/TutorialSeams.h"
#include "events/scene/CollectCrystalButton.h"
#include "events/scene/PopupKit.h"
#include "menus/MapSeams.h"
#include "platform/Device.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "publisher/AD.h"
#include "services/Ads.h"
#include "services/LogEvents.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Show() opens the reward, picks a layout and arranges the buttons, and three paths lead on from
// there. Collect() pays at once, the triple path pays 0.2 seconds after a finished video has
// closed the popup, and the five-fold path chooses first, animates for two seconds and then pays.
// The shared reward object keeps the state between these steps, and its outcomes decide whether a
// path goes on. Plain and triple also run FollowUpPopup() before they close this popup.
const QSizeF kPanel(860, 1060);
const QSizeF kButton(520, 140);

QString Oxygen(double amount) { return QString::fromStdString(StringExtension::ToCurrency(amount)); }

}  // namespace

LevelUpPopup::LevelUpPopup(QGraphicsItem* layer) : Popup(layer, QStringLiteral("LevelUpPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  title = PopupKit::Title(*this, QStringLiteral("升级奖励"), kPanel);
  auto* glow = new ArtItem(IconPainter::Get(Icon::Star, 260), popup());
  glow->setPos(0, -250);
  glow->setOpacity(0.9);
  auto* bubble = new ArtItem(IconPainter::Get(Icon::OxygenGreen, 190), popup());
  bubble->setPos(0, -236);
  rewardLabel = new RichTextLabel(popup(), QStringLiteral("LevelUpPopup.Reward"));
  rewardLabel->SetFontSize(78);
  rewardLabel->SetBold(true);
  rewardLabel->SetColor(Palette::Color(Palette::kTextDark));
  rewardLabel->setPos(0, -60);
  rewardLabel2 = new RichTextLabel(popup(), QStringLiteral("LevelUpPopup.Reward2"));
  rewardLabel2->SetFontSize(50);
  rewardLabel2->SetColor(Palette::Color(Palette::kTextDark));
  rewardLabel2->setPos(0, 10);
  rewardLabel2->hide();
  multiplyLabel = new RichTextLabel(popup(), QStringLiteral("LevelUpPopup.Multiply"));
  multiplyLabel->SetFontSize(96);
  multiplyLabel->SetBold(true);
  multiplyLabel->SetColor(Palette::Color(Palette::kAccentGreen));
  multiplyLabel->SetOutline(Palette::Color(Palette::kTextLight), 8);
  multiplyLabel->setPos(250, -150);
  multiplyLabel->setOpacity(0);
  notice = new RichTextLabel(popup(), QStringLiteral("LevelUpPopup.Notice"));
  notice->SetFontSize(44);
  notice->SetBold(true);
  notice->SetColor(Palette::Color(Palette::kBadge));
  notice->setPos(0, 40);
  notice->setOpacity(0);
  collectButton = PopupKit::MakeButton(popup(), QStringLiteral("LevelUpPopup.Collect"), QStringLiteral("领取"),
                                       Palette::ButtonStyle::Green, kButton, {0, 140});
  collectx2Button = PopupKit::MakeButton(popup(), QStringLiteral("LevelUpPopup.Collectx2"), QStringLiteral("▶ x3 领取"),
                                         Palette::ButtonStyle::Orange, kButton, {0, 300});
  // Shares the x3 button's spot only until Arrange() gives each visible button its own row.
  crystalsButton = new CollectCrystalButton(popup(), QStringLiteral("LevelUpPopup.CollectCrystals"),
                                            QStringLiteral("x5 领取"), kButton);
  crystalsButton->setPos(0, 300);
  defaultButton = collectButton;
  connect(collectButton, &Button::clicked, this, [this] { Collect(); });
  connect(collectx2Button, &Button::clicked, this, [this] { TapCollectx2(); });
  connect(crystalsButton, &Button::clicked, this, [this] { CollectCrystals(); });
}

LevelUpPopup::~LevelUpPopup() {
  if (instance_ == this) instance_ = nullptr;
}

int LevelUpPopup::LayoutFor(int type, bool crystalBarExists) {
  // Other types, such as 0 or 7, give layout 1 as well.
  if ((type == 2 || type == 3) && crystalBarExists) return type;
  return 1;
}

void LevelUpPopup::SetRewardText(double amount) {
  rewardLabel->SetText(QStringLiteral("<sprite=0> ") + Oxygen(amount));
}

void LevelUpPopup::Arrange() {
  // The x3 button needs a video that can be shown, so layout 2 without one offers the same buttons
  // as layout 3. Reads `layout`, which must be set before this runs.
  const bool triple = Ads::CanShowRewarded(AdRewardSource::LevelUp, true);
  collectx2Button->setVisible(triple && layout != 3);
  crystalsButton->setVisible(layout != 1);
  crystalsButton->OnEnable();
  // Visible buttons are stacked without gaps: all three stand at 130, 290 and 450, while plain
  // alone moves up to 130.
  double y = 130;
  for (Button* b : {collectx2Button, static_cast<Button*>(crystalsButton), collectButton}) {
    // Asks about visibility relative to the popup, because Arrange() runs before Popup::Show(),
    // and a plain visibility check fails for children of a hidden parent.
    if (!b->isVisibleTo(popup())) continue;
    b->setPos(0, y);
    y += 160;
  }
  // Plain is always offered; with both extras it is the quiet one below them.
  collectButton->setScale(collectx2Button->isVisibleTo(popup()) && crystalsButton->isVisibleTo(popup()) ? 0.85 : 1.0);
}

void LevelUpPopup::Show() {
  LogEvents::LevelAchieved();
  title->SetText(QStringLiteral("升级奖励"));
  // Has to come before the labels are set, as they read the earnings from the reward.
  if (Main::data) reward.Open(*Main::data);
  SetRewardText(reward.earnings);
  rewardLabel->setScale(1);
  rewardLabel2->SetText(QStringLiteral("<sprite=2> ") + Oxygen(reward.earnings2));
  multiplyLabel->setOpacity(0);
  notice->setOpacity(0);
  const CrystalsBar* bar = CrystalsBar::Instance();
  // A hidden crystal bar counts as missing, so the five-fold offer is left out then.
  layout = LayoutFor(ZarnJsonData::data.Defaults.Multiply_Earnings_Type, bar && bar->isVisible());
  Arrange();
  Popup::Show();
  AD::OpenLoadMsg();
}

void LevelUpPopup::FollowUpPopup() {
  const GameData* data = Main::data.get();
  // Without game data there is neither a tutorial step nor a follow-up.
  if (!data) return;
  // Runs before the inputs are gathered, so a step activated by this level is already seen by the
  // isOnStep() query below.
  TutorialSeams::activateAtLevel(data->level);
  LevelUpFollowUp::Inputs in;
  in.tutorialOnShowShopTab = TutorialSeams::isOnStep(TutorialStep::ShowShopTab);
  in.level = data->level;
  in.shopLevelUnlock = ZarnJsonData::data.Defaults.Shop_Lvl_Unlock;
  in.minutesSinceStart = (Device::clock().UtcNow() - Main::startTime).TotalMinutes();
  const ZarnJsonData_Defaults& c = ZarnJsonData::data.Defaults;
  const auto popup = [](const SeasonalEventSeams::Popup& s, bool on) {
    return LevelUpFollowUp::EventPopup{s.exists(), s.appeared(), on};
  };
  in.valentine = popup(SeasonalEventSeams::valentine, c.Valentine_Event);
  in.christmas = popup(SeasonalEventSeams::christmas, c.Christmas_Event);
  in.halloween = popup(SeasonalEventSeams::halloween, c.Halloween_Event);
  // At most one follow-up is shown for a level.
  switch (LevelUpFollowUp::Choose(in)) {
    case LevelUpFollowUp::Popup::StartupGift: StartupGiftSeams::show(); break;
    case LevelUpFollowUp::Popup::Valentine: SeasonalEventSeams::valentine.show(); break;
    case LevelUpFollowUp::Popup::Christmas: SeasonalEventSeams::christmas.show(); break;
    case LevelUpFollowUp::Popup::Halloween: SeasonalEventSeams::halloween.show(); break;
    case LevelUpFollowUp::Popup::None: break;
  }
}

void LevelUpPopup::Collect() {
  // A second tap must not pay the same reward again.
  if (reward.collected) return;
  FollowUpPopup();
  // The follow-up may already have taken this popup's place, so it is hidden only if still open.
  if (IsOpen()) Hide();
  reward.Collect();
  BubbleBar::AddAnimate(reward.earnings);
  MapSeams::topBarShow(reward.earnings);
  SoundBase::PlayOneShot(SoundClip::collect);
}

void LevelUpPopup::TapCollectx2() {
  if (reward.collected) return;
  if (!Ads::CanShowRewarded(AdRewardSource::LevelUp, false)) {
    SoundBase::PlayOneShot(SoundClip::error);
    return;
  }
  // The reward follows a video watched to the end.
  Ads::ShowRewarded(AdRewardSource::LevelUp, [this] { Collectx2(); });
}

void LevelUpPopup::Collectx2() {
  // Only the call that starts the triple reward goes on; a repeated one ends here without a second
  // payment.
  if (reward.ChooseTriple() != LevelUpReward::Outcome::Started) return;
  Collectx2AnimationComplete();
}

void LevelUpPopup::Collectx2AnimationComplete() {
  FollowUpPopup();
  if (IsOpen()) Hide();
  const double amount = reward.earnings * 3;
  // The delayed task works on copies and does not capture the popup. A level-up shown within the
  // 0.2 seconds can reopen `reward` without changing what is paid, and the task does not depend on
  // the popup still existing. Earnings of 120 put 360 into `amount`.
  const LevelUpReward paid = reward;
  Main::Tasks().AfterRealtimeSeconds(0.2, [paid, amount] {
    paid.PayTriple();
    BubbleBar::AddAnimate(amount);
    MapSeams::topBarShow(amount);
    SoundBase::PlayOneShot(SoundClip::collect);
  });
}

void LevelUpPopup::CollectCrystals() {
  if (!Main::data) return;
  const int hc = ZarnJsonData::data.Defaults.HC_Multiply;
  const LevelUpReward::Outcome o = reward.ChooseFiveFold(*Main::data, hc);
  if (o == LevelUpReward::Outcome::NotEnoughCrystals) {
    // Told inside the popup, which stays open and usable; a tip would replace it.
    notice->SetText(QStringLiteral("水晶不足"));
    // An earlier fade may have left the notice at 0. It is held for 1.2 seconds, then fades over
    // 0.4.
    notice->setOpacity(1);
    auto* fade = Tween::Make(notice, "opacity", 0.0, 0.4);
    noticeFade_.Start(Tween::After(1.2, fade));
    SoundBase::PlayOneShot(SoundClip::error);
    return;
  }
  // Keeps further taps from starting a second animation and a second delayed payment.
  if (o != LevelUpReward::Outcome::Started) return;
  multiplyLabel->SetText(QStringLiteral("x5"));
  multiplyLabel->setOpacity(0);
  multiplyLabel->setScale(3);
  // Owned by the label, so it cannot outlive the item it animates. After 0.25 seconds the "x5"
  // fades in while shrinking from three times its size.
  auto* in = new QParallelAnimationGroup(multiplyLabel);
  in->addAnimation(Tween::Make(multiplyLabel, "opacity", 1.0, 1.0));
  in->addAnimation(Tween::Make(multiplyLabel, "scale", 1.0, 1.0, QEasingCurve::OutBounce, 3.0));
  Tween::After(0.25, in);
  const double earnings = reward.earnings;
  // Step k runs after 0.1 * k seconds, so the third label appears at 0.3. The earnings are
  // captured by value, which keeps all steps counting from the same amount.
  for (int k = 1; k <= LevelUpReward::kFiveFoldSteps; ++k) {
    Tween::Delay(this, 0.1 * k, [this, earnings, k] {
      SetRewardText(LevelUpReward::FiveFoldLabel(earnings, k));
      // Each bounce starts from normal size, even if the one before has not quite ended.
      rewardLabel->setScale(1);
      Tween::Yoyo(rewardLabel, "scale", 1.1, 0.05, 2);
    });
  }
  // The "x5" settles at 1.25 seconds, so the payment waits until it has been readable for a
  // moment.
  Tween::Delay(this, 2.0, [this] { CollectCrystalsAnimationComplete(); });
}

void LevelUpPopup::CollectCrystalsAnimationComplete() {
  // Checked again because two seconds have passed since the choice; the data and the multiplier
  // setting are read afresh.
  if (!Main::data) return;
  const int hc = ZarnJsonData::data.Defaults.HC_Multiply;
  // Nothing is announced and no bar moves unless the reward reports that it was paid.
  if (reward.PayFiveFold(*Main::data, hc) != LevelUpReward::Outcome::Paid) return;
  const double amount = reward.earnings * 5;
  BubbleBar::AddAnimate(amount);
  // The crystal bar does not follow the balance by itself, so the crystals spent would stay on its
  // label without this.
  CrystalsBar::UpdateLabel();
  MapSeams::topBarShow(amount);
  // The popup may have been closed during the animation; the payment goes through either way.
  if (IsOpen()) Hide();
  SoundBase::PlayOneShot(SoundClip::collect);
}

}  // namespace verdelle
