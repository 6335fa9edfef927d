// Start-up to the first frame, peak memory and idle CPU of the game against an
// empty Qt window, in one run. Each figure comes from fresh child processes of
// this program: an empty window; the game started as the app starts it (data
// folder, SQLite store, desktop services, window, frame loop) on a new and on
// a late garden. Start-up is the time from starting the process to the end of
// the window's first paint; peak memory is the resident peak after two
// seconds of frames; idle CPU is measured over five seconds of the game's own
// frame loop, beside a window that repaints a finished frame every frame.
//
// Offscreen by default; run with QT_QPA_PLATFORM=xcb and a DISPLAY for a real
// window.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/Game.h"
#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "garden/PlantInfoManager.h"
#include "platform/Device.h"
#include "platform/SqliteStore.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "publisher/PublisherSettings.h"

namespace verdelle {
namespace {

constexpr int kRuns = 7;
constexpr int kMemorySettleMs = 2000;
constexpr int kIdleWarmUpMs = 1000;
constexpr int kIdleMs = 5000;
constexpr const char* kStoreFile = "verdelle.db";

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Tells the parent when the watched widget's first paint has finished.
class FirstPaintApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  QObject* watched = nullptr;
  bool notify(QObject* o, QEvent* e) override {
    const bool r = QApplication::notify(o, e);
    if (watched && o == watched && e->type() == QEvent::Paint) {
      watched = nullptr;
      std::printf("first-frame\n");
      std::fflush(stdout);
    }
    return r;
  }
};

FirstPaintApplication* App() { return static_cast<FirstPaintApplication*>(QCoreApplication::instance()); }

// After the first frame: either settle and report the peak, or measure idle CPU.
int Finish(bool idle) {
  if (!idle) {
    QTimer::singleShot(kMemorySettleMs, [] {
      std::printf("peak-kb %ld\n", PeakKilobytes());
      QCoreApplication::quit();
    });
    return QApplication::exec();
  }
  double cpu = 0;
  QElapsedTimer wall;
  QTimer::singleShot(kIdleWarmUpMs, [&] {
    cpu = CpuSeconds();
    wall.start();
  });
  QTimer::singleShot(kIdleWarmUpMs + kIdleMs, [&] {
    std::printf("idle-cores %.4f\n", (CpuSeconds() - cpu) / (static_cast<double>(wall.nsecsElapsed()) / 1e9));
    QCoreApplication::quit();
  });
  return QApplication::exec();
}

// The floor: a window of the game's size showing a finished picture; when
// `repaint`, drawn again every frame as a game that redraws everything would.
int EmptyWindow(bool repaint) {
  class Window final : public QWidget {
   public:
    QPixmap frame;
    void paintEvent(QPaintEvent*) override {
      if (frame.isNull()) return;
      QPainter(this).drawPixmap(0, 0, frame);
    }
  } window;
  window.resize(GameView::kDefaultWidth, GameView::kDefaultHeight);
  App()->watched = &window;
  window.show();
  QTimer timer;
  if (repaint) {
    window.frame = QPixmap(window.size() * window.devicePixelRatio());
    window.frame.fill(QColor(0xF4, 0xEE, 0xE0));
    QObject::connect(&timer, &QTimer::timeout, &window, [&] { window.update(); });
    timer.start(1000 / FrameLoop::kTargetFrameRate);
  }
  return Finish(repaint);
}

// The game as the app starts it: over a data folder the parent filled with a
// saved garden, as every start but the first finds it, or over an empty one,
// where the store is made, as the very first start does.
int GameWindow(const QString& folder, bool idle) {
  // As main does: the font is looked for while the store opens.
  const Fonts::Search fontSearch = Fonts::StartSearch();
  QTemporaryDir empty;
  const std::string dataDir = (folder.isEmpty() ? empty.path() : folder).toStdString();
  Device::SetDataDir(dataDir);
  SystemClock clock;
  SqliteStore store(dataDir + "/" + kStoreFile);
  Device::Install(&clock, &store, nullptr);
  DesktopServices::Options services;
  services.settings = PublisherSettings::FromStore(store);
  services.offline = true;
  services.dataDir = dataDir;
  DesktopServices desktop(services);
  Game game;
  GameView view(game.scene());
  game.LoadScene();
  game.lifecycle().Watch(&view);
  App()->watched = view.viewport();
  view.show();
  game.loop().Start();
  return Finish(idle);
}

int Child(const char* what, const char* folder) {
  MyLog::SetSink([](LogSeverity, const std::string&) {});
  const bool idle = std::strncmp(what, "idle-", 5) == 0;
  const char* kind = idle ? what + 5 : what;
  if (std::strcmp(kind, "empty") == 0) return EmptyWindow(idle);
  return GameWindow(folder ? QString::fromUtf8(folder) : QString(), idle);
}

struct Sample {
  double startMs = 0;
  double peakMb = 0;
  double idleCores = 0;
};

// A data folder holding `save` in the game's store, made before the child
// starts so that writing it is not timed. Empty when it cannot be made.
struct SavedFolder {
  QTemporaryDir dir;
  explicit SavedFolder(const QString& save) {
    QFile f(save);
    if (!dir.isValid() || !f.open(QIODevice::ReadOnly)) return;
    SqliteStore store((dir.path() + "/" + kStoreFile).toStdString());
    store.SetString(GameDataLoader::kDocumentKey, f.readAll().toStdString());
    store.Save();
  }
};

// A child given a save starts over a folder of its own holding it (the game
// writes to its store as it runs); the save's path is replaced by that folder.
Sample RunChild(QStringList args) {
  std::unique_ptr<SavedFolder> folder;
  if (args.size() > 2) {
    folder = std::make_unique<SavedFolder>(args[2]);
    args[2] = folder->dir.path();
  }
  Sample s;
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(QCoreApplication::applicationFilePath(), args);
  QByteArray out;
  while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
    if (!p.canReadLine()) {
      p.waitForReadyRead(50);
      if (!p.canReadLine() && p.state() == QProcess::NotRunning) break;
      continue;
    }
    const QByteArray line = p.readLine().trimmed();
    if (line == "first-frame") s.startMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (line.startsWith("peak-kb ")) s.peakMb = line.mid(8).toDouble() / 1024.0;
    if (line.startsWith("idle-cores ")) s.idleCores = line.mid(11).toDouble();
  }
  p.waitForFinished(-1);
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int Parent() {
  const QString late = QStringLiteral(VERDELLE_SOURCE_DIR "/docs/screenshots/late-game.json");
  struct Case {
    const char* name;
    QStringList args;
  };
  const Case cases[] = {{"empty Qt window", {"--child", "empty"}},
                        {"game, new garden", {"--child", "game"}},
                        {"game, late garden", {"--child", "game", late}}};
  std::printf("%d runs each, medians; %s platform\n", kRuns, qPrintable(QGuiApplication::platformName()));
  std::printf("%-20s %12s %8s %12s %8s\n", "", "first frame", "ratio", "peak memory", "ratio");
  double emptyStart = 0, emptyPeak = 0;
  for (const Case& c : cases) {
    std::vector<double> starts, peaks;
    for (int i = 0; i < kRuns; ++i) {
      const Sample s = RunChild(c.args);
      starts.push_back(s.startMs);
      peaks.push_back(s.peakMb);
    }
    const double start = Median(starts), peak = Median(peaks);
    if (emptyStart == 0) {
      emptyStart = start;
      emptyPeak = peak;
    }
    std::printf("%-20s %10.0fms %7.2fx %9.1fMiB %7.2fx\n", c.name, start, start / emptyStart, peak, peak / emptyPeak);
    std::fflush(stdout);
  }
  std::printf("idle CPU over %d s (cores)\n", kIdleMs / 1000);
  const Case idle[] = {{"window redrawn/frame", {"--child", "idle-empty"}},
                       {"game, late garden", {"--child", "idle-game", late}}};
  for (const Case& c : idle) {
    std::printf("%-20s %10.3f\n", c.name, RunChild(c.args).idleCores);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace verdelle

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool child = argc > 2 && std::strcmp(argv[1], "--child") == 0;
  // As main does: the catalogue is parsed, and fontconfig reads its setup, while Qt starts.
  if (child && std::strstr(argv[2], "game")) {
    verdelle::PlantInfoManager::ReadAhead();
    verdelle::Fonts::ReadConfiguration();
  }
  verdelle::FirstPaintApplication app(argc, argv);
  if (child) return verdelle::Child(argv[2], argc > 3 ? argv[3] : nullptr);
  return verdelle::Parent();
}
