// The scene-test harness.
#include "support/qt/GameHarness.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "app/Game.h"
#include "core/Main.h"
#include "events/scene/Popup.h"
#include "garden/PlantInfoManager.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/BackKey.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "platform/qt/RichTextLabel.h"
#include "services/Wiring.h"

namespace verdelle {
namespace {

// The process-wide state of the services and the scene kit back to a fresh start.
void ResetGlue() {
  // Runs before a harness builds its game and again after it has torn one down, so back-key, popup
  // and service state does not pass between tests that share a process.
  Wiring::ResetServices();
  BackKey::Reset();
  Popup::SetHeld(false);
  Popup::isActive = false;
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : device(options.seed) {
  // The sink captures its own shared_ptr to the log, so it does not depend on the harness object.
  // The sink it replaces is kept for the destructor to put back.
  previousSink_ = MyLog::SetSink([log = log_](LogSeverity, const std::string& line) { log->push_back(line); });
  ResetGlue();
  // The clock and the store are filled before the Game is built, so a simulated restart finds its
  // time and saved values from the start.
  if (options.utcNow) device.clock.Set(*options.utcNow);
  for (const auto& [key, value] : options.store) {
    // get_if gives null unless the variant holds that type, so at most one of the three setters
    // runs for an entry and the stored type matches the given one.
    if (const auto* i = std::get_if<int32_t>(&value)) device.store.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) device.store.SetFloat(key, *f);
    if (const auto* t = std::get_if<std::string>(&value)) device.store.SetString(key, *t);
  }
  device.store.Save();
  Fonts::Install();
  catalogue_ = std::make_unique<PlantInfoManager>(std::move(*CatalogueData::LoadEmbedded().data));
  GameOptions gameOptions;
  gameOptions.audio = &audio;
  gameOptions.startupPopups = options.startupPopups;
  gameOptions.tutorial = options.tutorial;
  // Runs after the assignments above, so a test can override the audio, popup and tutorial choices
  // as well as the other options.
  if (options.configure) options.configure(gameOptions);
  game_ = std::make_unique<Game>(gameOptions);
  // Stamped with the fake clock, so the gift counts as taken in the test's own time. prepare runs
  // next and may overwrite the stamp.
  if (options.giftTaken && Main::data) Main::data->giftCollectedTime = device.clock.Now();
  if (options.prepare && Main::data) options.prepare(*Main::data);
  view_ = std::make_unique<GameView>(game_->scene());
  view_->resize(options.size);
  // Registered before show(), so the lifecycle is already watching when the view first appears.
  game_->lifecycle().Watch(view_.get());
  view_->show();
  if (options.loadScene) game_->LoadScene();
  QCoreApplication::processEvents();
}

// Tears down in reverse: the view goes before the game whose scene it displays, and the catalogue
// after the game. The log sink is restored last, so lines written during teardown still land in
// this run's log.
GameHarness::~GameHarness() {
  view_.reset();
  game_.reset();
  catalogue_.reset();
  ResetGlue();
  MyLog::SetSink(std::move(previousSink_));
}

GameScene& GameHarness::scene() { return game_->scene(); }

// The clock moves before the tick, so code run by Tick sees a time that already includes this
// frame. Step(3) with the default dt advances the clock by about 0.05 seconds in three ticks.
void GameHarness::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    QCoreApplication::processEvents();
    device.clock.Advance(TimeSpan::FromSeconds(dt));
    game_->main().Tick(dt);
  }
  QCoreApplication::processEvents();
  // Outside an event loop processEvents leaves deleteLater's requests queued;
  // the game's loop would have carried them out by now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameHarness::StepSeconds(double seconds) {
  // Rounds up to whole frames: 0.51 seconds is 30.6 frames and becomes 31. The small subtraction
  // absorbs floating-point noise, so a product a hair above 30 stays 30 rather than costing an
  // extra frame.
  const int frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
  Step(frames);
}

QGraphicsObject* GameHarness::Find(const QString& name) const { return game_->scene().FindObject(name); }

bool GameHarness::IsShown(const QString& name) const {
  const QGraphicsObject* o = Find(name);
  return o && o->isVisible();
}

// Maps the centre of the object's bounding rectangle from item to scene to viewport coordinates. A
// hidden object counts as not found, so the input helpers send it nothing.
QPoint GameHarness::ViewPoint(const QString& name, bool* found) const {
  const QGraphicsObject* o = Find(name);
  *found = o && o->isVisible();
  if (!*found) return {};
  return view_->mapFromScene(o->mapToScene(o->boundingRect().center()));
}

void GameHarness::Mouse(int type, QPoint at) {
  const auto t = static_cast<QEvent::Type>(type);
  // Qt wants the buttons still down after the event, so a release reports none while a press or
  // move reports the left one. A move also names no button as its cause.
  const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(t, QPointF(at), QPointF(view_->viewport()->mapToGlobal(at)),
                t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(view_->viewport(), &e);
}

bool GameHarness::Press(const QString& name) {
  bool found = false;
  const QPoint at = ViewPoint(name, &found);
  if (found) Mouse(QEvent::MouseButtonPress, at);
  return found;
}

bool GameHarness::Release(const QString& name) {
  bool found = false;
  // The position is looked up afresh, so a release lands on the object's present centre even if it
  // moved since the press. If it has been hidden, no release is sent.
  const QPoint at = ViewPoint(name, &found);
  if (found) Mouse(QEvent::MouseButtonRelease, at);
  return found;
}

bool GameHarness::Tap(const QString& name) {
  bool found = false;
  // Looked up once, so the release still reaches the same point when the press itself moves or
  // hides the object.
  const QPoint at = ViewPoint(name, &found);
  if (!found) return false;
  Mouse(QEvent::MouseButtonPress, at);
  Mouse(QEvent::MouseButtonRelease, at);
  QCoreApplication::processEvents();
  return true;
}

bool GameHarness::Drag(const QString& name, QPointF delta, int steps) {
  bool found = false;
  const QPoint from = ViewPoint(name, &found);
  if (!found) return false;
  const double scale = view_->transform().m11();
  Mouse(QEvent::MouseButtonPress, from);
  QPoint at = from;
  for (int i = 1; i <= steps; ++i) {
    // Each point is measured from the start, so rounding does not build up. With a delta of 80
    // units, a scale of 0.5 and 8 steps, the moves fall 5 pixels apart and end 40 pixels away.
    at = from + (delta * scale * (static_cast<double>(i) / steps)).toPoint();
    Mouse(QEvent::MouseMove, at);
  }
  Mouse(QEvent::MouseButtonRelease, at);
  QCoreApplication::processEvents();
  return true;
}

QString GameHarness::Label(const QString& name) const {
  if (auto* l = qobject_cast<RichTextLabel*>(Find(name))) return l->text();
  return {};
}

void GameHarness::Key(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
  QCoreApplication::sendEvent(view_.get(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
  QCoreApplication::sendEvent(view_.get(), &release);
}

bool GameHarness::Wheel(const QString& name, int angle, QPoint pixels) {
  bool found = false;
  const QPoint at = ViewPoint(name, &found);
  if (!found) return false;
  // Goes back to canvas coordinates because WheelAt takes a canvas point and does the view mapping
  // itself.
  WheelAt(view_->mapToScene(at), angle, pixels);
  return true;
}

void GameHarness::WheelAt(QPointF canvas, int angle, QPoint pixels) {
  const QPoint at = view_->mapFromScene(canvas);
  QWheelEvent e(QPointF(at), QPointF(view_->viewport()->mapToGlobal(at)), pixels, QPoint(0, angle), Qt::NoButton,
                Qt::NoModifier, pixels.isNull() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
  QCoreApplication::sendEvent(view_->viewport(), &e);
}

void GameHarness::PressBack(bool autoRepeat) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
  QCoreApplication::sendEvent(view_.get(), &e);
}

void GameHarness::ReleaseBack(bool autoRepeat) {
  QKeyEvent e(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
  QCoreApplication::sendEvent(view_.get(), &e);
}

void GameHarness::Minimise() {
  // Read before minimising, which may itself change the loop's state; Restore uses it to decide
  // whether the loop should be stopped again.
  loopWasRunning_ = game_->loop().running();
  view_->showMinimized();
  QCoreApplication::processEvents();
}

void GameHarness::Restore() {
  view_->showNormal();
  QCoreApplication::processEvents();
  // Coming back starts the 60 Hz loop; frames here are stepped by hand, and a
  // loop left running would add frames of wall-clock time between them.
  if (!loopWasRunning_) game_->loop().Stop();
}

QImage GameHarness::Screenshot() {
  QCoreApplication::processEvents();
  return view_->Screenshot();
}

bool GameHarness::SaveScreenshot(const QString& path) { return Screenshot().save(path, "PNG"); }

std::map<std::string, KeyValueStore::Value> GameHarness::StoreContents() const {
  std::map<std::string, KeyValueStore::Value> out;
  for (const std::string& key : device.store.Keys()) {
    if (auto v = device.store.Get(key)) out[key] = *v;
  }
  return out;
}

int GameHarness::Played(int32_t clip) const {
  int n = 0;
  for (const auto& e : audio.effects) n += e.clip == clip ? 1 : 0;
  return n;
}

}  // namespace verdelle
