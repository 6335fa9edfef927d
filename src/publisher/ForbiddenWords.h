// The forbidden-words filter for names the player types.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verdelle {

class ForbiddenWords {
 public:
  static constexpr const char* kResourceName = "ForbiddenWords";

  // Whitespace is ignored and letters match in either case, so an entry is
  // found inside a word however it is spaced or capitalised. Empty words pass.
  static bool isForbidden(std::string_view word);
  // "****" for a forbidden name, else the name itself.
  static std::string CheckedName(std::string_view name);

  // The set, read from the shipped resource on first use.
  static const std::vector<std::string>& Entries();
  // Replaces the set with the entries of `text` (resource format: one line of
  // entries joined by "、"; empty lines and lines starting with "--" skipped).
  static void LoadFrom(std::string_view text);
  // Forgets the set; the next use reads the resource again.
  static void Reset();

  static std::string RemoveWhitespace(std::string_view text);
};

}  // namespace verdelle
