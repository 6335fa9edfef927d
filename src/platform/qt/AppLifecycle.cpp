// Pause, resume and quit of the desktop application.
#include "platform/qt/AppLifecycle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/qt/BackKey.h"
#include "platform/qt/FrameLoop.h"

namespace verdelle {
namespace {

// The signal handler writes to end 1 and the notifier reads end 0. -1 means the handlers are not
// installed yet.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where logging and Qt calls are not allowed. It only writes a byte; the
// event loop does the rest.
void OnSignal(int) {
  const char c = 1;
  [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

}  // namespace

AppLifecycle::AppLifecycle(Main& main, FrameLoop* loop, QObject* parent) : QObject(parent), main_(main), loop_(loop) {
  // Qt emits this as the event loop ends, so the quit asked for by a signal also comes through
  // Quit().
  connect(qApp, &QCoreApplication::aboutToQuit, this, &AppLifecycle::Quit);
}

AppLifecycle::~AppLifecycle() {
  if (window_) window_->removeEventFilter(this);
}

void AppLifecycle::Watch(QWidget* window) {
  // Only one window is watched at a time; passing null just stops watching.
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window_) window_->installEventFilter(this);
}

bool AppLifecycle::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::WindowStateChange:
      case QEvent::Show:
      case QEvent::Hide: Update(); break;
      case QEvent::WindowDeactivate: BackKey::Reset(); break;
      // Close arrives before the Hide it causes, so Update() already ignores that Hide and no
      // pause is reported ahead of the quit.
      case QEvent::Close: closing_ = true; break;
      default: break;
    }
  }
  // Events are only observed here; the window still receives them.
  return QObject::eventFilter(watched, event);
}

void AppLifecycle::Update() {
  if (!window_ || closing_) return;
  SetBackground(window_->isMinimized() || window_->isHidden());
}

void AppLifecycle::SetBackground(bool background) {
  // After Quit() neither a pause nor a resume reaches Main.
  if (background == background_ || quitDone_) return;
  background_ = background;
  MyLog::Log(background ? "to the background" : "back to the foreground");
  if (background) {
    // The loop stops before Main is paused and, on the way back, starts only after Main has
    // resumed, so it is never started while Main is paused.
    if (loop_) loop_->Stop();
    BackKey::Reset();
    main_.OnApplicationPause(true);
    OnPaused.Raise();
  } else {
    main_.OnApplicationPause(false);
    if (loop_) loop_->Start();
    OnResumed.Raise();
  }
}

void AppLifecycle::Quit() {
  if (quitDone_) return;
  // Set before the calls below, so a nested Quit() returns at once.
  quitDone_ = true;
  if (loop_) loop_->Stop();
  main_.OnApplicationQuit();
}

void AppLifecycle::HandleTerminationSignals() {
  // A second call finds the socket pair in place and adds no second notifier.
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char c;
    // Takes the byte out, or the notifier would keep firing for the same signal.
    [[maybe_unused]] const auto n = ::read(signalPipe[0], &c, 1);
    MyLog::Log("asked to end");
    QCoreApplication::quit();
  });
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  // System calls interrupted by the signal are restarted where possible instead of failing with
  // EINTR.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // A closed terminal ends the game too; it saves first, as on any other request to end.
  sigaction(SIGHUP, &sa, nullptr);
}

}  // namespace verdelle
