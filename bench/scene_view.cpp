// The frame as a player's window gets it: the real GameView painted offscreen
// through Qt's own repaint path, at 540x960, 1080x1920 and 540x960 at scale 2,
// over a new, a mid-game, a late and a tall garden (the late one grown to 30
// floors, most of them out of view). Prints per case the paint time (p50, p99),
// the CPU of a whole frame over all threads, allocations per frame, and a
// floor measured in the same run: one blit of a full-window pixmap; then per
// frame the art pieces copied pixel for pixel, those resampled (turned or
// scaled), those Qt drew scaled, and the texts and art pieces drawn anew.
//
// The scale-2 case runs in a child process started with QT_SCALE_FACTOR=2,
// as a player's high-density screen would have it. Arguments GARDEN [WINDOW]
// (new, mid, late, tall; 540x960, 1080x1920, 540x960@2) run only those cases.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "publisher/GameCtrl.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"
#include "support/qt/AllocationCounter.h"

namespace verdelle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 240;
constexpr int kMeasuredFrames = 600;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i =
      static_cast<size_t>(std::min<double>(static_cast<double>(v.size() - 1), p * static_cast<double>(v.size())));
  return v[i];
}

// Times the paint events of one widget, as the window system delivers them.
class TimingApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  QObject* watched = nullptr;
  double paintMs = 0;
  int paints = 0;
  bool notify(QObject* o, QEvent* e) override {
    if (o != watched || e->type() != QEvent::Paint) return QApplication::notify(o, e);
    QElapsedTimer t;
    t.start();
    const bool r = QApplication::notify(o, e);
    paintMs += static_cast<double>(t.nsecsElapsed()) / 1e6;
    ++paints;
    return r;
  }
};

TimingApplication* App() { return static_cast<TimingApplication*>(QCoreApplication::instance()); }

void ResetServices() {
  GameCtrl::Destroy();
  TimeCheatDetector::Reset();
  ZarnJsonData::Reset();
}

struct Result {
  double paintP50 = 0, paintP99 = 0, paintedShare = 0, cpuMs = 0, allocations = 0, kilobytes = 0;
  double floorMs = 0;
  double scaledArt = 0, exactArt = 0, resampledArt = 0, texts = 0, drawn = 0;
  QSize pixels;
};

Result Measure(const std::string& save, QSize size) {
  Result r;
  {
    TestDevice device;
    TestPlatformServices platform;
    SilentAudioOutput audio{"benchmark"};
    if (!save.empty()) {
      device.store.SetString(GameDataLoader::kDocumentKey, save);
      device.store.Save();
    }
    GameOptions options;
    options.audio = &audio;
    // The garden itself as a player leaves it open: without the guide's
    // darkening over a new game, the start-up popups closed and today's gift
    // taken (its shade would cover every change).
    options.tutorial = false;
    options.startupPopups = false;
    Game game(options);
    if (Main::data) Main::data->giftCollectedTime = device.clock.Now();
    GameView view(game.scene());
    view.resize(size);
    view.show();
    game.LoadScene();
    App()->watched = view.viewport();
    auto frame = [&] {
      device.clock.Advance(TimeSpan::FromSeconds(kFrame));
      game.main().Tick(kFrame);
      // The scene's change notice, then the window's repaint request.
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    std::vector<double> paints;
    paints.reserve(kMeasuredFrames);
    int painted = 0;
    const auto allocated = AllocationCounter::Now();
    const long long drawn = ArtCache::drawn(), exact = ArtItem::exactPaints(), scaledArt = ArtItem::scaledPaints(),
                    resampled = ArtItem::resampledPaints(), texts = RichTextLabel::renders();
    const double cpu = CpuSeconds();
    for (int i = 0; i < kMeasuredFrames; ++i) {
      App()->paintMs = 0;
      App()->paints = 0;
      frame();
      paints.push_back(App()->paintMs);
      painted += App()->paints > 0 ? 1 : 0;
    }
    r.cpuMs = (CpuSeconds() - cpu) * 1000.0 / kMeasuredFrames;
    r.exactArt = static_cast<double>(ArtItem::exactPaints() - exact) / kMeasuredFrames;
    r.scaledArt = static_cast<double>(ArtItem::scaledPaints() - scaledArt) / kMeasuredFrames;
    r.resampledArt = static_cast<double>(ArtItem::resampledPaints() - resampled) / kMeasuredFrames;
    r.texts = static_cast<double>(RichTextLabel::renders() - texts) / kMeasuredFrames;
    r.drawn = static_cast<double>(ArtCache::drawn() - drawn) / kMeasuredFrames;
    const auto after = AllocationCounter::Now();
    r.allocations = static_cast<double>(after.count - allocated.count) / kMeasuredFrames;
    r.kilobytes = static_cast<double>(after.bytes - allocated.bytes) / 1024.0 / kMeasuredFrames;
    r.paintP50 = Percentile(paints, 0.5);
    r.paintP99 = Percentile(paints, 0.99);
    r.paintedShare = static_cast<double>(painted) / kMeasuredFrames;
    App()->watched = nullptr;

    // The floor: the finished window as one pixmap, blitted whole.
    const QPixmap finished = view.grab();
    r.pixels = finished.size();
    QImage target(finished.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> blits;
    for (int i = 0; i < 200; ++i) {
      QElapsedTimer t;
      t.start();
      QPainter p(&target);
      p.drawPixmap(0, 0, finished);
      p.end();
      blits.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    r.floorMs = Percentile(blits, 0.5);
  }
  ResetServices();
  return r;
}

std::string ReadSave(const char* path) {
  QFile f(QString::fromUtf8(path));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", path);
    return {};
  }
  return f.readAll().toStdString();
}

void PrintHeader() {
  std::printf("%-8s %-10s %-10s %9s %9s %8s %10s %9s %9s %10s %6s %6s %6s %6s %6s\n", "garden", "window", "pixels",
              "paint50", "paint99", "painted", "cpu/frame", "allocs", "KB", "floor", "exact", "resamp", "scaled",
              "texts", "drawn");
}

void Print(const char* garden, const char* window, const Result& r) {
  const QString px = QStringLiteral("%1x%2").arg(r.pixels.width()).arg(r.pixels.height());
  std::printf("%-8s %-10s %-10s %7.2fms %7.2fms %7.0f%% %8.2fms %9.0f %9.1f %8.3fms %6.1f %6.1f %6.1f %6.2f %6.2f\n",
              garden, window, qPrintable(px), r.paintP50, r.paintP99, r.paintedShare * 100, r.cpuMs, r.allocations,
              r.kilobytes, r.floorMs, r.exactArt, r.resampledArt, r.scaledArt, r.texts, r.drawn);
  std::fflush(stdout);
}

// The late garden grown to 30 floors with three plants on each new one: a
// column many times the window's height, as a player's garden becomes.
std::string TallGarden(const std::string& late) {
  constexpr int kFloors = 30;
  nlohmann::json doc = nlohmann::json::parse(late);
  nlohmann::json& world = doc["worlds"]["0"];
  nlohmann::json& plants = world["plants"];
  std::vector<std::string> kinds;
  for (const auto& kind : plants.items()) kinds.push_back(kind.key());
  size_t n = 0;
  for (int floor = world["floors"].get<int>(); floor < kFloors; ++floor) {
    for (int place = 0; place < 3; ++place) {
      nlohmann::json& copies = plants[kinds[n++ % kinds.size()]];
      nlohmann::json record = copies[0];
      record["floor"] = floor;
      record["place"] = place;
      record["plantNumber"] = copies.size();
      copies.push_back(std::move(record));
    }
  }
  world["floors"] = kFloors;
  return doc.dump();
}

// Optional filters from the command line: a garden name, a window name.
const char* gardenFilter = nullptr;
const char* windowFilter = nullptr;

bool Wanted(const char* garden, const char* window) {
  return (!gardenFilter || std::strcmp(gardenFilter, garden) == 0) &&
         (!windowFilter || std::strcmp(windowFilter, window) == 0);
}

int Run(bool scaled) {
  const std::string late = ReadSave(VERDELLE_SOURCE_DIR "/docs/screenshots/late-game.json");
  const std::string mid = ReadSave(VERDELLE_SOURCE_DIR "/docs/screenshots/mid-game.json");
  if (late.empty() || mid.empty()) return 1;
  const std::string tall = TallGarden(late);
  struct Case {
    const char* window;
    QSize size;
  };
  const std::vector<Case> cases = scaled ? std::vector<Case>{{"540x960@2", {540, 960}}}
                                         : std::vector<Case>{{"540x960", {540, 960}}, {"1080x1920", {1080, 1920}}};
  for (const Case& c : cases) {
    if (Wanted("new", c.window)) Print("new", c.window, Measure({}, c.size));
    if (Wanted("mid", c.window)) Print("mid", c.window, Measure(mid, c.size));
    if (Wanted("late", c.window)) Print("late", c.window, Measure(late, c.size));
    if (Wanted("tall", c.window)) Print("tall", c.window, Measure(tall, c.size));
  }
  return 0;
}

}  // namespace
}  // namespace verdelle

int main(int argc, char** argv) {
  const bool child = argc > 1 && std::strcmp(argv[1], "--scaled") == 0;
  const int filters = child ? 2 : 1;
  if (argc > filters) verdelle::gardenFilter = argv[filters];
  if (argc > filters + 1) verdelle::windowFilter = argv[filters + 1];
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  verdelle::TimingApplication app(argc, argv);
  verdelle::MyLog::SetSink([](verdelle::LogSeverity, const std::string&) {});
  verdelle::Fonts::Install();
  if (child) return verdelle::Run(true);
  if (!verdelle::AllocationCounter::Available()) std::printf("(allocations are not counted in this build)\n");
  std::printf("%d warm-up frames, then %d measured; paint: the window's paint events of one frame\n",
              verdelle::kWarmUpFrames, verdelle::kMeasuredFrames);
  verdelle::PrintHeader();
  if (const int r = verdelle::Run(false); r != 0) return r;
  if (verdelle::windowFilter && std::strcmp(verdelle::windowFilter, "540x960@2") != 0) return 0;
  QStringList args = {"--scaled"};
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QProcess scaled;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_SCALE_FACTOR", "2");
  scaled.setProcessEnvironment(env);
  scaled.setProcessChannelMode(QProcess::ForwardedChannels);
  scaled.start(QCoreApplication::applicationFilePath(), args);
  scaled.waitForFinished(-1);
  return scaled.exitCode();
}
