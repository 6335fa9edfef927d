// Finding the CJK font.
#include "platform/qt/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <future>

#include "core/MyLog.h"

namespace verdelle {
namespace {

QString& Chosen() {
  static QString family;
  return family;
}

std::future<void>& Configuring() {
  static std::future<void> configuring;
  return configuring;
}

// The family a worker is choosing, taken by Install.
std::future<QString>& Searching() {
  static std::future<QString> searching;
  return searching;
}

// Friendly rounded faces first; any family that covers Chinese will do.
QString ChooseFamily() {
  const QStringList preferred = {"WenQuanYi Micro Hei", "Noto Sans CJK SC",   "Noto Sans SC",
                                 "WenQuanYi Zen Hei",   "Source Han Sans SC", "Droid Sans Fallback"};
  const QStringList available = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  for (const QString& f : preferred)
    if (available.contains(f)) return f;
  return available.isEmpty() ? QString() : available.first();
}

}  // namespace

Fonts::Search::~Search() {
  if (Searching().valid()) Searching().wait();
}

void Fonts::ReadConfiguration() {
  // Qt's own FcInit then finds the configuration loaded and returns.
  if (!Configuring().valid()) Configuring() = std::async(std::launch::async, [] { FcInit(); });
}

Fonts::Search Fonts::StartSearch() {
  if (Chosen().isEmpty() && !Searching().valid())
    // QFontDatabase locks its data (the GUI thread's font loading takes the same
    // lock); the worker asks nothing else of Qt and hands back a plain string.
    Searching() = std::async(std::launch::async, [] {
      if (Configuring().valid()) Configuring().wait();
      return ChooseFamily();
    });
  return {};
}

bool Fonts::Install() {
  if (!Chosen().isEmpty()) return true;
  if (Searching().valid()) {
    Chosen() = Searching().get();
  } else {
    if (Configuring().valid()) Configuring().wait();
    Chosen() = ChooseFamily();
  }
  if (Chosen().isEmpty()) {
    MyLog::LogWarning("no font for Chinese text found; install fonts-wqy-microhei");
    Chosen() = QGuiApplication::font().family();
    return false;
  }
  QFont f(Chosen());
  f.setStyleStrategy(QFont::PreferAntialias);
  QGuiApplication::setFont(f);
  MyLog::Log(Format("font: {0}", Chosen().toStdString()));
  return true;
}

const QString& Fonts::family() {
  if (Chosen().isEmpty()) Install();
  return Chosen();
}

QFont Fonts::Game(double pixelSize, bool bold) {
  QFont f(family());
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace verdelle
