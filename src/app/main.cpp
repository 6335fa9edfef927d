// The game's entry point: options, device services, the window and its loop.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/ArtSheet.h"
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/Game.h"
#include "app/OpenScreens.h"
#include "app/StartRefusal.h"
#include "app/StartupBackup.h"
#include "core/Format.h"
#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "garden/PlantInfoManager.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Device.h"
#include "platform/SqliteStore.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "publisher/AD.h"
#include "publisher/PublisherSettings.h"

using namespace verdelle;

namespace {

// The options as the process received them; read before Qt starts, so that a
// refusal, the help and the version need no display.
QStringList Arguments(int argc, char** argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

// The publisher options are checked on the shipped settings: a bad value is
// refused before anything starts.
QString PublisherError(const CommandLine& options) {
  PublisherSettings settings;
  for (const auto& [name, value] : options.publisher) {
    std::string error;
    if (!settings.ApplyOption(name.toStdString(), value.toStdString(), &error)) return QString::fromStdString(error);
  }
  return {};
}

// Runs the game for a number of frames without waiting, then writes the window's picture.
// The clock moves exactly one frame's time per frame.
int Screenshot(Game& game, GameView& view, const CommandLine& options, FakeClock& clock) {
  view.resize(options.size);
  view.show();
  const TimeSpan frame = TimeSpan::FromSeconds(1.0 / FrameLoop::kTargetFrameRate);
  for (int i = 0; i < options.frames; ++i) {
    // Once the scene has started, the screen asked for is opened.
    if (i == 2 && !options.open.isEmpty()) {
      const QString error = OpenScreens::Find(options.open)->open(game, OpenScreens::StepOf(options.open));
      if (!error.isEmpty())
        std::fprintf(stderr, "verdelle: --open %s: %s\n", qPrintable(options.open), qPrintable(error));
    }
    QCoreApplication::processEvents();
    if (i > 0) clock.Advance(frame);
    game.main().Tick(1.0f / FrameLoop::kTargetFrameRate);
  }
  QCoreApplication::processEvents();
  const QImage image = view.Screenshot();
  game.lifecycle().Quit();
  if (!image.save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "verdelle: could not write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  std::printf("wrote %s (%dx%d)\n", qPrintable(options.screenshot), image.width(), image.height());
  return 0;
}

int Play(Game& game, GameView& view, bool frameStats) {
  AppLifecycle::HandleTerminationSignals();
  std::unique_ptr<FrameStats> stats;
  if (frameStats) stats = std::make_unique<FrameStats>(view.viewport());
  view.RestoreGeometry();
  game.lifecycle().Watch(&view);
  view.show();
  game.loop().Start();
  const int result = QApplication::exec();
  // Also when the process was asked to end and the window never closed.
  view.SaveGeometry();
  if (stats) std::fprintf(stderr, "verdelle: %s\n", qPrintable(stats->Summary()));
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine options = CommandLine::Parse(Arguments(argc, argv));
  if (!options.error.isEmpty()) {
    std::fprintf(stderr, "verdelle: %s\n\n%s", qPrintable(options.error), qPrintable(CommandLine::HelpText()));
    return 2;
  }
  if (options.help) {
    std::printf("%s", qPrintable(CommandLine::HelpText()));
    return 0;
  }
  if (options.version) {
    std::printf("verdelle %s\n", VERDELLE_VERSION);
    return 0;
  }
  if (const QString error = PublisherError(options); !error.isEmpty()) {
    std::fprintf(stderr, "verdelle: %s\n", qPrintable(error));
    return 2;
  }
  if (options.Headless() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool screenshot = !options.screenshot.isEmpty();
  // Qt's hashes are seeded per process; a picture that repeats needs them in one order.
  if (screenshot) qputenv("QT_HASH_SEED", "0");
  // The catalogue is parsed, and fontconfig reads its setup, while Qt starts and the store opens.
  PlantInfoManager::ReadAhead();
  Fonts::ReadConfiguration();
  QApplication app(argc, argv);
  QApplication::setApplicationName(DataFolder::kApplicationName);
  QApplication::setApplicationVersion(VERDELLE_VERSION);
  // While the folder and the store open; the scene takes the font when it is built.
  const Fonts::Search fontSearch = Fonts::StartSearch();
  if (!options.artSheet.isEmpty()) {
    Fonts::Install();
    return ArtSheet::Save(options.artSheet) ? 0 : 1;
  }

  const std::string dataDir =
      options.dataDir.isEmpty() ? DataFolder::Default() : QDir(options.dataDir).absolutePath().toStdString();
  const bool windowed = !screenshot;
  // Before the folder is taken: a request to end that comes during the start
  // is answered by the quit path once the game runs, never by a kill.
  if (windowed) AppLifecycle::HandleTerminationSignals();
  if (!DataFolder::Ensure(dataDir))
    return StartRefusal::StoreUnusable(dataDir, "the folder cannot be created").Report(windowed);
  // One game per folder: two would save over each other every few seconds.
  const DataFolderLock lock(dataDir);
  if (lock.Busy()) return StartRefusal::FolderInUse(dataDir).Report(windowed);
  const std::string storePath = DataFolder::StorePath(dataDir);
  if (!lock.Held()) return StartRefusal::StoreUnusable(storePath, lock.Problem()).Report(windowed);
  Device::SetDataDir(dataDir);
  SystemClock systemClock;
  // A screenshot runs on a clock and a random source of its own, so the same
  // save and options give the same picture.
  FakeClock screenshotClock(options.now.value_or(systemClock.UtcNow()));
  Random screenshotRandom(options.seed);
  Random screenshotEffects(~options.seed);  // twinkles and jitter, apart from the economy's draws
  SqliteStore store(storePath);
  // A garden that cannot be read or saved is never replaced by a new one.
  if (!store.IsOpen()) return StartRefusal::StoreUnusable(storePath, store.Problem()).Report(windowed);
  if (store.IsUnreadable(GameDataLoader::kDocumentKey))
    return StartRefusal::StoreUnusable(storePath, "the saved garden in it cannot be read").Report(windowed);
  if (screenshot) {
    Device::Install(&screenshotClock, &store, &screenshotRandom);
    Device::InstallEffectsRandom(&screenshotEffects);
  } else {
    Device::Install(&systemClock, &store, nullptr);
  }

  DesktopServices::Options services;
  services.settings = PublisherSettings::FromStore(store);
  for (const auto& [name, value] : options.publisher) {
    std::string error;
    if (!services.settings.ApplyOption(name.toStdString(), value.toStdString(), &error)) {
      std::fprintf(stderr, "verdelle: --%s: %s\n", qPrintable(name), error.c_str());
      return 2;
    }
  }
  services.offline = options.offline;
  services.dataDir = dataDir;
  GameView* window = nullptr;
  services.onQuit = [&window] {
    if (window) window->close();
  };

  // A stored game that cannot be read at all: the newest clean copy is offered
  // at start; taken, the game starts again from it.
  std::optional<StartupBackup> offer = StartupBackup::Find(store, dataDir);
  bool restoreChosen = false;
  const auto run = [&] {
    DesktopServices desktop(services);
    GameOptions gameOptions;
    gameOptions.sound = !options.mute && !screenshot;
    // A picture shows the start-up popups only when it is of one of them.
    if (screenshot)
      gameOptions.startupPopups = !options.open.isEmpty() && OpenScreens::Find(options.open)->wantsStartupPopups;
    // A picture of another screen is not guided: the guide's hint would close it.
    if (screenshot && !options.open.isEmpty())
      gameOptions.tutorial = OpenScreens::Find(options.open)->name == QStringLiteral("tutorial");
    if (offer) {
      const CivilTime t = offer->copy.when.ToLocalTime().Civil();
      gameOptions.backupOffer =
          GameOptions::BackupOffer{Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}", t.year, t.month, t.day, t.hour, t.minute),
                                   offer->level, [&restoreChosen, windowed] {
                                     restoreChosen = true;
                                     if (windowed) QCoreApplication::exit(0);
                                   }};
    }
    Game game(gameOptions);
    // The window first: a scene without a view measures every item it is
    // told moved, the texts of screens not shown among them.
    GameView view(game.scene(), QString::fromStdString(dataDir + "/window.ini"));
    game.LoadScene();
    window = &view;
    // Native adverts are placed in screen pixels of the window's current size.
    QObject::connect(&view, &GameView::Resized, [](QSize s) { AD::SetScreenSize(s.width(), s.height()); });
    const int result =
        screenshot ? Screenshot(game, view, options, screenshotClock) : Play(game, view, options.frameStats);
    window = nullptr;
    return result;
  };
  int code = run();
  if (restoreChosen && offer) {
    if (!offer->Restore(store))
      return StartRefusal::StoreUnusable(storePath, "the copy cannot be written").Report(windowed);
    MyLog::Log("restored the backup " + offer->copy.id);
    offer.reset();
    code = run();
  }
  return code;
}
