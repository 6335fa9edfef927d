// Each repair is one small function; the order in Apply is the order of old
// game versions and must not change.
#include "core/GameDataRepairs.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Format.h"
#include "core/GameDataPort.h"
#include "core/PlayerLevel.h"

namespace verdelle {
namespace {

using Notes = GameDataRepairs::Notes;
using IntList = std::optional<std::vector<int32_t>>;

void Note(Notes* notes, std::string line) {
  if (notes) notes->push_back(std::move(line));
}

std::string ListText(const std::vector<int32_t>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
  return s + "]";
}

void FillIfNull(IntList& list, std::vector<int32_t> value, const char* name, Notes* notes) {
  if (list) return;
  list = std::move(value);
  Note(notes, Format("{0} was missing: set to {1}", name, ListText(*list)));
}

void AppendIfLacking(IntList& list, int32_t value, const char* name, Notes* notes) {
  if (!list || std::find(list->begin(), list->end(), value) != list->end()) return;
  list->push_back(value);
  Note(notes, Format("{0} lacked {1}: now {2}", name, value, ListText(*list)));
}

// Documents from before the inventory have no item list; it starts empty.
void RepairInventoryItems(GameData& d, Notes* notes) {
  if (d.inventoryItems) return;
  d.inventoryItems.emplace();
  Note(notes, "inventoryItems was missing: set to []");
}

// Documents from before backgrounds could be bought own nothing; the two free ones are given.
void RepairBackgroundsBought(GameData& d, Notes* notes) {
  FillIfNull(d.backgroundsBought, {0, 1}, "backgroundsBought", notes);
}

// Documents from before shelf styles could be bought lack the list; it is rebuilt from the
// free styles 0 and 1 plus the style such a garden was given: 3 with one world, 6 with two.
void RepairShelvesBought(GameData& d, Notes* notes) {
  if (d.shelvesBought) return;
  std::vector<int32_t> list = {0, 1};
  const size_t worlds = d.worlds ? d.worlds->size() : 0;
  if (worlds == 1) list.push_back(3);
  if (worlds == 2) list.push_back(6);
  FillIfNull(d.shelvesBought, std::move(list), "shelvesBought", notes);
}

// Older gardens may not own shelf style 1, which every garden owns now; it is added.
void RepairShelfStyleOne(GameData& d, Notes* notes) { AppendIfLacking(d.shelvesBought, 1, "shelvesBought", notes); }

// Documents from before planter colours lack the list; the four free colours are given.
void RepairPlanterColoursBought(GameData& d, Notes* notes) {
  FillIfNull(d.planterColoursBought, {1, 2, 3, 4}, "planterColoursBought", notes);
}

// Documents from before planter patterns lack the list; the two free patterns are given.
void RepairPlanterPatternsBought(GameData& d, Notes* notes) {
  FillIfNull(d.planterPatternsBought, {0, 1}, "planterPatternsBought", notes);
}

// Older gardens may not own planter pattern 1, which every garden owns now; it is added.
void RepairPlanterPatternOne(GameData& d, Notes* notes) {
  AppendIfLacking(d.planterPatternsBought, 1, "planterPatternsBought", notes);
}

// Documents from before decorations own none.
void RepairDecorationsBought(GameData& d, Notes* notes) {
  if (d.decorationsBought) return;
  d.decorationsBought.emplace();
  Note(notes, "decorationsBought was missing: set to []");
}

// A document without island 0 (or with null there) gets the island a new player starts with.
void EnsureIsland0(GameData& d, Notes* notes) {
  if (!d.islands) d.islands.emplace();
  for (auto& [number, island] : *d.islands) {
    if (island || number == 0) continue;
    island = std::make_shared<GameData_Island>();
    Note(notes, Format("island {0} was null: replaced by a new island", number));
  }
  auto* island0 = d.islands->get(0);
  if (island0 && *island0) return;
  d.islands->set(0, GameDataPort::NewIsland());
  Note(notes, "island 0 was missing: created as for a new game");
}

// Only island 0 is played, but any island a document holds is written back with its
// boosters, and a null booster would not read back; the missing ones get new-game records.
void EnsureBoostersOfOtherIslands(GameData& d, Notes* notes) {
  for (auto& [number, island] : *d.islands) {
    if (number == 0) continue;  // the current island's boosters start up with InitialiseBoosters
    for (const char* name : GameDataPort::AddMissingBoosters(*island)) {
      Note(notes, Format("island {0} lacked the booster {1}: created as for a new game", number, name));
    }
  }
}

// A null world entry still marks the world as unlocked, so it becomes a fresh world; a
// document without any world gets world 0 as a new player has it.
void EnsureWorlds(GameData& d, Notes* notes) {
  if (!d.worlds) d.worlds.emplace();
  for (auto& [number, world] : *d.worlds) {
    if (world) continue;
    world = std::make_shared<GameData_World>();
    Note(notes, Format("world {0} was null: replaced by an empty world", number));
  }
  if (d.worlds->empty()) {
    d.worlds->set(0, GameDataPort::NewWorld0());
    Note(notes, "there was no world: world 0 created as for a new game");
  }
}

// A current world number that names no world falls back to the lowest world there is.
void EnsureCurrentWorld(GameData& d, Notes* notes) {
  if (d.worlds->contains(d.world)) return;
  int32_t lowest = INT32_MAX;
  for (const auto& entry : *d.worlds) lowest = std::min(lowest, entry.first);
  Note(notes, Format("world {0} does not exist: current world set to {1}", d.world, lowest));
  d.world = lowest;
}

// A level below 1 gives a negative away rate and prices that are not a number.
void RepairBoosterLevel(const std::shared_ptr<GameData_Booster>& booster, const char* name, int32_t island,
                        Notes* notes) {
  if (!booster || booster->level >= 1) return;
  Note(notes, Format("island {0}: the booster {1} was at level {2}: set to 1", island, name, booster->level));
  booster->level = 1;
}

// A balance that is not a finite amount of zero or more reads as none: NaN
// would otherwise stay in the bar for good.
void RepairAmount(double& amount, const std::string& name, Notes* notes) {
  if (std::isfinite(amount) && amount >= 0) return;
  Note(notes, Format("{0} was {1}: set to 0", name, ShortestText(amount)));
  amount = 0;
}

void RepairAtLeast(int32_t& value, int32_t lowest, const std::string& name, Notes* notes) {
  if (value >= lowest) return;
  Note(notes, Format("{0} was {1}: set to {2}", name, value, lowest));
  value = lowest;
}

void RepairAtMost(int32_t& value, int32_t highest, const std::string& name, Notes* notes) {
  if (value <= highest) return;
  Note(notes, Format("{0} was {1}: set to {2}", name, value, highest));
  value = highest;
}

template <typename T>
void Truncate(std::vector<T>& v, size_t n) {
  v.resize(n);
}
template <typename K, typename V>
void Truncate(InsertionMap<K, V>& m, size_t n) {
  m.truncate(n);
}

template <typename Container>
void RepairSize(Container& c, int32_t highest, const std::string& name, Notes* notes) {
  if (c.size() <= static_cast<size_t>(highest)) return;
  Note(notes, Format("{0} held {1} entries: the first {2} are kept", name, static_cast<int64_t>(c.size()), highest));
  Truncate(c, static_cast<size_t>(highest));
}

// A damaged document may carry NaN or negative oxygen, crystals or level progress.
void RepairBalances(GameData& d, Notes* notes) {
  for (auto& [number, island] : *d.islands) {
    if (island) RepairAmount(island->bubbles, Format("island {0} bubbles", number), notes);
  }
  RepairAtLeast(d.crystals, 0, "crystals", notes);
  RepairAmount(d.levelValue, "levelValue", notes);
}

// The player level starts at 1; the progress it needs follows from it when damaged.
void RepairPlayerLevel(GameData& d, Notes* notes) {
  RepairAtLeast(d.level, 1, "level", notes);
  if (std::isfinite(d.levelValueMax) && d.levelValueMax > 0) return;
  const double need = PlayerLevel::Requirement(d.level);
  Note(notes, Format("levelValueMax was {0}: set to {1}", ShortestText(d.levelValueMax), ShortestText(need)));
  d.levelValueMax = need;
}

// Plant records: levels from seed (0) to 50, a production that is an amount.
void RepairPlantRecords(int32_t world, GameData_World& w, Notes* notes) {
  RepairSize(*w.plants, GameDataRepairs::kMaxPlantKinds, Format("world {0} plants", world), notes);
  for (auto& [kind, list] : *w.plants) {
    if (!list) continue;
    const std::string name = Format("world {0} plants of kind {1}", world, kind);
    RepairSize(*list, GameDataRepairs::kMaxCopiesPerKind, name, notes);
    for (size_t i = 0; i < list->size(); ++i) {
      PlantData* p = (*list)[i].get();
      if (!p) continue;
      const std::string record = Format("{0} [{1}] level", name, static_cast<int64_t>(i));
      RepairAtLeast(p->level, 0, record, notes);
      RepairAtMost(p->level, GameDataRepairs::kMaxPlantLevel, record, notes);
      RepairAmount(p->value, Format("{0} [{1}] value", name, static_cast<int64_t>(i)), notes);
    }
  }
}

// A world never has fewer floors than it starts with, nor more than can be filled.
void RepairWorlds(GameData& d, Notes* notes) {
  for (auto& [number, w] : *d.worlds) {
    if (!w) continue;
    const std::string name = Format("world {0} floors", number);
    RepairAtLeast(w->floors, 3, name, notes);
    RepairAtMost(w->floors, GameDataRepairs::kMaxFloors, name, notes);
    RepairAmount(w->OOWEarnings, Format("world {0} OOWEarnings", number), notes);
    if (w->decorations)
      RepairSize(*w->decorations, GameDataRepairs::kMaxDecorations, Format("world {0} decorations", number), notes);
    if (w->plantInfoPositions)
      RepairSize(*w->plantInfoPositions, GameDataRepairs::kMaxPlantKinds,
                 Format("world {0} plantInfoPositions", number), notes);
    if (w->plants) RepairPlantRecords(number, *w, notes);
  }
}

void RepairInventorySize(GameData& d, Notes* notes) {
  if (d.inventoryItems) RepairSize(*d.inventoryItems, GameDataRepairs::kMaxInventoryItems, "inventoryItems", notes);
}

// Ad counters count up from zero.
void RepairAdCounts(GameData& d, Notes* notes) {
  if (d.adCounts) {
    for (auto& [key, c] : *d.adCounts) {
      if (c) RepairAtLeast(c->gotCount, 0, "adCounts " + key + " gotCount", notes);
    }
  }
  if (d.dailyAdCounts) {
    for (auto& [key, c] : *d.dailyAdCounts) {
      if (!c) continue;
      RepairAtLeast(c->gotCount, 0, "dailyAdCounts " + key + " gotCount", notes);
      RepairAtLeast(c->gotCountToday, 0, "dailyAdCounts " + key + " gotCountToday", notes);
    }
  }
  RepairAtLeast(d.rateShowCount, 0, "rateShowCount", notes);
}

}  // namespace

void GameDataRepairs::RepairBoosterLevels(GameData& d, Notes* notes) {
  if (!d.islands) return;
  // The reload booster has no levels and keeps what it stored.
  for (auto& [number, island] : *d.islands) {
    if (!island) continue;
    RepairBoosterLevel(island->fertilizer, "fertilizer", number, notes);
    RepairBoosterLevel(island->watering, "watering", number, notes);
    RepairBoosterLevel(island->repellant, "repellant", number, notes);
    RepairBoosterLevel(island->offlineEarnings, "offlineEarnings", number, notes);
  }
}

void GameDataRepairs::ListUnusableInventoryItems(const GameData& d, Notes* notes) {
  if (!d.inventoryItems) return;
  for (size_t i = 0; i < d.inventoryItems->size(); ++i) {
    const auto& item = (*d.inventoryItems)[i];
    if (!item) {
      Note(notes, Format("inventory item {0} is null", i));
    } else if (!item->Known()) {
      Note(notes, Format("inventory item {0} has the unknown type {1}", i, static_cast<int32_t>(item->type)));
    }
  }
}

void GameDataRepairs::EnsureIslandAndWorld(GameData& d, Notes* notes) {
  EnsureIsland0(d, notes);
  EnsureBoostersOfOtherIslands(d, notes);
  EnsureWorlds(d, notes);
  EnsureCurrentWorld(d, notes);
}

void GameDataRepairs::Apply(GameData& d, Notes* notes) {
  RepairInventoryItems(d, notes);
  RepairBackgroundsBought(d, notes);
  RepairShelvesBought(d, notes);
  RepairShelfStyleOne(d, notes);
  RepairPlanterColoursBought(d, notes);
  RepairPlanterPatternsBought(d, notes);
  RepairPlanterPatternOne(d, notes);
  RepairDecorationsBought(d, notes);
}

void GameDataRepairs::RepairDamage(GameData& d, Notes* notes) {
  RepairBalances(d, notes);
  RepairPlayerLevel(d, notes);
  RepairWorlds(d, notes);
  RepairInventorySize(d, notes);
  RepairAdCounts(d, notes);
}

}  // namespace verdelle
