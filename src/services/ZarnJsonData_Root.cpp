// JSON form of the configuration document and of one A/B test variant.
#include "services/ZarnJsonData_Root.h"

#include "services/ConfigValue.h"

namespace verdelle {

using Json = nlohmann::ordered_json;

// Converts the configuration document and its A/B test entries to and from JSON, with Root
// building on the conversions of the defaults record and the test entry. Strictness falls with
// depth: a document without a Defaults object is refused whole, a test entry that is no object is
// dropped alone, and an unusable member inside an entry keeps its default.
Json ZarnJsonData_ABTest::ToJson() const {
  Json out = Json::object();
  out["id"] = id;
  out["panel_size"] = panel_size;
  out["values"] = values;
  return out;
}

std::optional<ZarnJsonData_ABTest> ZarnJsonData_ABTest::FromJson(const Json& object) {
  if (!object.is_object()) return std::nullopt;
  ZarnJsonData_ABTest t;
  if (auto it = object.find("id"); it != object.end() && it->is_string()) t.id = it->get<std::string>();
  if (auto it = object.find("panel_size"); it != object.end()) {
    if (auto weight = ConfigValue::ToInt(*it)) t.panel_size = *weight;
  }
  // Copied as it stands; field names and value types inside it are not checked here.
  if (auto it = object.find("values"); it != object.end() && it->is_object()) t.values = *it;
  return t;
}

Json ZarnJsonData_Root::ToJson() const {
  Json out = Json::object();
  out["Defaults"] = Defaults.ToJson();
  Json tests = Json::array();
  // With no tests the key is still written, as an empty array.
  for (const auto& t : ABTests) tests.push_back(t.ToJson());
  out["ABTests"] = std::move(tests);
  return out;
}

std::optional<ZarnJsonData_Root> ZarnJsonData_Root::FromJson(const Json& document) {
  if (!document.is_object()) return std::nullopt;
  auto defaults = document.find("Defaults");
  if (defaults == document.end() || !defaults->is_object()) return std::nullopt;
  ZarnJsonData_Root root;
  root.Defaults = ZarnJsonData_Defaults::FromJson(*defaults);
  if (auto tests = document.find("ABTests"); tests != document.end() && tests->is_array()) {
    // For [{}, 3] this keeps one test, with an empty id and panel_size 0, and skips the 3.
    for (const auto& t : *tests)
      if (auto test = ZarnJsonData_ABTest::FromJson(t)) root.ABTests.push_back(std::move(*test));
  }
  return root;
}

}  // namespace verdelle
