// The pointer as the column's scroll reads it once per frame: pressed since
// the last frame, held, its height on the screen, the number of touches, and
// what the wheel and the touchpad turned. It watches the scene's input before
// any item gets it.
#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsScene;

namespace verdelle {

class PointerTracker final : public QObject {
  Q_OBJECT
 public:
  explicit PointerTracker(QGraphicsScene* scene, QObject* parent = nullptr);
  ~PointerTracker() override;

  // A press arrived since the last EndFrame.
  bool pressed() const { return pressed_; }
  bool held() const { return held_; }
  // Canvas units from the bottom of the canvas (y up, as the scroll expects).
  float y() const { return y_; }
  int touches() const { return touches_; }
  // Canvas units turned since the last EndFrame, positive towards the top:
  // a wheel's notches, and a touchpad's pixels apart.
  double wheel() const { return wheel_; }
  double wheelPrecise() const { return wheelPrecise_; }
  void EndFrame() {
    pressed_ = false;
    wheel_ = 0;
    wheelPrecise_ = 0;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QGraphicsScene> scene_;
  bool pressed_ = false;
  bool held_ = false;
  float y_ = 0;
  int touches_ = 0;
  double wheel_ = 0;
  double wheelPrecise_ = 0;
};

}  // namespace verdelle
