// Conversions of configuration values to the types of the record's fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace verdelle {

struct ConfigValue {
  using Json = nlohmann::ordered_json;
  // A boolean, a number (true when not zero), or the text true/false in any case.
  static std::optional<bool> ToBool(const Json& v);
  // An integer, a real rounded half to even, or decimal text; within 32 bits.
  static std::optional<int32_t> ToInt(const Json& v);
  // A number or decimal text; finite only.
  static std::optional<float> ToFloat(const Json& v);
  // Any scalar as text; null gives an absent string.
  static std::optional<std::optional<std::string>> ToText(const Json& v);
};

}  // namespace verdelle
