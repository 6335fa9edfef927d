// The game's font: a CJK family from the system (found through fontconfig),
// so the Chinese texts render everywhere, including offscreen.
#pragma once

#include <QFont>
#include <QString>

namespace verdelle {

class Fonts {
 public:
  // Picks the family and makes it the application font; false when no
  // installed font covers Simplified Chinese (texts then fall back to boxes).
  static bool Install();
  static const QString& family();
  // The game font at a pixel size in canvas units.
  static QFont Game(double pixelSize, bool bold = false);
};

}  // namespace verdelle
