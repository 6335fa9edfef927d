// The game's command-line options.
#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/DateTime.h"

namespace verdelle {

struct CommandLine {
  static constexpr int kDefaultFrames = 90;  // 1.5 s: popups have finished opening
  static constexpr uint64_t kDefaultSeed = 1;

  QString dataDir;  // empty: the user's data folder
  bool offline = false;
  QString screenshot;  // write a PNG after start-up and exit
  int frames = kDefaultFrames;
  QSize size{540, 960};
  QString artSheet;  // write the art sheets with this path prefix and exit
  bool mute = false;
  bool frameStats = false;  // tell the window's frame pace when the game ends
  QString open;             // NAME or NAME:STEP of a screen opened before the screenshot (OpenScreens)
  // The screenshot's random source and its clock: with --now the clock starts
  // there (UTC) and moves one frame's time per frame, so a picture repeats.
  uint64_t seed = kDefaultSeed;
  std::optional<DateTime> now;
  // Options of the publisher layer for this run, by name without dashes:
  // channel, time-url (up to three), ad-ready, video-seconds.
  QList<QPair<QString, QString>> publisher;
  bool help = false;
  bool version = false;
  QString error;  // set when the arguments do not parse

  static CommandLine Parse(const QStringList& arguments);
  static QString HelpText();
  // Whether the run needs no display (screenshots, sheets, help).
  bool Headless() const { return !screenshot.isEmpty() || !artSheet.isEmpty() || help || version; }
};

}  // namespace verdelle
