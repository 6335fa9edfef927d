// The desktop's stand-in for a rewarded video: while the desktop SDK plays
// one, a full-screen overlay counts it down; closing it early forfeits the
// reward, closing it after the countdown collects it.
#pragma once

#include <QGraphicsObject>

#include "core/Event.h"

namespace verdelle {

class ArtItem;
class Button;
class DesktopAdSdk;
class RichTextLabel;

class VideoOverlay final : public QGraphicsObject {
  Q_OBJECT
 public:
  VideoOverlay(QGraphicsItem* layer, DesktopAdSdk& sdk);
  ~VideoOverlay() override;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  void Refresh();
  void OnFrame();
  DesktopAdSdk& sdk_;
  RichTextLabel* title_;
  RichTextLabel* countdown_;
  ArtItem* plant_;
  Button* close_;
  Button* collect_;
  int shownStage_ = -1;
  Subscription changed_;
  Subscription frame_;
};

}  // namespace verdelle
