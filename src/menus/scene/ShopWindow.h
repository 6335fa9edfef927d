// The shop as a window over the garden: multipliers and time jumps for
// crystals (handed to the now-or-later popup), oxygen packs, and the three
// free daily offers for videos, which stand in for the first ordinary offers.
#pragma once

#include <QGraphicsObject>
#include <array>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "menus/ShopCatalogue.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class Button;
class LayerItem;
class RichTextLabel;
class ScrollView;
class ShopOxygenButton;

class ShopWindow final : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double contentHeight READ contentHeight WRITE SetContentHeight)
 public:
  // Canvas units per unit of the shop's layout (its content is 680 units tall
  // without the free crystals, 900 with them).
  static constexpr double kUnit = 2.97;
  static constexpr double kFreeCrystalsAmount = 10;

  explicit ShopWindow(QGraphicsItem* interfaceLayer);
  ~ShopWindow() override;
  static ShopWindow* Instance() { return instance_; }

  // Both arguments are taken and not used: the window always opens at its top.
  void Show(float position, bool animated);
  void ShowNoCrystals();
  void NotEnoughCrystals();
  void Close();
  static void CloseIfNeeded();
  bool isOpen() const;

  void UpdateButtons();
  void BuyMultipliers(int pack);
  void BuyTimeJumps(int pack);
  void FreeCrystals(int amount);
  void FreeTimeJump();
  void FreeMultiplier();

  LayerItem* popup;
  ScrollView* scrollRect;
  LayerItem* content;
  std::array<RichTextLabel*, 3> timeJumpLabels{};
  LayerItem* freeCrystal;
  LayerItem* freeTimeJump;
  LayerItem* freeMultipiler;
  LayerItem* firstTimeJump;
  LayerItem* firstMultipiler;
  RichTextLabel* freeTimeJumpAmount;
  RichTextLabel* freeMultipilerLabel;
  std::vector<ShopOxygenButton*> oxygenButtons;

  double contentHeight() const { return contentHeight_; }
  void SetContentHeight(double units);

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void Build();
  void Ask(const ShopCatalogue::ItemPack& pack);
  void Refresh();

  static inline ShopWindow* instance_ = nullptr;
  LayerItem* blocks_;  // everything below the free-crystals offer
  double contentHeight_ = 680;
  Tween::Slot heightTween_;
  AndroidBackButtonHandler back_;
  Subscription usedNow_, confirmed_, frame_;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
