// Catalogue lists, special-plant insertion and the legacy position files.
#include "garden/PlantInfoManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <utility>

#include "core/Main.h"
#include "core/MyLog.h"
#include "garden/LegacyPlantPositions.h"
#include "garden/PlantLevels.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

// Holds the plant catalogue and keeps each world's list in step with the save. The first call of
// Instance takes the catalogue read ahead, or reads it on the spot, and later calls find it
// through current_. Special plants are copied into a world's list at the positions saved in its
// plantInfoPositions, and an insertion must be followed by Renumber, because an entry's rank
// follows from its place. LoadPlantInfoPositions runs the loading steps in the order they need:
// old files, then lists, then the catalogue entries of the saved records.
PlantInfoList Share(std::vector<PlantInfo>& entries) {
  PlantInfoList out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(std::make_shared<PlantInfo>(std::move(e)));
  return out;
}

// The first match wins. The pointer is borrowed from the list, which must keep its entry while the
// pointer is in use.
const PlantInfo* FindIn(const PlantInfoList& list, auto matches) {
  for (const auto& p : list)
    if (matches(*p)) return p.get();
  return nullptr;
}

int32_t PlayerLevel() { return Main::data ? Main::data->level : 1; }

GameData_World* SavedWorld(int world) { return Main::data ? Main::data->World(world) : nullptr; }

// Without a data directory the path is empty, which Exists answers as a missing file.
std::filesystem::path DataFile(const char* name) {
  if (Device::dataDir().empty()) return {};
  return std::filesystem::path(Device::dataDir()) / name;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::exists(p, ec);
}

// A failed deletion is logged and the migration goes on.
void Remove(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::remove(p, ec);
  if (ec) MyLog::LogWarning("could not delete {0}: {1}", p.string(), ec.message());
}

// Daily-reward plants and the calendar day from which each is earned.
struct DailyPlant {
  PlantType type;
  int32_t day;
};
constexpr DailyPlant kDailyPlants[] = {
    {PlantType::SilverDollarPlant, 5}, {PlantType::MothOrchid, 10},          {PlantType::JellyBeanPlant, 15},
    {PlantType::VandaOrchid, 20},      {PlantType::CherryBlossomBonsai, 25},
};

// Holds the one pending read that ReadAhead starts and Instance collects.
std::future<CatalogueData::Result>& ReadingAhead() {
  static std::future<CatalogueData::Result> reading;
  return reading;
}

}  // namespace

void PlantInfoManager::ReadAhead() {
  // The future stays valid until Instance takes its result, so a repeated call before that starts
  // no second read.
  if (!ReadingAhead().valid()) ReadingAhead() = std::async(std::launch::async, &CatalogueData::LoadEmbedded);
}

PlantInfoManager& PlantInfoManager::Instance() {
  // An instance constructed elsewhere is used as long as it lives, and the embedded catalogue is
  // not loaded here.
  if (current_) return *current_;
  static std::unique_ptr<PlantInfoManager> owned;
  // get() waits for a read still under way and leaves the future empty.
  auto loaded = ReadingAhead().valid() ? ReadingAhead().get() : CatalogueData::LoadEmbedded();
  if (!loaded.data) {
    MyLog::LogError("the plant catalogue cannot be used: {0}", loaded.error);
    std::fprintf(stderr, "Verdelle cannot start: the plant catalogue is broken (%s)\n", loaded.error.c_str());
    std::abort();
  }
  owned = std::make_unique<PlantInfoManager>(std::move(*loaded.data));
  return *owned;
}

// A new instance becomes the current one and remembers its predecessor, which the destructor puts
// back. Nested instances must therefore end in reverse order of creation.
PlantInfoManager::PlantInfoManager(CatalogueData data)
    : decorations(std::move(data.decorations)),
      special(Share(data.special)),
      world0(Share(data.worlds[0])),
      world1(Share(data.worlds[1])),
      world2(Share(data.worlds[2])),
      backgrounds(std::move(data.backgrounds)),
      shelves(std::move(data.shelves)),
      planterColors(std::move(data.planterColors)),
      patterns(std::move(data.patterns)),
      previous_(current_) {
  current_ = this;
}

PlantInfoManager::~PlantInfoManager() {
  if (current_ == this) current_ = previous_;
}

PlantInfoList* PlantInfoManager::List(int world) {
  switch (world) {
    case 0: return &world0;
    case 1: return &world1;
    case 2: return &world2;
    default: return nullptr;
  }
}

// Ranks depend on list positions, so one insertion makes the ranks of the entries after it stale;
// the whole list is rewritten.
void PlantInfoManager::Renumber(int world) {
  PlantInfoList* list = List(world);
  if (!list) return;
  for (size_t p = 0; p < list->size(); ++p) (*list)[p]->valueIndex = RankOf(world, static_cast<int32_t>(p));
}

// Each world numbers its own copy of a special entry.
void PlantInfoManager::InsertSpecial(int world, int32_t position, const PlantInfo& entry) {
  // The world number must be valid here; the callers check List for null first.
  PlantInfoList& list = *List(world);
  // A saved position outside the list is pulled to its nearest end: 40 in a list of 30 entries
  // appends at 30.
  const auto at = static_cast<size_t>(std::clamp<int32_t>(position, 0, static_cast<int32_t>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::make_shared<PlantInfo>(entry));
}

void PlantInfoManager::UpdateValues(int world) {
  PlantInfoManager& m = Instance();
  GameData_World* saved = SavedWorld(world);
  PlantInfoList* list = m.List(world);
  if (!saved || !list) return;
  if (saved->plantInfoPositions) {
    std::vector<std::pair<int32_t, int32_t>> byPosition(saved->plantInfoPositions->begin(),
                                                        saved->plantInfoPositions->end());
    // Lower positions go in first so that later insertions do not shift them. With 3 and 5 saved,
    // 5 before 3 would push the first plant on to 6.
    std::stable_sort(byPosition.begin(), byPosition.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& entryPosition : byPosition) {
      const int32_t index = entryPosition.first;
      const int32_t position = entryPosition.second;
      // A kind already in the list (a second run, or a damaged save) is not doubled.
      // (Captured by name: clang 14 cannot capture a structured binding.)
      const int32_t kind = index;
      if (FindIn(*list, [&](const PlantInfo& p) { return p.index == kind; })) continue;
      const PlantInfo* entry = FindIn(m.special, [&](const PlantInfo& p) { return p.index == kind; });
      // A saved index that no special plant has is passed over.
      if (entry) m.InsertSpecial(world, position, *entry);
    }
  }
  m.Renumber(world);
}

void PlantInfoManager::InsertPlantInfoValue(const PlantInfo& info, int world) {
  PlantInfoManager& m = Instance();
  GameData_World* saved = SavedWorld(world);
  if (!saved || !m.List(world)) return;
  if (!saved->plantInfoPositions) saved->plantInfoPositions.emplace();
  // A kind that already has a position keeps it, so awarding it twice changes nothing.
  if (saved->plantInfoPositions->contains(info.index)) return;
  const PlantInfo* entry = GetSpecialPlantInfo(info.type);
  if (!entry) return;
  // Taken before the insertion, so the saved position and the place in the list are the same
  // number.
  const int32_t position = GetIndexOfLastUnlockedPlant(world);
  saved->plantInfoPositions->set(info.index, position);
  m.InsertSpecial(world, position, *entry);
  m.Renumber(world);
}

const PlantInfo* PlantInfoManager::GetPlantInfo(int32_t index, int world) {
  PlantInfoManager& m = Instance();
  const PlantInfoList* list = m.List(world);
  if (!list) return nullptr;
  auto match = [&](const PlantInfo& p) { return p.index == index; };
  // The world's own list comes first because its copy of a special plant carries the rank for that
  // world; the shared special list serves kinds not yet inserted.
  if (const PlantInfo* p = FindIn(*list, match)) return p;
  return FindIn(m.special, match);
}

const PlantInfo* PlantInfoManager::GetPlantInfo(PlantType type, int world) {
  PlantInfoManager& m = Instance();
  const PlantInfoList* list = m.List(world);
  if (!list) return nullptr;
  auto match = [&](const PlantInfo& p) { return p.type == type; };
  if (const PlantInfo* p = FindIn(*list, match)) return p;
  return FindIn(m.special, match);
}

const PlantInfo* PlantInfoManager::GetSpecialPlantInfo(PlantType type) {
  return FindIn(Instance().special, [&](const PlantInfo& p) { return p.type == type; });
}

// Answers the position of the first entry still locked, which is one past the unlocked run before
// it. With required levels 1, 2, 5, 8 and a player at level 5 it gives 3; with nothing locked it
// gives the list's size.
int32_t PlantInfoManager::GetIndexOfLastUnlockedPlant(int world) {
  const PlantInfoList* list = Instance().List(world);
  if (!list) return 0;
  const int32_t level = PlayerLevel();
  for (size_t p = 0; p < list->size(); ++p)
    if ((*list)[p]->levelRequired > level) return static_cast<int32_t>(p);
  return static_cast<int32_t>(list->size());
}

bool PlantInfoManager::HasLinesAvailable(int world) {
  const PlantInfoList* list = Instance().List(world);
  const GameData_World* saved = SavedWorld(world);
  if (!list || !saved || !Main::data->currentIsland) return false;
  const double balance = Main::data->currentIsland->bubbles;
  for (const auto& p : *list) {
    if (p->levelRequired > Main::data->level) continue;
    // A kind with an entry in the world's plants no longer counts as available.
    if (saved->plants && saved->plants->contains(p->index)) continue;
    if (PlantLevels::GetPrice(p->valueIndex, 1) <= balance) return true;
  }
  return false;
}

std::optional<PlantInfoList> PlantInfoManager::GetPlantInfos(int world) {
  const PlantInfoList* list = Instance().List(world);
  if (!list) return std::nullopt;
  // The copy has its own order but shares the entries, so a later Renumber shows through it.
  return *list;
}

void PlantInfoManager::SetPlantInfos() {
  if (!Main::data || !Main::data->worlds) return;
  for (auto& [number, world] : *Main::data->worlds) {
    if (!world || !world->plants) continue;
    for (auto& [index, records] : *world->plants) {
      if (!records) continue;
      // A record whose kind is not found is left as it was.
      for (auto& record : *records)
        if (record)
          if (const PlantInfo* info = GetPlantInfo(record->index, number)) PlantLevels::SetInfo(*record, info);
    }
  }
}

void PlantInfoManager::SetDecorationInfos() {
  if (!Main::data || !Main::data->worlds) return;
  for (auto& [number, world] : *Main::data->worlds) {
    if (!world || !world->decorations) continue;
    for (auto& [index, record] : *world->decorations) {
      if (!record || record->index < 0 || record->index >= static_cast<int32_t>(decorations.size())) continue;
      // This points into the decorations vector, which must not be resized or replaced while
      // records refer to it.
      record->info = &decorations[static_cast<size_t>(record->index)];
    }
  }
}

void PlantInfoManager::LoadPlantInfoPositions() {
  // Migration comes first because UpdateValues reads the positions it saves. The records come last
  // because the entries attached to them must already have their final ranks.
  MigrateLegacyPositions();
  UpdateValues(0);
  UpdateValues(1);
  UpdateValues(2);
  SetPlantInfos();
  SetDecorationInfos();
}

void PlantInfoManager::MigrateLegacyPositions() {
  GameData_World* world0Saved = SavedWorld(0);
  const auto specialFile = DataFile("specialPlantInfoPositions.bin");
  const auto oldFile = DataFile("plantInfoPositions.bin");
  if (Exists(specialFile)) {
    std::ifstream in(specialFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the deletion, since some platforms refuse to delete an open file.
    in.close();
    // Deleted whether or not it can be read, so the migration is not repeated at the next start.
    Remove(specialFile);
    const auto positions = LegacyPlantPositions::Read(bytes);
    if (positions && world0Saved) {
      world0Saved->plantInfoPositions = *positions;
      return;
    }
    // An unreadable file would lose the earned special plants; the progress
    // flags tell which they are, as for the oldest file.
    MyLog::LogWarning("special plant positions unreadable; rebuilt from progress");
    RebuildPositionsFromProgress();
    return;
  }
  if (Exists(oldFile)) {
    // The oldest file's contents are not read; its presence alone calls for the rebuild.
    Remove(oldFile);
    RebuildPositionsFromProgress();
  }
}

void PlantInfoManager::RebuildPositionsFromProgress() {
  GameData_World* saved = SavedWorld(0);
  if (!saved) return;
  if (!saved->plantInfoPositions) saved->plantInfoPositions.emplace();
  const KeyValueStore& store = Device::store();
  const bool halloween = store.GetInt("halloween_popup_appeared") == 1;
  const bool christmas = store.GetInt("christmas_popup_appeared") == 1;
  const bool valentine = store.GetInt("valentine_popup_appeared") == 1;
  const int32_t day = store.GetInt("DailyRewards-day", 1);
  const int32_t loop = store.GetInt("DailyRewards-loop", 0);
  // Taken once, before any special plant is inserted; the positions below are counted from it.
  const int32_t last = GetIndexOfLastUnlockedPlant(0);
  int32_t count = 0;
  for (const auto& entry : special) {
    std::optional<int32_t> position;
    if (entry->type == PlantType::JackBeLittle && halloween) {
      position = last;  // the only one without the running count added
    } else {
      bool earned = (entry->type == PlantType::ChristmasTree && christmas) ||
                    (entry->type == PlantType::SweetheartHoya && valentine);
      // A finished loop earns each daily plant. In the first loop the day decides: day 12 earns
      // those of days 5 and 10, not that of day 15.
      for (const auto& d : kDailyPlants)
        if (entry->type == d.type) earned = loop > 0 || day >= d.day;
      // Earned plants line up one after another: with last = 8 and two counted before it, the next
      // gets position 10.
      if (earned) position = last + count;
    }
    if (!position) continue;
    // A position already saved wins, but the plant is still counted, so those after it keep their
    // spacing.
    if (!saved->plantInfoPositions->contains(entry->index)) saved->plantInfoPositions->set(entry->index, *position);
    ++count;
  }
}

}  // namespace verdelle
