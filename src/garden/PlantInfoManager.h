// The one owner of the catalogue: per-world plant lists with the special
// kinds the player has earned, the economic ranks, and the decorations.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "garden/CatalogueData.h"

namespace verdelle {

using PlantInfoList = std::vector<std::shared_ptr<PlantInfo>>;

class PlantInfoManager {
 public:
  // Created on first use from the embedded catalogue. A catalogue that does
  // not read whole stops the program with the reason: the game cannot run
  // on part of one.
  static PlantInfoManager& Instance();
  // Starts reading the embedded catalogue on a worker thread, so the parse
  // overlaps the rest of the start; the first Instance takes the result. Once.
  static void ReadAhead();

  // A manager over `data`; it is the Instance while it lives.
  explicit PlantInfoManager(CatalogueData data);
  ~PlantInfoManager();
  PlantInfoManager(const PlantInfoManager&) = delete;
  PlantInfoManager& operator=(const PlantInfoManager&) = delete;

  std::vector<DecorationInfo> decorations;  // entry i has index i
  PlantInfoList special;
  PlantInfoList world0;
  PlantInfoList world1;
  PlantInfoList world2;
  // For the customisation menus and the planter art.
  std::vector<BackgroundInfo> backgrounds;
  std::vector<ShelfInfo> shelves;
  std::vector<uint32_t> planterColors;
  std::vector<PlanterPattern> patterns;

  // Start-up: the legacy position files, the earned special kinds of every
  // world, then the catalogue entries of the saved records.
  void LoadPlantInfoPositions();
  void SetPlantInfos();
  void SetDecorationInfos();

  static void UpdateValues(int world);
  static void InsertPlantInfoValue(const PlantInfo& info, int world);
  static const PlantInfo* GetPlantInfo(int32_t index, int world);
  static const PlantInfo* GetPlantInfo(PlantType type, int world);
  static const PlantInfo* GetSpecialPlantInfo(PlantType type);
  static int32_t GetIndexOfLastUnlockedPlant(int world);
  static bool HasLinesAvailable(int world);
  // A copy of the world's list (the entries are shared); null outside 0–2.
  static std::optional<PlantInfoList> GetPlantInfos(int world);

  // The economic rank of list position `position` in `world`.
  static int32_t RankOf(int world, int32_t position) { return position + 40 * world; }

 private:
  PlantInfoList* List(int world);
  void Renumber(int world);
  void InsertSpecial(int world, int32_t position, const PlantInfo& special);
  void MigrateLegacyPositions();
  void RebuildPositionsFromProgress();

  PlantInfoManager* previous_ = nullptr;
  static inline PlantInfoManager* current_ = nullptr;
};

}  // namespace verdelle
