// A day of the calendar.
#include "events/scene/DailyRewardsButton.h"

#include <QParallelAnimationGroup>

#include "events/DailyReward.h"
#include "events/scene/DailyRewardsPopup.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/RewardPainter.h"

namespace verdelle {
namespace {

// Draws one calendar tile and switches it between the past, present and future looks. The
// constructor prepares pictures for the first and the later cycles and ends in the future look, so
// a tile starts locked until the popup gives it its real state. SetPreviousDay, SetCurrentDay and
// SetFutureDay go through SetLook, which resets visibility, colours and stamp. SwapGraphics
// touches only pictures and texts, so it may run before a look is set. A click on the current
// day's tile calls the popup's Hide, where the claim is made.
constexpr double kIcon = 104;

// The higher limit is tested first: 50 or more crystals give 3 stones, 30 to 49 give 2, and
// anything less, zero included, gives 1.
int Stones(int crystals) { return crystals >= 50 ? 3 : crystals >= 30 ? 2 : 1; }

ArtRef PictureOf(const DailyReward& r) {
  switch (r.kind) {
    case DailyReward::Kind::Crystals: return RewardPainter::Crystals(Stones(r.crystals), kIcon);
    case DailyReward::Kind::FreeUpgrade: return RewardPainter::Booster(r.booster, kIcon);
    case DailyReward::Kind::SpecialPlant:
      // A plant with no info leaves the switch like a day that pays nothing, so the tile shows the
      // star instead of staying empty.
      if (const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(r.plant))
        return PlantPainter::Whole(info->art, PlantPainter::kStages - 1, Palette::Color(info->originColor), {},
                                   QSizeF(kIcon, kIcon));
      break;
    case DailyReward::Kind::Nothing: break;
  }
  // The first day of a cycle pays nothing: a star for coming back.
  return IconPainter::Get(Icon::Star, kIcon * 0.85);
}

// Follows the same cases as PictureOf, so a day that shows the star there ends with the plain
// check-in text here. 30 crystals read as "x30".
QString CaptionOf(const DailyReward& r) {
  switch (r.kind) {
    case DailyReward::Kind::Crystals: return QStringLiteral("x%1").arg(r.crystals);
    case DailyReward::Kind::FreeUpgrade: return QStringLiteral("免费升级");
    case DailyReward::Kind::SpecialPlant:
      if (const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(r.plant))
        return QString::fromStdString(info->title);
      break;
    case DailyReward::Kind::Nothing: break;
  }
  return QStringLiteral("签到");
}

}  // namespace

DailyRewardsButton::DailyRewardsButton(DailyRewardsPopup& popup, int button, QGraphicsItem* parent)
    : LayerItem(parent, QStringLiteral("DailyRewardsPopup.Day%1").arg(button + 1)), popup_(popup), index_(button) {
  labelColorNormal = Palette::Color(Palette::kTextDark);
  labelColorLocked = Palette::Color(Palette::kDayLabelLocked);
  const QSizeF tile(kWidth, kHeight);
  bottom = new Button(this, objectName() + QStringLiteral(".Tile"), RewardPainter::DayTile(tile, DayTileLook::Future));
  connect(bottom, &Button::clicked, this, [this] { Clicked(); });
  // The index counts from 0 but ForDay counts days from 1, so tile 0 asks for day 1. The second
  // argument is the cycle: 0 is the first, and 1 stands for all later ones.
  const DailyReward first = DailyReward::ForDay(button + 1, 0);
  const DailyReward later = DailyReward::ForDay(button + 1, 1);
  icon_ = PictureOf(first);
  // A second picture is kept only when the kind of reward changes between the cycles. Otherwise
  // swapIcon stays unset and SwapGraphics leaves the first picture in place.
  if (later.kind != first.kind) swapIcon = PictureOf(later);
  locked_ = RewardPainter::Lock(88, false);
  swapLocked = RewardPainter::Lock(88, true);
  icon = new ArtItem(icon_, this);
  icon->setPos(0, 6);
  locked = new ArtItem(locked_, this);
  locked->setPos(0, 10);
  claimed = new ArtItem(RewardPainter::Stamp(64), this);
  claimed->setObjectName(objectName() + QStringLiteral(".Claimed"));
  claimed->setPos(kWidth / 2 - 36, -kHeight / 2 + 40);
  claimed->setZValue(2);
  label = new RichTextLabel(this, objectName() + QStringLiteral(".Label"));
  label->SetFontSize(40);
  label->SetBold(true);
  label->setPos(0, -kHeight / 2 + 34);
  label->SetText(QString::number(button + 1));
  caption = new RichTextLabel(this, objectName() + QStringLiteral(".Caption"));
  caption->SetFontSize(28);
  caption->SetBold(true);
  caption->SetColor(labelColorNormal);
  caption->setPos(0, kHeight / 2 - 34);
  caption->SetText(CaptionOf(first));
  // These items lie over the tile, and refusing mouse buttons lets a press fall through to bottom,
  // which holds the click handler.
  for (QGraphicsItem* child :
       {static_cast<QGraphicsItem*>(icon), static_cast<QGraphicsItem*>(locked), static_cast<QGraphicsItem*>(claimed),
        static_cast<QGraphicsItem*>(label), static_cast<QGraphicsItem*>(caption)})
    child->setAcceptedMouseButtons(Qt::NoButton);
  SetFutureDay();
}

void DailyRewardsButton::SetLook(int look) {
  const auto l = static_cast<DayTileLook>(look);
  bottom->SetArt(RewardPainter::DayTile(QSizeF(kWidth, kHeight), l));
  const bool future = l == DayTileLook::Future;
  icon->setVisible(!future);
  caption->setVisible(!future);
  locked->setVisible(future);
  claimed->setVisible(!future);
  label->SetColor(future ? labelColorLocked : labelColorNormal);
  // A stamp animation from an earlier SetCurrentDay may still be running. It is stopped before the
  // stamp goes back to full size and opacity, or it would keep changing both.
  stampIn_.Kill();
  claimed->setOpacity(1);
  claimed->setScale(1);
}

void DailyRewardsButton::SetPreviousDay() {
  SetLook(static_cast<int>(DayTileLook::Past));
  isCurrentDay = false;
}

void DailyRewardsButton::SetCurrentDay() {
  // SetLook has to come first, because it sets the stamp to full opacity and size and would undo
  // the starting values given below.
  SetLook(static_cast<int>(DayTileLook::Present));
  isCurrentDay = true;
  // The stamp lands a moment after the calendar opens, as if claimed just now.
  claimed->setOpacity(0);
  claimed->setScale(0.5);
  auto* in = new QParallelAnimationGroup(claimed);
  in->addAnimation(Tween::Make(claimed, "opacity", 1.0, 0.5, QEasingCurve::Linear, 0.0));
  in->addAnimation(Tween::Make(claimed, "scale", 1.0, 0.5, QEasingCurve::OutBack, 0.5));
  // The group starts after 1 second and both tweens take 0.5 seconds, so the stamp is in place 1.5
  // seconds after the call.
  stampIn_.Start(Tween::After(1.0, in));
}

void DailyRewardsButton::SetFutureDay() {
  SetLook(static_cast<int>(DayTileLook::Future));
  isCurrentDay = false;
}

void DailyRewardsButton::SwapGraphics(int day) {
  label->SetText(QString::number(day));
  if (swapLocked.valid()) locked->SetArt(swapLocked);
  if (swapIcon.valid()) icon->SetArt(swapIcon);
  // The caption is replaced even when the picture stays, since the amount can differ between
  // cycles while the kind is the same.
  caption->SetText(CaptionOf(DailyReward::ForDay(index_ + 1, 1)));
}

void DailyRewardsButton::Clicked() {
  if (isCurrentDay) popup_.Hide();
}

}  // namespace verdelle
