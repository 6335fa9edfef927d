// The game's private data folder, shared by the game and its tools.
#pragma once

#include <string>

namespace verdelle {

class DataFolder {
 public:
  static constexpr const char* kApplicationName = "Verdelle";
  static constexpr const char* kStoreFileName = "verdelle.db";

  // The folder a Qt application named Verdelle with no organisation gets as its
  // application data location: $XDG_DATA_HOME/Verdelle, else
  // ~/.local/share/Verdelle. A relative XDG_DATA_HOME is ignored.
  static std::string Default();
  // "<dir>/verdelle.db".
  static std::string StorePath(const std::string& dir);
  // Creates the folder and its parents; false when it cannot be made.
  static bool Ensure(const std::string& dir);
};

}  // namespace verdelle
