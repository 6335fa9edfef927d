// Reader of the old positions file. Only the records such a file can hold
// are understood: the header, one string object and the end marker.
#include "garden/LegacyPlantPositions.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/NrbfString.h"

namespace verdelle {

std::optional<std::string> LegacyPlantPositions::ReadRootString(std::string_view bytes) {
  // The end marker may be missing from a file cut short; the string is whole.
  return NrbfString::Read(bytes, /*requireEnd=*/false);
}

std::optional<InsertionMap<int32_t, int32_t>> LegacyPlantPositions::ParsePositions(std::string_view json) {
  const auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  InsertionMap<int32_t, int32_t> out;
  for (const auto& [name, value] : doc.items()) {
    int32_t key = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
    if (ec != std::errc() || end != name.data() + name.size() || name.empty()) continue;
    if (!value.is_number_integer()) continue;
    const int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) continue;
    out.set(key, static_cast<int32_t>(v));
  }
  return out;
}

std::optional<InsertionMap<int32_t, int32_t>> LegacyPlantPositions::Read(std::string_view bytes) {
  const auto text = ReadRootString(bytes);
  if (!text) return std::nullopt;
  return ParsePositions(*text);
}

}  // namespace verdelle
