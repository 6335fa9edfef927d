// The game's font: a CJK family from the system (found through fontconfig),
// so the Chinese texts render everywhere, including offscreen.
#pragma once

#include <QFont>
#include <QString>

namespace verdelle {

class Fonts {
 public:
  // Before the application: fontconfig reads its configuration and font
  // caches on a worker thread, the longest part of the font database's first
  // question, while Qt starts. The search below goes on from there.
  static void ReadConfiguration();
  // Starts choosing the family on a worker thread: the font database's first
  // question reads every installed font, which then overlaps the rest of the
  // start. Install (or the first text) takes the answer. The search is waited
  // for when the returned object goes, so keep it inside the application's life.
  class Search {
   public:
    Search() = default;
    ~Search();
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
  };
  [[nodiscard]] static Search StartSearch();

  // Picks the family and makes it the application font; false when no
  // installed font covers Simplified Chinese (texts then fall back to boxes).
  // On the main thread.
  static bool Install();
  static const QString& family();
  // The game font at a pixel size in canvas units.
  static QFont Game(double pixelSize, bool bold = false);
};

}  // namespace verdelle
