// The files of assets/, compiled into the binary.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace verdelle {

struct EmbeddedAssets {
  // Looks a file up by its path relative to assets/ ("catalogue/plants.json").
  static std::optional<std::string_view> Find(std::string_view name);
  static std::vector<std::string_view> Names();
};

}  // namespace verdelle
