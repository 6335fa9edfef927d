// Reader of the old binary files that hold one string: the serialization
// header, one string record that is the root object, and the end marker.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdelle {

class NrbfString {
 public:
  // The root string, or nullopt with the reason in `why`. Every length is
  // checked against the bytes. A file cut short after its string still
  // counts when `requireEnd` is false.
  static std::optional<std::string> Read(std::string_view bytes, bool requireEnd, std::string* why = nullptr);
};

}  // namespace verdelle
