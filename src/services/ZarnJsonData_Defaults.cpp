// Field table of the configuration record: reading, writing and setting fields by name.
#include "services/ZarnJsonData_Defaults.h"

#include <array>
#include <variant>

#include "core/Format.h"
#include "core/MyLog.h"
#include "services/ConfigValue.h"

namespace verdelle {
namespace {

using D = ZarnJsonData_Defaults;
using Json = nlohmann::ordered_json;
using Member = std::variant<bool D::*, int32_t D::*, float D::*, std::optional<std::string> D::*>;

// Reads and writes the configuration record through one table that pairs a field's name with a
// pointer to its member. SetField looks a name up and converts the JSON value to the member's
// type, ToJson walks the table to write the record, and FromJson passes an object's members
// through SetField onto a default record. A field added to the struct must be added to the table
// too, or it is neither read nor written here.
struct Field {
  std::string_view name;
  Member member;
};

// Takes the JSON key from the member's own spelling, so the two cannot drift apart. Renaming a
// member therefore changes the key, and documents written with the old one no longer set it.
#define VERDELLE_FIELD(name) \
  Field { #name, &D::name }
// ToJson writes keys in this order, because ordered_json keeps insertion order.
const std::array kFields{
    VERDELLE_FIELD(ios_rv),
    VERDELLE_FIELD(android_rv),
    VERDELLE_FIELD(Rewarded_Offline_Earnings_Bonus),
    VERDELLE_FIELD(Rewarded_Level_Up_Bonus),
    VERDELLE_FIELD(Rewarded_Skip_Planting_Time),
    VERDELLE_FIELD(Rewarded_Reset_Boosters),
    VERDELLE_FIELD(Daily_Rewards),
    VERDELLE_FIELD(Rating_Display1),
    VERDELLE_FIELD(Rating_Display2),
    VERDELLE_FIELD(Rating_Display3),
    VERDELLE_FIELD(Rating_DelayInSeconds),
    VERDELLE_FIELD(Rating_FrequencyInHours),
    VERDELLE_FIELD(Valentine_Event),
    VERDELLE_FIELD(Halloween_Event),
    VERDELLE_FIELD(Christmas_Event),
    VERDELLE_FIELD(RV_Placement),
    VERDELLE_FIELD(Booster_Prices),
    VERDELLE_FIELD(Multiply_Earnings_Type),
    VERDELLE_FIELD(HC_Multiply),
    VERDELLE_FIELD(Map),
    VERDELLE_FIELD(Gardener),
    VERDELLE_FIELD(Shop_Type),
    VERDELLE_FIELD(Flying_Bonus),
    VERDELLE_FIELD(Flying_Bonus_Freq),
    VERDELLE_FIELD(Flying_Bonus_Time),
    VERDELLE_FIELD(Flying_Bonus_Lvl),
    VERDELLE_FIELD(Customization_Enable),
    VERDELLE_FIELD(FTUE_Enable),
    VERDELLE_FIELD(Boosters_Lvl_Unlock),
    VERDELLE_FIELD(Shop_Lvl_Unlock),
    VERDELLE_FIELD(Customization_Lvl_Unlock),
    VERDELLE_FIELD(Decoration_Enable),
    VERDELLE_FIELD(Decoration_Lvl_Unlock),
    VERDELLE_FIELD(TimeCheatPrevention),
    VERDELLE_FIELD(InABTestsFilter),
};
#undef VERDELLE_FIELD

std::string Describe(const Json& v) { return Format("cannot convert {0} ({1})", v.dump(), v.type_name()); }

}  // namespace

D::SetResult D::SetField(std::string_view name, const Json& value, std::string* error) {
  for (const Field& f : kFields) {
    if (f.name != name) continue;
    // The visit hands the lambda the entry's pointer to member, and its type selects the
    // conversion at compile time.
    bool ok = std::visit(
        [&](auto member) -> bool {
          using T = std::remove_reference_t<decltype(this->*member)>;
          // The converters answer with an optional; when it is empty the field is not touched and
          // the lambda returns false.
          if constexpr (std::is_same_v<T, bool>) {
            auto c = ConfigValue::ToBool(value);
            if (c) this->*member = *c;
            return c.has_value();
          } else if constexpr (std::is_same_v<T, int32_t>) {
            auto c = ConfigValue::ToInt(value);
            if (c) this->*member = *c;
            return c.has_value();
          } else if constexpr (std::is_same_v<T, float>) {
            auto c = ConfigValue::ToFloat(value);
            if (c) this->*member = *c;
            return c.has_value();
          } else {
            auto c = ConfigValue::ToText(value);
            if (c) this->*member = *c;
            return c.has_value();
          }
        },
        f.member);
    if (ok) return SetResult::Stored;
    // For the field Map and a refused value [], the text is "Map: cannot convert [] (array)".
    if (error) *error = Format("{0}: {1}", name, Describe(value));
    return SetResult::NotConvertible;
  }
  // No entry matched: nothing is stored and error is left as it was.
  return SetResult::UnknownField;
}

Json D::ToJson() const {
  Json out = Json::object();
  for (const Field& f : kFields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(this->*member)>;
          if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (this->*member) out[std::string(f.name)] = *(this->*member);
          } else if constexpr (std::is_same_v<T, float>) {
            // Widening to double loses nothing, but the written digits can look longer: 0.1f comes
            // out as 0.10000000149011612.
            out[std::string(f.name)] = static_cast<double>(this->*member);
          } else {
            out[std::string(f.name)] = this->*member;
          }
        },
        f.member);
  }
  return out;
}

D D::FromJson(const Json& object) {
  D d;
  if (!object.is_object()) return d;
  for (const auto& [key, value] : object.items()) {
    std::string error;
    // Names outside the table are passed over silently; only a failed conversion is logged.
    if (d.SetField(key, value, &error) == SetResult::NotConvertible) MyLog::LogWarning("Defaults kept for {0}", error);
  }
  return d;
}

}  // namespace verdelle
