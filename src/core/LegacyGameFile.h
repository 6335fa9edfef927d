// The legacy save file "GameData.bin": one string in the MS-NRBF binary
// serialisation form (header record, one string record, message end).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdelle {

class LegacyGameFile {
 public:
  struct Result {
    std::optional<std::string> text;  // the serialised string, when it read
    std::string error;                // why it did not
  };

  // "<data dir>/GameData.bin"; empty when there is no data folder.
  static std::string PathIn(const std::string& dataDir);
  static bool Exists(const std::string& path);
  // Any failure, from opening to the last record, is reported in `error`.
  static Result Read(const std::string& path);
  // Every length is checked against the bytes that are there.
  static Result Parse(std::string_view bytes);
};

}  // namespace verdelle
