// The game window: one QGraphicsView showing the canvas letterboxed in a
// portrait, resizable window that remembers its size and position. Nothing
// outside the canvas is shown or takes input; only what changed is repainted.
// F11 turns full screen on and off; other keys go to the scene. A drag whose
// release never arrives (the window lost the pointer or the keyboard
// meanwhile) is ended with a release away from every item, so nothing stays held.
#pragma once

#include <QGraphicsView>
#include <QRect>
#include <QString>
#include <vector>

namespace verdelle {

class GameScene;

class GameView final : public QGraphicsView {
  Q_OBJECT
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // Threads Qt's painting may use besides the one painting.
  static constexpr int kPaintThreads = 2;
  // Square pixels a repaint may spend on area that did not change to save
  // painting one more rectangle: about what one more rectangle's walk over
  // the items costs, against copying pixels a window keeps out of the cache.
  static constexpr int kMergeSlack = 50 * 50;

  // `settingsFile` keeps the window geometry; empty keeps nothing.
  explicit GameView(GameScene& scene, QString settingsFile = {}, QWidget* parent = nullptr);

  // Restores the remembered geometry or picks a portrait size that fits the screen.
  void RestoreGeometry();
  void SaveGeometry() const;
  // The window contents as the player sees them.
  QImage Screenshot();
  void ToggleFullScreen();
  // Lets go of a drag in progress as a release off the canvas would.
  void EndDrag();

 signals:
  // The area the game is shown in changed, in device pixels.
  void Resized(QSize pixels);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void Fit();
  bool OnCanvas(QPointF viewportPoint) const;
  QString settingsFile_;
  std::vector<QRect> parts_;  // the rectangles of the paint in progress
  bool leftHeld_ = false;     // a left press the viewport saw, not yet released
};

}  // namespace verdelle
