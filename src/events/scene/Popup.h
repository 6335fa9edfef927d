// The base of every modal window: a window over the shared shadow, opened
// with a short animation and closed by its own buttons or the back key.
// Only one popup is open at a time: opening one closes the one that was open.
// Enter and Space press the open popup's default button.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <vector>

#include "core/Event.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/Palette.h"

class QKeyEvent;
class QPropertyAnimation;

namespace verdelle {

class Button;
class SceneKeys;

class Popup : public QGraphicsObject {
  Q_OBJECT
 public:
  // `layer` is the scene's popup layer; the window is centred on the canvas.
  Popup(QGraphicsItem* layer, const QString& name);
  ~Popup() override;

  // The popups currently shown (at most one in practice).
  static const std::vector<Popup*>& activePopups() { return active_; }
  // True while a popup is open or a screen holds it (below).
  static inline bool isActive = false;
  // A screen that is not a popup but acts as one (the daily gift) holds
  // isActive while it shows; no popup closing meanwhile clears it.
  static void SetHeld(bool held);

  virtual void Show();
  virtual void ShowImmediately();
  virtual void Hide();
  virtual void HideImmediately();

  bool IsOpen() const;
  // The popup's window: its contents are children of it, in canvas units around the centre.
  LayerItem* popup() const { return window_; }
  QColor shadowColor = Palette::Color(Palette::kPopupShadow);
  // What Enter and Space press while this popup is the one open: the button
  // drawn as the way forward (the green one). None: the keys do nothing.
  Button* defaultButton = nullptr;
  // The window's rest scale; 0 until the first Show captures it.
  double restScale() const { return restScale_; }
  AndroidBackButtonHandler& backButton() { return backButton_; }

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  // What the back key does while this popup is open; closing it by default.
  virtual void OnBack() { Hide(); }

 private:
  void Open();
  bool OnKey(const QKeyEvent& e);
  static void UpdateActive();
  static inline std::vector<Popup*> active_;
  static inline bool held_ = false;
  LayerItem* window_;
  double restScale_ = 0;
  AndroidBackButtonHandler backButton_;
  QPropertyAnimation* fade_;
  QPropertyAnimation* grow_;
  Subscription guideLock_;
  SceneKeys* keys_ = nullptr;
};

}  // namespace verdelle
