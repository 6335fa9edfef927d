// A tappable interface item: cached art (a second piece while held down), an
// optional label, and signals for press, release, tap and drag. A tap is a
// release over the button; moving beyond a small distance makes it a drag.
// The pointer turns into a hand over a button that takes a tap.
#pragma once

#include <QGraphicsScale>

#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {

class Button : public ArtItem {
  Q_OBJECT
 public:
  Button(QGraphicsItem* parent, const QString& name, ArtRef normal, ArtRef pressed = {});

  void SetArt(ArtRef normal, ArtRef pressed = {});
  // The label is created on first use, centred on the button.
  RichTextLabel* label();
  void SetText(const QString& markup);
  void SetInteractable(bool on);
  bool interactable() const { return isEnabled(); }
  bool isDown() const { return down_; }
  // A tap from the keyboard: the pressed look for a moment, then `clicked`.
  // False (and nothing happens) when the button is hidden or not interactable.
  bool Click();

 signals:
  void pressed();
  void released();
  void clicked();
  void dragged(QPointF sceneDelta);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  void SetDown(bool down);
  ArtRef normal_, pressed_;
  RichTextLabel* label_ = nullptr;
  QGraphicsScale* press_;
  bool down_ = false;
  bool dragging_ = false;
  bool keyDown_ = false;  // the pressed look is a key's
  QPointF pressAt_;
};

}  // namespace verdelle
