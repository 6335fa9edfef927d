// The map's top bar.
#include "menus/scene/WorldTopBar.h"

#include <QSequentialAnimationGroup>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/LevelUpRules.h"
#include "economy/TopBarSeams.h"
#include "economy/scene/Plus.h"
#include "economy/scene/ProgressBar.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/MapPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// Lays out the map's top bar and fills it from the game data. UpdateLabels writes the level and
// the oxygen balance, and UpdateProgress shows either the level with its progress bar or the
// level-up button in their place. A press on that button goes through LevelUp, which has the
// level-up carried out elsewhere and then refreshes and animates the bar. The bar also registers
// itself as the one shared instance for as long as it exists.
constexpr double kBarY = 104;
constexpr double kLevelX = 190;
constexpr double kOxygenX = 560, kPill1X = 800, kPill2X = 980;
// The oxygen text carries its own size tag, written for a label of size 12:
// the label counts that many canvas units per unit.
constexpr double kTagFont = 12, kTagUnit = 4.6;
// Converts offsets given in units to canvas distances: 0.625 units are 120.
constexpr double kCanvasPerUnit = 192;

RichTextLabel* PillLabel(QGraphicsItem* parent, const QString& name, double x) {
  // The x position also selects the width: the oxygen pill is 300 wide, the other two 160.
  auto* pill = new ArtItem(UiPainter::Pill({x == kOxygenX ? 300.0 : 160.0, 92}), parent);
  pill->setPos(x, kBarY);
  auto* label = new RichTextLabel(parent, name);
  // 12 * 4.6 = 55.2, the same size that the tag in the oxygen text gives with this tag unit, so
  // tagged and untagged text match.
  label->SetFontSize(kTagFont * kTagUnit);
  label->SetTagUnit(kTagUnit);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kTextLight));
  label->setPos(x, kBarY);
  return label;
}

}  // namespace

WorldTopBar::WorldTopBar(QGraphicsItem* parent) : QGraphicsObject(parent) {
  // The newest bar takes over as the shared instance.
  instance_ = this;
  setObjectName(QStringLiteral("Map.TopBar"));
  auto* plate = new ArtItem(UiPainter::TopBar({Canvas::kWidth, 216}), this);
  plate->SetAnchor({0, 0});
  auto* star = new ArtItem(IconPainter::Get(Icon::Star, 116), this);
  star->setPos(kLevelX - 110, kBarY - 2);
  star->setZValue(2);
  levelLabel = new RichTextLabel(this, QStringLiteral("Map.TopBar.Level"));
  levelLabel->SetFontSize(48);
  levelLabel->SetBold(true);
  levelLabel->SetColor(Palette::Color(Palette::kTextLight));
  levelLabel->SetOutline(Palette::Color(Palette::kLevelOutline), 5);
  levelLabel->setPos(kLevelX + 48, kBarY - 24);
  progress = new ProgressBar(this, QStringLiteral("Map.TopBar.Progress"), {200, 34});
  progress->setPos(kLevelX + 48, kBarY + 28);
  levelUpButton = new Button(this, QStringLiteral("Map.TopBar.LevelUp"),
                             UiPainter::Button({230, 100}, Palette::ButtonStyle::Orange),
                             UiPainter::Button({230, 100}, Palette::ButtonStyle::Orange, true));
  levelUpButton->SetText(QStringLiteral("升级!"));
  levelUpButton->label()->SetFontSize(54);
  // The button covers the place of the level label and progress bar, so UpdateProgress must never
  // show both at once.
  levelUpButton->setPos(kLevelX + 60, kBarY);
  levelUpButton->hide();
  connect(levelUpButton, &Button::clicked, this, [this] { LevelUp(); });

  label0 = PillLabel(this, QStringLiteral("Map.TopBar.Oxygen"), kOxygenX);
  label1 = PillLabel(this, QStringLiteral("Map.TopBar.Label1"), kPill1X);
  label2 = PillLabel(this, QStringLiteral("Map.TopBar.Label2"), kPill2X);
  lock1 = new ArtItem(MapPainter::Padlock(72), this);
  lock1->setPos(kPill1X, kBarY);
  lock2 = new ArtItem(MapPainter::Padlock(72), this);
  lock2->setPos(kPill2X - 20, kBarY);
}

WorldTopBar::~WorldTopBar() {
  // Cleared only if it still points here, so that a bar created later does not lose its
  // registration when an older one goes.
  if (instance_ == this) instance_ = nullptr;
}

void WorldTopBar::FollowBalance() {
  const GameData* data = Main::data.get();
  // With no data or no current island the label reads as a balance of zero instead of keeping an
  // old amount.
  const double balance = data && data->currentIsland ? data->currentIsland->bubbles : 0.0;
  label0->SetText(QStringLiteral("<sprite=0> <size=12>") +
                  QString::fromStdString(StringExtension::ToCurrency(balance)));
}

void WorldTopBar::UpdateLabels() {
  if (const GameData* data = Main::data.get()) levelLabel->SetText(QStringLiteral("等级 %1").arg(data->level));
  FollowBalance();
  // The two small pills carry no text, just their padlocks.
  label1->SetText(QString());
  label2->SetText(QString());
  lock1->show();
  lock2->show();
}

void WorldTopBar::UpdateProgress() {
  const GameData* data = Main::data.get();
  if (!data) return;
  progress->SetAmount(LevelUpRules::Progress(*data));
  // One value drives all three items below, which keeps the label and bar opposite to the button.
  const bool ready = LevelUpRules::Available(*data);
  levelLabel->setVisible(!ready);
  progress->setVisible(!ready);
  levelUpButton->setVisible(ready);
}

void WorldTopBar::LevelUp() {
  const GameData* data = Main::data.get();
  // The button's visibility is only as fresh as the last UpdateProgress, so the rule is asked
  // again before a level is granted.
  if (!data || !LevelUpRules::Available(*data)) return;
  // The garden's level-up, whole: reward popup, gifts, tabs and labels.
  TopBarSeams::levelUp();
  // Comes after the level-up because it reads the level and progress from the data, which should
  // be the new ones.
  LevelUpAnimation();
}

void WorldTopBar::LevelUpAnimation() {
  UpdateLabels();
  UpdateProgress();
  // An earlier punch may have left the label between sizes, so the scale starts from 1 again.
  levelLabel->setScale(1);
  auto* punch = new QSequentialAnimationGroup(levelLabel);
  // The three steps go 1.0 to 1.1, to 0.98 and back to 1.0 in 0.25 seconds. Each start value
  // equals the previous end, so the label does not jump.
  punch->addAnimation(Tween::Make(levelLabel, "scale", 1.1, 0.08, QEasingCurve::OutQuad, 1.0));
  punch->addAnimation(Tween::Make(levelLabel, "scale", 0.98, 0.09, QEasingCurve::InOutQuad, 1.1));
  punch->addAnimation(Tween::Make(levelLabel, "scale", 1.0, 0.08, QEasingCurve::OutQuad, 0.98));
  // The group deletes itself when it ends, so the pointer must not be used after that.
  punch->start(QAbstractAnimation::DeleteWhenStopped);
  punch_.Start(punch);
}

void WorldTopBar::AddImmediately(double value) {
  // Only the floating number is made here, the balance is not changed. Without a pool nothing is
  // shown.
  if (PlusPool* pool = PlusPool::Interface()) {
    // The number appears 120 left of the oxygen label and 192 below it, as y grows downwards:
    // (560, 104) becomes (440, 296).
    pool->Spawn(label0->pos() + QPointF(-0.625 * kCanvasPerUnit, 1.0 * kCanvasPerUnit), value, 0);
  }
}

}  // namespace verdelle
