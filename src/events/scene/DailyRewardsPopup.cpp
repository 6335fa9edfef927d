// The calendar popup.
#include "events/scene/DailyRewardsPopup.h"

#include "core/Main.h"
#include "events/scene/DailyRewardsButton.h"
#include "events/scene/DailyRewardsDecisionPopup.h"
#include "events/scene/PopupKit.h"
#include "events/scene/RewardScreens.h"
#include "garden/PlantInfoManager.h"
#include "platform/Device.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Shows the calendar and turns closing it into a claim. The registered callback leads to Check,
// which opens the calendar only when DailyRewards reports a day as due, and Open then dresses each
// tile from the stored progress. The collect button and the current day's tile both end in Hide,
// which claims, closes and passes the result to Present for the matching reward screen. A plant
// that still needs a world goes on to DailyRewardsDecisionPopup.
const QSizeF kPanel(1000, 1500);
constexpr int kColumns = 5;
constexpr double kGap = 14;

}  // namespace

DailyRewardsPopup::DailyRewardsPopup(QGraphicsItem* layer) : Popup(layer, QStringLiteral("DailyRewardsPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QStringLiteral("每日奖励"), kPanel);
  const double w = DailyRewardsButton::kWidth, h = DailyRewardsButton::kHeight;
  // Gives the centre of the first column. Five tiles of 172 and four gaps of 14 make 916, so it
  // lies at -458 + 86 = -372 and the columns follow at steps of 186.
  const double left = -(kColumns * w + (kColumns - 1) * kGap) / 2 + w / 2;
  const double top = -kPanel.height() / 2 + PopupKit::kHeader + 40 + h / 2;
  for (int i = 0; i < DailyReward::kDays; ++i) {
    auto* b = new DailyRewardsButton(*this, i, popup());
    // Tiles fill row by row: index 7 falls in column 2 of row 1, at x 0 and 214 below the first
    // row.
    b->setPos(left + (i % kColumns) * (w + kGap), top + (i / kColumns) * (h + kGap));
    buttons[static_cast<size_t>(i)] = b;
  }
  collectButton =
      PopupKit::MakeButton(popup(), QStringLiteral("DailyRewardsPopup.Collect"), QStringLiteral("领取"),
                           Palette::ButtonStyle::Green, QSizeF(440, 140), QPointF(0, kPanel.height() / 2 - 130));
  defaultButton = collectButton;
  connect(collectButton, &Button::clicked, this, [this] { Hide(); });
  // The install day counts as claimed.
  DailyRewards::StampInstallDay(Device::clock().Now());
  // The callbacks capture nothing and look instance_ up when called, so they do not hold on to a
  // popup that has been destroyed.
  automatic_ = Popup_Base::Register({AutomaticPopupSlot::DailyRewards, "DailyRewards",
                                     [] {
                                       if (instance_) instance_->Check();
                                     },
                                     [] { return ZarnJsonData::data.Defaults.Daily_Rewards; }});
}

DailyRewardsPopup::~DailyRewardsPopup() {
  // Cleared only if it still points here, so destroying an older popup does not unregister a newer
  // one.
  if (instance_ == this) instance_ = nullptr;
}

void DailyRewardsPopup::Check() {
  if (Main::data && DailyRewards::Check(*Main::data, Device::clock().Now())) Open();
}

void DailyRewardsPopup::Open() {
  Show();
  const int32_t day = DailyRewards::day();
  const int32_t loop = DailyRewards::loop();
  for (int i = 0; i < DailyReward::kDays; ++i) {
    DailyRewardsButton* b = buttons[static_cast<size_t>(i)];
    // In the first cycle the tiles keep what their constructor drew. From the second on, each
    // takes its new number and later pictures before its look is set.
    if (loop > 0) b->SwapGraphics(DailyRewards::LabelOf(i, loop));
    switch (DailyRewards::LookOf(i, day)) {
      case DailyRewards::Look::Past: b->SetPreviousDay(); break;
      case DailyRewards::Look::Present: b->SetCurrentDay(); break;
      case DailyRewards::Look::Future: b->SetFutureDay(); break;
    }
  }
}

void DailyRewardsPopup::Hide() {
  // Only an open calendar has a day to claim; HideImmediately claims nothing.
  if (!IsOpen() || !Main::data) {
    Popup::Hide();
    return;
  }
  // The claim is made while the calendar is open and kept in lastClaim_, and its reward is
  // presented after the base Hide, so the reward screen follows the closing calendar.
  lastClaim_ = DailyRewards::ClaimDay(*Main::data, Device::clock().Now());
  Popup::Hide();
  Present(lastClaim_);
}

void DailyRewardsPopup::Present(const DailyRewards::Claim& c) {
  switch (c.reward.kind) {
    case DailyReward::Kind::Nothing: break;
    case DailyReward::Kind::Crystals: RewardScreens::CrystalsGained(c.reward.crystals); break;
    case DailyReward::Kind::FreeUpgrade: RewardScreens::BoosterUpgradeFree(); break;
    case DailyReward::Kind::SpecialPlant:
      if (const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(c.reward.plant))
        UpdatePlantInfos(*info, c.choosingWorld);
      break;
  }
}

void DailyRewardsPopup::UpdatePlantInfos(const PlantInfo& info, bool choosingWorld) {
  // The rules have inserted the kind already when one world is owned.
  if (choosingWorld) {
    // The plant kinds are not refreshed on this path, because the plant is placed only when the
    // choice closes, and the decision popup's Grant refreshes them then.
    if (DailyRewardsDecisionPopup* choice = DailyRewardsDecisionPopup::Instance()) choice->Show(info);
    return;
  }
  RewardScreens::PlantKindsChanged(true);
}

}  // namespace verdelle
