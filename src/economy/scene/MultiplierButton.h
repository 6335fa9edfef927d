// The multiplier indicator of the side column: a badge per running factor
// stacked on a pill, the time until the first one ends, refreshed every
// second while shown, and the details popup with the factors and their sum.
// With nothing running a tap opens the boosters section instead.
#pragma once

#include <QGraphicsObject>
#include <array>
#include <vector>

#include "core/Event.h"
#include "core/FrameTasks.h"
#include "core/Seam.h"
#include "economy/MultiplierIndicator.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class Button;
class LayerItem;
class RichTextLabel;

class MultiplierButton final : public QGraphicsObject {
  Q_OBJECT
 public:
  // Canvas units per unit of the indicator's layout.
  static constexpr double kUnit = 4.5;
  static constexpr double emptyWidth = MultiplierIndicator::emptyWidth;

  explicit MultiplierButton(QGraphicsItem* parent);
  ~MultiplierButton() override;
  static MultiplierButton* Instance() { return instance_; }

  static void UpdateLabelsIfNeeded();
  static void ClosePopupIfNeeded();
  void UpdateLabels();
  void ShowPopup();
  void HidePopup();

  Button* button;
  ArtItem* background;
  std::array<ArtItem*, 4> badges{};  // x2, x4, x10, x50
  ArtItem* emptyBadge;
  RichTextLabel* timeLeftLabel;
  LayerItem* popup;
  RichTextLabel* factorsLabel;
  RichTextLabel* durationsLabel;
  bool isPopupActive = false;
  MultiplierIndicator::Flags active{};
  MultiplierIndicator::Flags animating{};
  bool bg_animating = false;

  // The pill's width in layout units, as shown now.
  double backgroundWidth() const { return backgroundWidth_; }

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  void StartRefresh();
  void RefreshStep();
  void StopRefresh();
  void SetBackgroundWidth(double units);
  void SlideIn(size_t i, double x, double scale);
  void FillPopup();

  static inline MultiplierButton* instance_ = nullptr;
  FrameTasks::TaskId refresh_ = 0;
  double backgroundWidth_ = emptyWidth;
  std::array<Tween::Slot, 4> slides_;
  Tween::Slot widthSlide_;
  Subscription usedNow_;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
