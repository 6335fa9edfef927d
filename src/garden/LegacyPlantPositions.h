// The special-plant positions file of earlier versions: a binary
// serialisation stream (MS-NRBF) whose root object is one string holding a
// JSON object from special-plant index to list position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/InsertionMap.h"

namespace verdelle {

class LegacyPlantPositions {
 public:
  // The root string of the stream; null when the bytes are not a stream whose
  // root is a string.
  static std::optional<std::string> ReadRootString(std::string_view bytes);
  // The positions in the order of the text; null when it is not a JSON
  // object. Members whose name is not a decimal integer or whose value is
  // not an integer are skipped.
  static std::optional<InsertionMap<int32_t, int32_t>> ParsePositions(std::string_view json);
  // Both steps.
  static std::optional<InsertionMap<int32_t, int32_t>> Read(std::string_view bytes);
};

}  // namespace verdelle
