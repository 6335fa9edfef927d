// The configuration document: the record of defaults and the A/B test variants
// that override some of its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {

struct ZarnJsonData_ABTest {
  std::string id;
  int32_t panel_size = 0;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();

  nlohmann::ordered_json ToJson() const;
  // Null for anything but an object; missing or unusable members keep their defaults.
  static std::optional<ZarnJsonData_ABTest> FromJson(const nlohmann::ordered_json& object);
};

struct ZarnJsonData_Root {
  ZarnJsonData_Defaults Defaults;
  std::vector<ZarnJsonData_ABTest> ABTests;

  nlohmann::ordered_json ToJson() const;
  // Null unless `document` is an object with a "Defaults" object: such a
  // document is rejected. An absent or malformed "ABTests" counts as empty.
  static std::optional<ZarnJsonData_Root> FromJson(const nlohmann::ordered_json& document);
};

}  // namespace verdelle
