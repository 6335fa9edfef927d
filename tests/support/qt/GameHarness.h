// The whole game offscreen for scene tests: a fake clock, an in-memory store,
// the test layers of the platform services and a recording audio output.
// Tests step frames, tap, press and drag objects by objectName, read labels
// and save screenshots.
#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MyLog.h"

#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "support/RecordingAudio.h"

namespace verdelle {

class Game;
struct GameData;
struct GameOptions;
class GameScene;
class PlantInfoManager;
class GameView;

class GameHarness {
 public:
  struct Options {
    uint64_t seed = 1;
    QSize size{540, 960};
    bool loadScene = true;
    // A restart: the wall clock and the stored values the game starts from.
    std::optional<DateTime> utcNow;
    std::map<std::string, KeyValueStore::Value> store;
    bool startupPopups = true;
    // Today's crystal gift counts as taken, so that its screen stays out of
    // the way; a test of the gift asks for it.
    bool giftTaken = true;
    // A new game is not guided unless a test of the guide asks for it: the
    // other scene tests tap their way through a new game on their own.
    bool tutorial = false;
    // Changes the game's options before it is made.
    std::function<void(GameOptions&)> configure;
    // Changes the loaded state before the scene is made.
    std::function<void(GameData&)> prepare;
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Declared first: everything below reads them.
  TestDevice device;
  TestPlatformServices platform;
  RecordingAudio audio;

  Game& game() { return *game_; }
  GameScene& scene();
  GameView& view() { return *view_; }

  // One frame of `dt` seconds; the fake clock moves with it.
  void Step(int frames = 1, float dt = 1.0f / 60.0f);
  void StepSeconds(double seconds);

  // The object with that name; null when there is none.
  QGraphicsObject* Find(const QString& name) const;
  // Visible, with all its parents.
  bool IsShown(const QString& name) const;
  // A press and a release at the object's centre, through the window.
  bool Tap(const QString& name);
  bool Press(const QString& name);
  bool Release(const QString& name);
  // Press at the centre, move by `delta` canvas units in `steps` moves, release.
  bool Drag(const QString& name, QPointF delta, int steps = 8);
  // The text of a label (tags included); empty when it is not a label.
  QString Label(const QString& name) const;

  // A key pressed and released through the window's key events.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
  // A wheel turn over the object's centre: `angle` in eighths of a degree
  // (120 is one notch, positive away from the player), or a touchpad's
  // `pixels` when given.
  bool Wheel(const QString& name, int angle, QPoint pixels = {});
  // The same at a point of the canvas.
  void WheelAt(QPointF canvas, int angle, QPoint pixels = {});

  // The back key through the window's key events.
  void PressBack(bool autoRepeat = false);
  void ReleaseBack(bool autoRepeat = false);
  // Minimised and restored, as the desktop's background and foreground.
  void Minimise();
  void Restore();

  QImage Screenshot();
  bool SaveScreenshot(const QString& path);

  // Counts effects played of one clip.
  int Played(int32_t clip) const;
  // Every committed value of the store, to start another harness from.
  std::map<std::string, KeyValueStore::Value> StoreContents() const;
  // The game's log lines of this run (kept here rather than printed).
  const std::vector<std::string>& log() const { return *log_; }

 private:
  QPoint ViewPoint(const QString& name, bool* found) const;
  void Mouse(int type, QPoint at);
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::function<void(LogSeverity, const std::string&)> previousSink_;
  // Each run reads the catalogue afresh, as a new process would: kinds earned
  // in one test (or before a restart) are found again only through the save.
  std::unique_ptr<PlantInfoManager> catalogue_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<GameView> view_;
  bool loopWasRunning_ = false;
};

}  // namespace verdelle
