// The daily crystal gift: a full-screen panel with a crown and sparkling
// gems; its claim button appears after 1.5 s and pays 50 crystals. It is not
// a popup but holds Popup::isActive from Show to Claim, so the start-up
// sequence waits for it whatever popups open and close meanwhile.
#pragma once

#include <QGraphicsObject>
#include <vector>

#include "core/FrameTasks.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "events/scene/Popup_Base.h"
#include "platform/qt/Tween.h"

class QParallelAnimationGroup;

namespace verdelle {

class ArtItem;
class Button;
class LayerItem;
class RichTextLabel;

class CurrencyGiftScreen final : public QGraphicsObject {
  Q_OBJECT
 public:
  static constexpr double kButtonDelay = 1.5;

  // `overlay` is the scene's overlay layer: the gift is drawn above the guide.
  explicit CurrencyGiftScreen(QGraphicsItem* overlay);
  ~CurrencyGiftScreen() override;
  static CurrencyGiftScreen* Instance() { return instance_; }

  LayerItem* popup;
  Button* button;
  LayerItem* gems;
  ArtItem* crown;
  RichTextLabel* label;

  // Shows the gift when today's has not been taken.
  static void Check();
  void Show();
  // Only while the claim button shows.
  void Claim();
  bool showing() const { return isVisible(); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  void CancelButtonWait();
  static inline CurrencyGiftScreen* instance_ = nullptr;
  AutomaticPopupRegistration automatic_;
  AndroidBackButtonHandler back_;
  QParallelAnimationGroup* sparkle_;
  ArtItem* rays_;
  Tween::Slot entrance_;
  FrameTasks::TaskId buttonWait_ = 0;
};

}  // namespace verdelle
