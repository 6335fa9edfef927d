// Background, foreground and quit as the desktop sees them: the window
// minimised or hidden is the background (a mere loss of focus is not); quit
// is the last window closing or the process being asked to end.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include "core/Event.h"

class QWidget;

namespace verdelle {

class FrameLoop;
class Main;

class AppLifecycle final : public QObject {
  Q_OBJECT
 public:
  // Raised after Main has handled the change.
  static inline Event OnPaused;
  static inline Event OnResumed;

  AppLifecycle(Main& main, FrameLoop* loop, QObject* parent = nullptr);
  ~AppLifecycle() override;

  // Watches the window's state and visibility.
  void Watch(QWidget* window);
  // Runs the quit path once; later calls do nothing.
  void Quit();
  // Enters or leaves the background; repeated calls with the same state do nothing.
  void SetBackground(bool background);
  bool inBackground() const { return background_; }
  // Turns SIGINT, SIGTERM and SIGHUP into an orderly quit of the application.
  static void HandleTerminationSignals();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();
  Main& main_;
  FrameLoop* loop_;
  QPointer<QWidget> window_;
  bool background_ = false;
  bool closing_ = false;  // the window is closing: its hiding is the quit, not the background
  bool quitDone_ = false;
};

}  // namespace verdelle
