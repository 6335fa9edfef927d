// Finding the CJK font.
#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "core/MyLog.h"

namespace verdelle {
namespace {

QString& Chosen() {
  static QString family;
  return family;
}

}  // namespace

bool Fonts::Install() {
  if (!Chosen().isEmpty()) return true;
  // Friendly rounded faces first; any family that covers Chinese will do.
  const QStringList preferred = {"WenQuanYi Micro Hei", "Noto Sans CJK SC",   "Noto Sans SC",
                                 "WenQuanYi Zen Hei",   "Source Han Sans SC", "Droid Sans Fallback"};
  const QStringList available = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  for (const QString& f : preferred) {
    if (available.contains(f)) {
      Chosen() = f;
      break;
    }
  }
  if (Chosen().isEmpty() && !available.isEmpty()) Chosen() = available.first();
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
