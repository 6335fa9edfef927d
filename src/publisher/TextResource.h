// Text resources of the publisher layer, looked up by their fixed names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdelle {

class TextResource {
 public:
  // A bare file name: not empty, no path separator, no "..".
  static bool IsValidName(std::string_view name);
  // The shipped resource of that name (embedded from assets/). With
  // `dataFolderFirst`, a file of the same name in the data folder wins, so
  // testers can try other switches. nullopt for a refused or missing name.
  static std::optional<std::string> Load(std::string_view name, bool dataFolderFirst = false);

  static constexpr size_t kMaxFileBytes = 1 << 20;
};

}  // namespace verdelle
