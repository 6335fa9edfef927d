// The three seasonal events: each offers its special plant once per
// installation while its switch is on. Their flags live in the store; the
// world they appeared in is one key shared by all three.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/GameData.h"
#include "garden/PlantType.h"

namespace verdelle {

class PlantInfo;
struct ZarnJsonData_Defaults;

class SeasonalEvent {
 public:
  enum class Kind { Valentine, Christmas, Halloween };
  static constexpr const char* kAppearedInWorldKey = "valentine_popup_appearedInWorld";

  struct Table {
    Kind kind;
    PlantType plant;
    const char* appearedKey;
  };
  static constexpr std::array<Table, 3> kEvents = {{
      {Kind::Valentine, PlantType::SweetheartHoya, "valentine_popup_appeared"},
      {Kind::Christmas, PlantType::ChristmasTree, "christmas_popup_appeared"},
      {Kind::Halloween, PlantType::JackBeLittle, "halloween_popup_appeared"},
  }};
  static const Table& Of(Kind kind);

  // Set only when the store holds exactly 1.
  static bool appeared(Kind kind);
  static int32_t appearedInWorld();
  static bool SwitchedOn(Kind kind, const ZarnJsonData_Defaults& defaults);

  // The popup shows in `world`: written without a save of the store; the next one keeps them.
  static void RecordAppearance(Kind kind, int32_t world);

  // The player accepts the plant: a seed record in `world` to be placed from
  // the list, and the kind unlocked in that world's list. Answers the record.
  static std::shared_ptr<PlantData> Grant(Kind kind, GameData& data, int32_t world);
};

}  // namespace verdelle
