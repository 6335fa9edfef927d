// The game's entry point: options, device services, the window and its loop.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/ArtSheet.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/OpenScreens.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/SqliteStore.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/GameView.h"
#include "platform/qt/DesktopServices.h"
#include "publisher/AD.h"
#include "publisher/PublisherSettings.h"

using namespace verdelle;

namespace {

bool WantsNoWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* o : {"--screenshot", "--art-sheet", "--help", "-h", "--version"})
      if (std::strcmp(argv[i], o) == 0) return true;
  return false;
}

// Runs the game for a number of frames without waiting, then writes the window's picture.
int Screenshot(Game& game, GameView& view, const CommandLine& options) {
  view.resize(options.size);
  view.show();
  for (int i = 0; i < options.frames; ++i) {
    // Once the scene has started, the screen asked for is opened.
    if (i == 2 && !options.open.isEmpty()) {
      const QString error = OpenScreens::Find(options.open)->open(game, OpenScreens::StepOf(options.open));
      if (!error.isEmpty()) std::fprintf(stderr, "verdelle: --open %s: %s\n", qPrintable(options.open), qPrintable(error));
    }
    QCoreApplication::processEvents();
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

int Play(Game& game, GameView& view) {
  AppLifecycle::HandleTerminationSignals();
  view.RestoreGeometry();
  game.lifecycle().Watch(&view);
  view.show();
  game.loop().Start();
  const int result = QApplication::exec();
  // Also when the process was asked to end and the window never closed.
  view.SaveGeometry();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (WantsNoWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(DataFolder::kApplicationName);
  QApplication::setApplicationVersion(VERDELLE_VERSION);
  const CommandLine options = CommandLine::Parse(QApplication::arguments());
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
  Fonts::Install();
  if (!options.artSheet.isEmpty()) return ArtSheet::Save(options.artSheet) ? 0 : 1;

  const std::string dataDir = options.dataDir.isEmpty() ? DataFolder::Default() : QDir(options.dataDir).absolutePath().toStdString();
  if (!DataFolder::Ensure(dataDir)) MyLog::LogWarning("cannot create the data folder " + dataDir);
  Device::SetDataDir(dataDir);
  SystemClock clock;
  SqliteStore store(DataFolder::StorePath(dataDir));
  Device::Install(&clock, &store, nullptr);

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

  const int code = [&] {
    DesktopServices desktop(services);
    GameOptions gameOptions;
    gameOptions.sound = !options.mute && options.screenshot.isEmpty();
    Game game(gameOptions);
    game.LoadScene();
    GameView view(game.scene(), QString::fromStdString(dataDir + "/window.ini"));
    window = &view;
    // Native adverts are placed in screen pixels of the window's current size.
    QObject::connect(&view, &GameView::Resized, [](QSize s) { AD::SetScreenSize(s.width(), s.height()); });
    const int result = options.screenshot.isEmpty() ? Play(game, view) : Screenshot(game, view, options);
    window = nullptr;
    return result;
  }();
  return code;
}
