// The top bar's layout, levelling and information lines.
#include "economy/scene/TopBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSequentialAnimationGroup>

#include "core/Main.h"
#include "core/PlayerLevel.h"
#include "core/scene/GamePlay.h"
#include "economy/LevelUpRules.h"
#include "economy/TopBarSeams.h"
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/GardenerButton.h"
#include "economy/scene/LevelUpPopup.h"
#include "economy/scene/LoopAnimations.h"
#include "economy/scene/ProgressBar.h"
#include "events/SettingsSeams.h"
#include "events/TutorialSeams.h"
#include "garden/FloorSeams.h"
#include "menus/CustomizationSeams.h"
#include "menus/PanelSeams.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Layout in canvas units (the canvas is 1080 wide).
constexpr double kBarY = 104;
constexpr double kLevelX = 190;
constexpr double kOxygenWithCrystals = 594, kOxygenAlone = 700;
constexpr double kOxygenWidth = 300, kCrystalWidth = 190;
constexpr double kCrystalX = 862;
constexpr double kSettingsX = 1020;
// With the customisation icon beside the settings icon the row closes up;
// otherwise the older icon hangs below the settings icon.
constexpr double kSettingsXBeside = 1030, kCustomizationX = 928;
// Puts the icon at y 236, 132 units below the middle of the row.
constexpr double kCustomizationAloneY = kBarY + 132;
constexpr double kOxygenWithCrystalsBeside = 522, kOxygenAloneBeside = 650, kCrystalXBeside = 776;
constexpr double kInfoY = 262;

const QColor kLevelAvailable = Palette::Color(Palette::kLevelAvailable);
const QColor kLevelNotAvailable = Palette::Color(Palette::kLevelNotAvailable);

// The colour is part of the art's name, so the available and the unavailable badge do not share
// one.
ArtRef LevelBadge(const QColor& c) {
  return {QStringLiteral("topbar/level/%1").arg(c.rgba(), 8, 16), QSizeF(330, 120), [c](QPainter& p, const QRectF& r) {
            // The wider margin below leaves room for the drop: in a 120 high badge the body ends
            // at 110 and its drop, moved down by 5, at 115.
            const QRectF b = r.adjusted(6, 6, -6, -10);
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::Color(Palette::kBadgeDrop));
            p.drawRoundedRect(b.translated(0, 5), b.height() / 2, b.height() / 2);
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, c.lighter(118));
            g.setColorAt(1, c);
            p.setBrush(g);
            p.setPen(QPen(Palette::Color(Palette::kLevelRing), 4));
            p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
          }};
}

}  // namespace

// Builds both layouts at once. What hangs on normalGroup or customizationGroup fades with that
// layout; the plate, settings button, gardener and information line hang on the bar itself and
// stay through the change. Only the levelUp, setArrows and switchTopBars seams are bound here. The
// others wait for Start, which the first world reload runs.
TopBar::TopBar(QGraphicsItem* layer) : QGraphicsObject(layer) {
  instance_ = this;
  setObjectName(QStringLiteral("TopBar"));
  plate = new ArtItem(UiPainter::TopBar({Canvas::kWidth, 216}), this);
  plate->SetAnchor({0, 0});
  normalGroup = new LayerItem(this, QStringLiteral("TopBar.Normal"));
  customizationGroup = new LayerItem(this, QStringLiteral("TopBar.Customization"));
  customizationGroup->hide();
  // CrossFade gives its tween no starting value, so the group must already be at 0 for its first
  // appearance to fade in.
  customizationGroup->setOpacity(0);

  levelBadge = new ArtItem(LevelBadge(kLevelNotAvailable), normalGroup);
  levelBadge->setPos(kLevelX, kBarY);
  auto* star = new ArtItem(IconPainter::Get(Icon::Star, 116), normalGroup);
  star->setPos(kLevelX - 130, kBarY - 2);
  star->setZValue(2);
  levelLabel = new RichTextLabel(normalGroup, QStringLiteral("TopBar.Level"));
  levelLabel->SetFontSize(48);
  levelLabel->SetBold(true);
  levelLabel->SetColor(Qt::white);
  levelLabel->SetOutline(Palette::Color(Palette::kLevelOutline), 5);
  levelLabel->setPos(kLevelX + 28, kBarY - 24);
  levelLabel->setZValue(2);
  progressBar = new ProgressBar(normalGroup, QStringLiteral("TopBar.Progress"), {210, 34});
  progressBar->setPos(kLevelX + 28, kBarY + 28);
  progressBar->setZValue(2);
  // The button covers the place of the level label and the progress bar, at x 230 against their
  // 218 and with a higher z. RefreshProgress shows either the button or those two.
  levelUpButton = new Button(normalGroup, QStringLiteral("TopBar.LevelUp"),
                             UiPainter::Button({250, 100}, Palette::ButtonStyle::Orange),
                             UiPainter::Button({250, 100}, Palette::ButtonStyle::Orange, true));
  levelUpButton->SetText(QStringLiteral("升级!"));
  levelUpButton->label()->SetFontSize(54);
  levelUpButton->setPos(kLevelX + 40, kBarY);
  levelUpButton->setZValue(3);
  levelUpButton->hide();
  levelUpShine = new ShineAnimation(levelUpButton, {250, 100});
  connect(levelUpButton, &Button::clicked, this, [this] { LevelUp(); });
  // The seam takes the same path as a click, so the check inside LevelUp covers both.
  seams_.push_back(TopBarSeams::levelUp.Bind([this] { LevelUp(); }));

  bubbleBar = new BubbleBar(normalGroup, kOxygenWidth);
  bubbleBar->setPos(kOxygenWithCrystals, kBarY);
  crystalsBar = new CrystalsBar(normalGroup, kCrystalWidth);
  crystalsBar->setPos(kCrystalX, kBarY);
  auto* twinkle = new StarAnimation(crystalsBar, 26);
  twinkle->setPos(-kCrystalWidth / 2 + 58, -26);
  twinkle->setZValue(5);

  settingsButton = new Button(this, QStringLiteral("TopBar.Settings"), IconPainter::Get(Icon::Gear, 84));
  settingsButton->setPos(kSettingsX, kBarY);
  connect(settingsButton, &Button::clicked, this, [this] { ShowSettings(); });
  // A child of normalGroup, so whatever it holds fades out with the normal layout. SwitchTopBars
  // gives it its position.
  customizationHolder = new LayerItem(normalGroup, QStringLiteral("TopBar.CustomizationHolder"));
  gardenerButton = new GardenerButton(this, 100);
  gardenerButton->setPos(Canvas::kWidth - 60, kBarY + 232);
  gardenerButton->hide();

  infoBackground = new ArtItem(UiPainter::Pill({760, 84}), this);
  infoBackground->setPos(Canvas::kWidth / 2, kInfoY);
  infoBackground->hide();
  infoText = new RichTextLabel(this, QStringLiteral("TopBar.Info"));
  infoText->SetFontSize(40);
  infoText->SetColor(Qt::white);
  infoText->setPos(Canvas::kWidth / 2, kInfoY);
  infoText->hide();

  // The customisation layout: scroll arrows, a hint line and the close button.
  upButton = new Button(customizationGroup, QStringLiteral("TopBar.Up"),
                        UiPainter::Button({110, 96}, Palette::ButtonStyle::Green));
  upButton->SetText(QStringLiteral("▲"));
  upButton->setPos(110, kBarY);
  downButton = new Button(customizationGroup, QStringLiteral("TopBar.Down"),
                          UiPainter::Button({110, 96}, Palette::ButtonStyle::Green));
  downButton->SetText(QStringLiteral("▼"));
  downButton->setPos(240, kBarY);
  closeButton = new Button(customizationGroup, QStringLiteral("TopBar.Close"), UiPainter::CloseButton(96));
  closeButton->setPos(Canvas::kWidth - 160, kBarY);
  infoCustomizationText = new RichTextLabel(customizationGroup, QStringLiteral("TopBar.InfoCustomization"));
  infoCustomizationText->SetFontSize(40);
  infoCustomizationText->SetColor(Qt::white);
  infoCustomizationText->setPos(Canvas::kWidth / 2 + 40, kBarY);
  infoCustomizationText->hide();
  connect(upButton, &Button::clicked, this, [this] { MoveUp(); });
  connect(downButton, &Button::clicked, this, [this] { MoveDown(); });
  connect(closeButton, &Button::clicked, this, [this] { Close(); });
  seams_.push_back(TopBarSeams::setArrows.Bind([this](bool onTop, bool onBottom) { SetArrows(onTop, onBottom); }));
  seams_.push_back(TopBarSeams::switchTopBars.Bind([this] { SwitchTopBars(); }));
  reload_ = GamePlay::OnReloadWorld.Subscribe([this] {
    // Dropping the subscription first keeps Start to a single run; another would add a second set
    // of bindings to seams_.
    reload_.Reset();
    Start();
  });
}

TopBar::~TopBar() {
  if (instance_ == this) instance_ = nullptr;
}

// The order matters: the level's requirement is set before the progress is drawn from the game
// data, and the frame subscription comes last, once the first values are on screen.
void TopBar::Start() {
  SwitchTopBars();
  configChanged_ = ZarnJsonData::onValueChange.Subscribe([this] { SwitchTopBars(); });
  seams_.push_back(TopBarSeams::crystalsAddAnimate.Bind([](double n) { CrystalsBar::AddAnimate(n); }));
  seams_.push_back(TopBarSeams::crystalsAddImmediately.Bind([](double n) { CrystalsBar::AddImmediately(n); }));
  seams_.push_back(TopBarSeams::oxygenAddAnimate.Bind([](double n) { BubbleBar::AddAnimate(n); }));
  seams_.push_back(TopBarSeams::levelUpAnimation.Bind([] { LevelUpAnimation(); }));
  seams_.push_back(TopBarSeams::oxygenAddImmediately.Bind([](double n) { BubbleBar::AddImmediately(n); }));
  seams_.push_back(TopBarSeams::crystalsUpdateLabel.Bind([] { CrystalsBar::UpdateLabel(); }));
  seams_.push_back(TopBarSeams::hideInfoText.Bind([] { HideInfoText(); }));
  seams_.push_back(TopBarSeams::showInfoTextAndHideAfter.Bind(
      [](const std::string& text, float seconds) { ShowInfoTextAndHideAfter(QString::fromStdString(text), seconds); }));
  seams_.push_back(TopBarSeams::changeToCustomization.Bind([this] { ChangeToCustomization(); }));
  seams_.push_back(TopBarSeams::changeToNormal.Bind([this] { ChangeToNormal(); }));
  seams_.push_back(TopBarSeams::showInfoCustomizationText.Bind(
      [](const std::string& text) { ShowInfoCustomizationText(QString::fromStdString(text)); }));
  // Worked out again from the level, since LevelUp compares levelValue with this maximum to decide
  // whether the player may advance.
  if (Main::data) Main::data->levelValueMax = PlayerLevel::Requirement(Main::data->level);
  bubbleBar->Start();
  CrystalsBar::UpdateLabel();
  UpdateLabels();
  UpdateProgress();
  // Compares the state with the copies RefreshProgress took. Exact comparison of the doubles is
  // enough, because they are plain copies and not computed again. A refresh made elsewhere updates
  // the copies too, so the next frame finds nothing to do.
  frame_ = Main::OnUpdate.Subscribe([this] {
    const GameData* data = Main::data.get();
    if (!data || (data->levelValue == shownValue_ && data->levelValueMax == shownMax_ && data->level == shownLevel_))
      return;
    RefreshProgress();
  });
}

// Sets only the level's number. The frame check does not call this, so code that changes the level
// has to, as LevelUpAnimation does.
void TopBar::UpdateLabels() {
  if (!instance_ || !Main::data) return;
  instance_->levelLabel->SetText(QStringLiteral("等级 %1").arg(Main::data->level));
}

void TopBar::UpdateProgress() {
  if (instance_) instance_->RefreshProgress();
}

// Takes the copies that the frame check compares, then redraws the fill and chooses between the
// label with its bar and the level-up button.
void TopBar::RefreshProgress() {
  const GameData* data = Main::data.get();
  if (!data) return;
  shownValue_ = data->levelValue;
  shownMax_ = data->levelValueMax;
  shownLevel_ = data->level;
  progressBar->SetAmount(LevelUpRules::Progress(*data));
  const bool available = LevelUpRules::Available(*data);
  // availableShown_ starts at -1, which counts as not available and so matches the badge the
  // constructor made. The art is replaced only when the answer changes: a first refresh that finds
  // the level unavailable leaves the badge as it is.
  if (available != (availableShown_ == 1))
    levelBadge->SetArt(LevelBadge(available ? kLevelAvailable : kLevelNotAvailable));
  availableShown_ = available ? 1 : 0;
  if (available) {
    // The first refresh at which the level became available starts the guide's step.
    if (levelLabel->isVisible()) TutorialSeams::activate(TutorialStep::LevelUp);
    // Must come after the check above, which takes a visible label as the sign that the level was
    // not available until now. Hidden first, the label would keep the guide's step from ever
    // starting.
    levelLabel->hide();
    progressBar->hide();
    levelUpButton->show();
    levelUpShine->show();
  } else {
    levelLabel->show();
    progressBar->show();
    levelUpButton->hide();
    levelUpShine->hide();
  }
}

// Checks the requirement itself because the seam can call it at any time. Reaching the maximum is
// enough: 100 of 100 goes on, 99 of 100 returns.
void TopBar::LevelUp() {
  GameData* data = Main::data.get();
  if (!data || data->levelValue < data->levelValueMax) return;
  // Ends the guide's step that RefreshProgress started when the level became available.
  TutorialSeams::deactivate();
  // The reward is based on the level just completed.
  if (LevelUpPopup* popup = LevelUpPopup::Instance()) popup->Show();
  const LevelUpRules::Result r = LevelUpRules::Apply(*data, ZarnJsonData::data.Defaults);
  // Runs after Apply so that the label and the progress show the new level. If
  // LevelUpRules::Available still holds, the button stays for another level; otherwise the label
  // and the bar come back.
  LevelUpAnimation();
  if (r.shopGift) CrystalsBar::UpdateLabel();
  PanelSeams::checkAll();
  PanelSeams::checkButtonsAvailable();
  if (r.boostersUnlocked) PanelSeams::hide();
  FloorSeams::updateFloorLock();
  CustomizationSeams::refreshButton();
  // The crystal bar appears at the shop's level without waiting for a new configuration.
  SwitchTopBars();
  SoundBase::PlayOneShot(SoundClip::levelUp, 0.2f);
}

// Refreshes the label and the progress even when called through its seam without LevelUp, then
// gives the label a short punch in scale.
void TopBar::LevelUpAnimation() {
  UpdateLabels();
  UpdateProgress();
  if (!instance_) return;
  RichTextLabel* label = instance_->levelLabel;
  // A punch cut short by this one may have left the label at another scale.
  label->setScale(1);
  auto* punch = new QSequentialAnimationGroup(label);
  // Each step begins where the one before ends, 1.0 to 1.1 to 0.98 and back to 1.0, so the label
  // does not jump. The three together take 0.25 s.
  punch->addAnimation(Tween::Make(label, "scale", 1.1, 0.08, QEasingCurve::OutQuad, 1.0));
  punch->addAnimation(Tween::Make(label, "scale", 0.98, 0.09, QEasingCurve::InOutQuad, 1.1));
  punch->addAnimation(Tween::Make(label, "scale", 1.0, 0.08, QEasingCurve::OutQuad, 0.98));
  punch->start(QAbstractAnimation::DeleteWhenStopped);
  instance_->levelPunch_.Start(punch);
}

void TopBar::ShowInfoText(const QString& text) {
  if (!instance_) return;
  // Stops the timer of an earlier message, which would otherwise hide this one too soon. A text
  // shown through this method alone stays until HideInfoText is called.
  instance_->infoHide_.Kill();
  instance_->infoText->SetText(text);
  instance_->infoText->show();
  instance_->infoBackground->show();
}

void TopBar::ShowInfoTextAndHideAfter(const QString& text, float delay) {
  if (!instance_) return;
  ShowInfoText(text);
  // Started after ShowInfoText, which kills whatever the slot holds; the other way round the new
  // timer would be lost and the text would stay. A 3 s message at 0 s followed by another at 2 s
  // is hidden at 5 s, not at 3 s.
  instance_->infoHide_.Start(Tween::Delay(instance_, delay, [] { HideInfoText(); }));
}

void TopBar::HideInfoText() {
  if (!instance_) return;
  instance_->infoText->hide();
  instance_->infoBackground->hide();
}

// Has no timer: the hint stays in the customisation layout until HideInfoCustomizationText or a
// new text. The label belongs to that group, so it is seen only while the group is.
void TopBar::ShowInfoCustomizationText(const QString& text) {
  if (!instance_) return;
  instance_->infoCustomizationText->SetText(text);
  instance_->infoCustomizationText->show();
}

void TopBar::HideInfoCustomizationText() {
  if (instance_) instance_->infoCustomizationText->hide();
}

void TopBar::CrossFade(LayerItem* from, LayerItem* to) {
  // Shown before its fade begins, since a hidden item would stay unseen whatever its opacity.
  to->show();
  Tween::To(to, "opacity", 1.0, 0.25);
  auto* out = Tween::To(from, "opacity", 0.0, 0.25);
  // Hidden only when the fade has ended; hiding it at once would cut the fade off.
  Tween::OnFinished(out, from, [from] { from->hide(); });
}

void TopBar::ChangeToCustomization() {
  CrossFade(normalGroup, customizationGroup);
  // Asks for the floor position on entry, so the arrows are right before the setArrows seam
  // reports a change.
  CheckFloorbasePosition();
}

void TopBar::ChangeToNormal() { CrossFade(customizationGroup, normalGroup); }

// These three only pass the click on to the customisation side. Close does not change the layout
// itself; that happens when the changeToNormal seam is called.
void TopBar::MoveUp() { CustomizationSeams::moveUp(); }
void TopBar::MoveDown() { CustomizationSeams::moveDown(); }
void TopBar::Close() { CustomizationSeams::close(); }

// Dims the arrow that has reached its end. The dimming is only for the eye: the button stays
// connected and a click is still passed on.
void TopBar::SetArrows(bool onTop, bool onBottom) {
  upButton->setOpacity(onTop ? 0.25 : 1.0);
  downButton->setOpacity(onBottom ? 0.25 : 1.0);
}

void TopBar::CheckFloorbasePosition() {
  if (instance_) instance_->SetArrows(FloorSeams::isOnTop(), FloorSeams::isOnBottom());
}

void TopBar::ShowSettings() {
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  SettingsSeams::open();
}

// Works out the whole row from the configuration, the level and the guide's step, and sets
// absolute positions, so it can run any number of times in any state. Start, configuration
// changes, LevelUp and its seam all call it.
void TopBar::SwitchTopBars() {
  const ZarnJsonData_Defaults& config = ZarnJsonData::data.Defaults;
  const GameData* data = Main::data.get();
  // The oxygen bar is hidden only during the guide's first steps, and only while the configuration
  // has the guide switched on.
  const bool guideHidesOxygen = config.FTUE_Enable && (TutorialSeams::isOnStep(TutorialStep::Initial) ||
                                                       TutorialSeams::isOnStep(TutorialStep::ClickOnPlantTab) ||
                                                       TutorialSeams::isOnStep(TutorialStep::ClickOnPlantButton));
  bubbleBar->setVisible(!guideHidesOxygen);
  // Without game data the row is laid out as if the shop were still locked. With an unlock level
  // of 5, level 4 gives the oxygen bar alone and level 5 adds the crystals.
  const bool shop = data && data->level >= config.Shop_Lvl_Unlock;
  // With customisation on, its icon stands beside the settings icon and the bars move left for it.
  const bool beside = config.Customization_Enable;
  crystalsBar->setVisible(shop);
  crystalsBar->setX(beside ? kCrystalXBeside : kCrystalX);
  bubbleBar->plusButton->setVisible(shop);
  // The wider inset goes with the visible plusButton, so the two must change together.
  bubbleBar->SetRightInset(shop ? 72 : 20);
  if (shop) {
    // With the shop open the oxygen bar stands at 522 beside the customisation icon and at 594
    // without it; with the shop locked, at 650 or 700, further right because no crystal bar is
    // shown.
    bubbleBar->setX(beside ? kOxygenWithCrystalsBeside : kOxygenWithCrystals);
  } else {
    bubbleBar->setX(beside ? kOxygenAloneBeside : kOxygenAlone);
  }
  settingsButton->setPos(beside ? kSettingsXBeside : kSettingsX, kBarY);
  // Beside the settings icon the holder is at (928, 104); otherwise it hangs below that icon at
  // (1020, 236).
  customizationHolder->setPos(beside ? QPointF(kCustomizationX, kBarY) : QPointF(kSettingsX, kCustomizationAloneY));
  gardenerButton->setVisible(config.Gardener);
}

}  // namespace verdelle
