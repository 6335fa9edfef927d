// A plant row: what it shows and what its presses do.
#include "menus/scene/PlantButton.h"

#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "core/scene/GamePlay.h"
#include "events/TutorialSeams.h"
#include "events/scene/TipPopup.h"
#include "garden/FloorPlaceItemData.h"
#include "garden/FloorSeams.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "garden/scene/UpgradeButton.h"
#include "menus/scene/List.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Puts the state computed by row_ on screen and carries presses back to it. A refresh runs
// UpdateLabels and then UpdateButton, each of which asks row_ for fresh values and copies them
// into the child items. A press calls row_ first, and Handle turns the returned outcome into
// popups, sounds, placing and another refresh. Start has to come before the first refresh, because
// it lets row_ read its state.
constexpr double kThumb = 172;
constexpr double kTextX = 222;
constexpr QSizeF kBar{250, 16};
constexpr QSizeF kBuy{272, 152};
constexpr QSizeF kBuy10x{176, 152};
constexpr double kMargin = 24;
constexpr int kThumbStage = 5;  // the kind at its finest

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PlantButton::PlantButton(QGraphicsItem* parent, const PlantInfo* info, int position) : CheckButton(parent), row_(info) {
  const QString name = QStringLiteral("PlantList.Row%1").arg(position);
  setObjectName(name);
  background = new ArtItem(ListArt::RowCard(QSizeF(kWidth, kHeight), false), this);
  background->SetAnchor(QPointF(0, 0));
  highlightBg = new ArtItem(ListArt::RowCard(QSizeF(kWidth, kHeight), true), this);
  highlightBg->SetAnchor(QPointF(0, 0));
  highlightBg->setOpacity(0);

  auto* frame = new ArtItem(ListArt::ThumbFrame(kThumb), this);
  frame->setPos(24 + kThumb / 2, kHeight / 2 - 3);
  const QColor planter = QColor::fromRgba(info->originColor);
  icon = new ArtItem(PlantPainter::Whole(info->art, kThumbStage, planter, {}, QSizeF(kThumb + 10, kThumb + 10)), this);
  icon->setObjectName(name + ".Icon");
  icon->setPos(frame->pos());

  titleLabel = RowText(this, name + ".Title", 48, true, QPointF(kTextX, 48));
  titleLabel->SetText(Q(info->title));
  levelLabel = RowText(this, name + ".Level", 36, false, QPointF(kTextX, 100));
  levelLabel->SetColor(Palette::Color(Palette::kTextDark));
  progressTrack = new ArtItem(ListArt::BarTrack(kBar), this);
  progressTrack->SetAnchor(QPointF(0, 0.5));
  progressTrack->setPos(kTextX, 134);
  progress = new ArtItem(ListArt::BarFill(kBar, Palette::Color(Palette::kGrowthFill)), progressTrack);
  progress->setObjectName(name + ".Progress");
  // Both bar pieces are anchored at their left edge, so the horizontal scale set in UpdateLabels
  // fills the bar from left to right instead of from its middle.
  progress->SetAnchor(QPointF(0, 0.5));
  descriptionLabel = RowText(this, name + ".Description", 36, true, QPointF(kTextX, 166));

  buyButton = new UpgradeButton(this, name + ".Buy", kBuy);
  buyButton->setPos(kWidth - kMargin - kBuy.width() / 2, kHeight / 2 - 2);
  buy10xButton = new UpgradeButton(this, name + ".Buy10x", kBuy10x);
  buy10xButton->label()->SetFontSize(36);
  // The buttons are laid out from the right edge. The buy button's centre is at 1000 - 24 - 136 =
  // 840, so it spans 704 to 976. This one's centre is at 1000 - 24 - 272 - 10 - 88 = 606, so it
  // ends at 694 and leaves a gap of 10.
  buy10xButton->setPos(kWidth - kMargin - kBuy.width() - 10 - kBuy10x.width() / 2, kHeight / 2 - 2);
  buy10xButton->SetState(UpgradeButtonState::UpgradeAvailable, {});
  buy10xButton->Disable();
  connect(buyButton, &Button::clicked, this, &PlantButton::Upgrade);
  connect(buy10xButton, &Button::clicked, this, &PlantButton::Upgrade10x);
}

void PlantButton::Start() {
  row_.Start();
  UpdateLabels();
  UpdateButton();
}

void PlantButton::Check() {
  UpdateLabels();
  UpdateButton();
}

void PlantButton::UpdateLabels() {
  const PlantRow::Labels l = row_.UpdateLabels();
  progressTrack->setVisible(l.progressShown);
  // The track is 250 wide, so a progress of 0.25 shows 62.5 of it. The clamp keeps the fill inside
  // the track when the value is below 0 or above 1.
  progress->setTransform(QTransform::fromScale(std::clamp(l.progress, 0.0f, 1.0f), 1));
  levelLabel->SetText(Q(l.level));
  descriptionLabel->setVisible(l.descriptionShown);
  descriptionLabel->SetText(Q(l.description));
  // A colour set again would draw the label again; rows refresh every frame.
  const QColor colour = l.descriptionSpecial ? descriptionSpecialColor : descriptionNormalColor;
  // descriptionColor_ starts as an invalid colour, which equals neither of the two real ones, so
  // the first refresh always sets the label's colour.
  if (colour != descriptionColor_) {
    descriptionColor_ = colour;
    descriptionLabel->SetColor(colour);
  }
}

void PlantButton::UpdateButton() {
  // Kept only to compare addresses after row_.UpdateButton, which may put another record in data.
  // It must not be dereferenced after that call.
  const PlantData* before = row_.data.get();
  row_.UpdateButton();
  // The row moved on to the next copy: the labels show the new seed.
  if (row_.data.get() != before) UpdateLabels();
  buyButton->SetState(row_.state, Q(row_.text));
  if (row_.tenStepsShown) {
    buy10xButton->SetState(UpgradeButtonState::UpgradeAvailable, Q(row_.tenStepsLabel));
    buy10xButton->Show();
  } else {
    buy10xButton->Disable();
  }
  buyButton->Show();
}

// Applies an outcome in a fixed order: the action, the camera move, then the refresh. None leaves
// at once, so its moveToPlant and refresh flags are not looked at, while the other actions go on
// to both.
void PlantButton::Handle(const PlantRow::Outcome& outcome) {
  using A = PlantRow::Action;
  switch (outcome.action) {
    case A::None: return;
    case A::ReadyToPlace:
    case A::Bought: ReadyToPlace(); break;
    // If GetPlantInfos has no list for the world, value_or hands back the list already held, so it
    // stays as it was.
    case A::Unlocked:
      // The world's kinds were renumbered; the shown world keeps a fresh copy of its list.
      if (GamePlay* gp = GamePlay::Instance())
        gp->plantInfos = PlantInfoManager::GetPlantInfos(gp->worldIndex).value_or(gp->plantInfos);
      break;
    case A::Accelerated:
    case A::Upgraded: break;
    case A::NeedOxygen: TipPopup::NeedOxygen(); break;
    case A::NeedLevel: TipPopup::NeedLevel(); break;
    case A::Error: SoundBase::PlayOneShot(SoundClip::error); break;
  }
  if (outcome.moveToPlant && row_.data) FloorSeams::moveToPlant(*row_.data, 0);
  // Without a refresh there is no click sound either, so an outcome that only raises a popup or
  // plays the error sound ends here.
  if (!outcome.refresh) return;
  UpdateLabels();
  UpdateButton();
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

void PlantButton::Upgrade() { Handle(row_.Upgrade()); }

// Handle refreshes the buttons only when the outcome asks for it, so the ten-step button is set
// again here from row_ to be right after the other outcomes too.
void PlantButton::Upgrade10x() {
  Handle(row_.Upgrade10x());
  // The ten-step button shows what it would buy next, or goes.
  if (row_.tenStepsShown) {
    buy10xButton->SetState(UpgradeButtonState::UpgradeAvailable, Q(row_.tenStepsLabel));
  } else {
    buy10xButton->Disable();
  }
}

// Hides the list before placing starts. The tutorial step is activated whether or not the floor
// could show its markers.
void PlantButton::ReadyToPlace() {
  if (List* list = List::Instance()) list->Hide();
  // The seed stays chosen for placing even when there is no room for it.
  if (FloorSeams::beginPlacing(FloorPlaceItemData(row_.data)) != PlacingStart::MarkersShown) TipPopup::NeedFloorPlace();
  TutorialSeams::activate(TutorialStep::ClickOnPlacePlant);
}

void PlantButton::Highlight() {
  // Deleting the earlier group stops it, so two runs never drive the same opacity. The group is
  // started with the default policy and is not deleted when it ends, so this pointer is still
  // valid on the next call. One run lasts 400 + 1500 + 1500 = 3400 ms.
  delete highlight_;
  highlight_ = new QSequentialAnimationGroup(this);
  highlight_->addAnimation(new QPauseAnimation(400, highlight_));
  auto* in = new QPropertyAnimation(highlightBg, "opacity", highlight_);
  in->setDuration(1500);
  in->setStartValue(0.0);
  in->setEndValue(1.0);
  in->setEasingCurve(QEasingCurve::InOutSine);
  highlight_->addAnimation(in);
  auto* out = new QPropertyAnimation(highlightBg, "opacity", highlight_);
  out->setDuration(1500);
  out->setStartValue(1.0);
  out->setEndValue(0.0);
  out->setEasingCurve(QEasingCurve::InOutSine);
  highlight_->addAnimation(out);
  highlight_->start();
}

}  // namespace verdelle
