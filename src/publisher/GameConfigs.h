// The build switches of "gameconfig.json".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdelle {

struct GameConfigs {
  int32_t initCoin = 0;    // > 0: a one-time starting grant
  bool iconPush = false;   // the cross-promotion icon may show
  bool videoPush = true;   // the cross-promotion video may show
  bool allUnlock = false;  // read, but nothing acts on it
  bool isPinCe = false;    // review build: rewarded videos count as watched unseen
  bool tool = false;       // the settings popup offers the developer test button
  std::string email;       // support address in the settings popup

  // A JSON object; absent keys, and keys whose value has the wrong type, keep
  // the default. Text that is not a JSON object gives nullopt.
  static std::optional<GameConfigs> FromJson(std::string_view text);
  bool operator==(const GameConfigs&) const = default;
};

}  // namespace verdelle
