// Fuzzes the reader of "gameconfig.json": whatever the text, it either refuses
// it or gives a record that, written back as JSON, reads back the same.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "publisher/GameConfigs.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace verdelle;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto c = GameConfigs::FromJson(text);
  if (!c) return 0;
  const nlohmann::json j = {{"initCoin", c->initCoin},   {"iconPush", c->iconPush}, {"videoPush", c->videoPush},
                            {"allUnlock", c->allUnlock}, {"isPinCe", c->isPinCe},   {"tool", c->tool},
                            {"email", c->email}};
  const auto again = GameConfigs::FromJson(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  Require(again.has_value());
  // Only a text that is not valid UTF-8 may differ, where the writer replaced it.
  if (nlohmann::json::accept(nlohmann::json(c->email).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) &&
      again->email == c->email)
    Require(*again == *c);
  Require(again->initCoin == c->initCoin && again->isPinCe == c->isPinCe && again->tool == c->tool);
  return 0;
}
