// The bar at the top of the garden: player level with its progress and the
// level-up button, the currency bars, the information lines, the settings
// (and customisation) icons, the gardener, and the customisation layout
// with its scroll arrows.
#pragma once

#include <QGraphicsObject>
#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class BubbleBar;
class Button;
class CrystalsBar;
class LayerItem;
class ProgressBar;
class RichTextLabel;
class ShineAnimation;

class TopBar final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit TopBar(QGraphicsItem* interfaceLayer);
  ~TopBar() override;
  static TopBar* Instance() { return instance_; }

  LayerItem* normalGroup;
  LayerItem* customizationGroup;
  ArtItem* plate;
  ArtItem* levelBadge;
  RichTextLabel* levelLabel;
  ProgressBar* progressBar;
  Button* levelUpButton;
  ShineAnimation* levelUpShine;
  BubbleBar* bubbleBar;
  CrystalsBar* crystalsBar;
  Button* settingsButton;
  // Holds the customisation icon (made with the customisation panel).
  LayerItem* customizationHolder;
  Button* gardenerButton;
  RichTextLabel* infoText;
  ArtItem* infoBackground;
  RichTextLabel* infoCustomizationText;
  Button* upButton;
  Button* downButton;
  Button* closeButton;

  // The bar's start: layout, requirement, labels and progress. From then on
  // the level bar, like the oxygen bar, follows the state every frame. Runs
  // on the first GamePlay::OnReloadWorld, before the garden's floors start.
  void Start();
  static void UpdateProgress();
  static void UpdateLabels();
  void LevelUp();
  static void LevelUpAnimation();

  static void ShowInfoText(const QString& text);
  static void ShowInfoTextAndHideAfter(const QString& text, float delay);
  static void HideInfoText();
  static void ShowInfoCustomizationText(const QString& text);
  static void HideInfoCustomizationText();

  void ChangeToCustomization();
  void ChangeToNormal();
  void MoveUp();
  void MoveDown();
  void Close();
  static void CheckFloorbasePosition();

  void ShowSettings();
  void SwitchTopBars();

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void RefreshProgress();
  void SetArrows(bool onTop, bool onBottom);
  void CrossFade(LayerItem* from, LayerItem* to);

  static inline TopBar* instance_ = nullptr;
  Subscription configChanged_;
  Subscription frame_;
  Subscription reload_;
  std::vector<SeamBinding> seams_;  // TopBarSeams
  // What the level bar shows, so a frame redraws it only when the state moved.
  double shownValue_ = -1, shownMax_ = -1;
  int32_t shownLevel_ = -1;
  Tween::Slot levelPunch_;
  Tween::DelaySlot infoHide_;
  int availableShown_ = -1;
};

}  // namespace verdelle
