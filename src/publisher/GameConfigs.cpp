// Reading the build switches.
#include "publisher/GameConfigs.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace verdelle {
namespace {

using Json = nlohmann::json;

// Overlays the recognised keys of a JSON object on a default-built GameConfigs. Each key is
// checked for its type on its own, so one bad value does not spoil the others.
void ReadBool(const Json& root, const char* key, bool& field) {
  auto it = root.find(key);
  if (it != root.end() && it->is_boolean()) field = it->get<bool>();
}

}  // namespace

std::optional<GameConfigs> GameConfigs::FromJson(std::string_view text) {
  // The last argument turns exceptions off: a syntax error yields a discarded value, which fails
  // the object test below.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!root.is_object()) return std::nullopt;
  GameConfigs c;
  if (auto it = root.find("initCoin"); it != root.end() && it->is_number_integer()) {
    // Unsigned and signed integers both land here; anything outside 32 bits is ignored.
    if (it->is_number_unsigned()) {
      const auto v = it->get<uint64_t>();
      // Compared while still 64 bits wide, since narrowing first could turn a large number into a
      // plausible one; 3000000000 leaves initCoin at 0.
      if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) c.initCoin = static_cast<int32_t>(v);
    } else {
      // The parser stores an integer as signed only when it is negative.
      const auto v = it->get<int64_t>();
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        c.initCoin = static_cast<int32_t>(v);
    }
  }
  ReadBool(root, "iconPush", c.iconPush);
  ReadBool(root, "videoPush", c.videoPush);
  ReadBool(root, "allUnlock", c.allUnlock);
  ReadBool(root, "isPinCe", c.isPinCe);
  ReadBool(root, "tool", c.tool);
  if (auto it = root.find("email"); it != root.end() && it->is_string()) c.email = it->get<std::string>();
  return c;
}

}  // namespace verdelle
