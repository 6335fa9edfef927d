// The garden of the shown world with nobody looking: the shelf column, the
// plant list's rows and a plant for every record on a shelf, pressed through
// the same rules the scene's buttons run.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "garden/FloorColumn.h"
#include "menus/PlantRow.h"
#include "players/HeadlessPlant.h"
#include "players/PlayerHands.h"

namespace verdelle {

class HeadlessGarden final : public PlayerHands {
 public:
  // Builds the column and the rows of the current world of Main::data.
  HeadlessGarden();
  ~HeadlessGarden() override;
  HeadlessGarden(const HeadlessGarden&) = delete;
  HeadlessGarden& operator=(const HeadlessGarden&) = delete;

  // The current world again: its records on their places and its list.
  void Reload();
  // The game came back to the foreground: the away earnings wait for collection.
  void Returned() { awayWaiting_ = true; }

  const FloorColumn& Column() const override { return column_; }
  const std::vector<PlantRow*>& Rows() override { return rowView_; }
  void Press(PlantRow& row) override;
  bool HasFreePlace() const override { return column_.HaveIdelPlaceHolders(); }
  bool PlaceWaiting() override;
  bool BuyFloor() override;
  bool LevelUp() override;
  bool Tap(PlantData& record) override;
  std::vector<PlantData*> Standing() const override;
  bool CollectAwayEarnings() override;
  bool ClaimDailyReward() override;
  bool UseBooster(BoosterType type) override;
  bool UseStoredItem() override;

 private:
  void Show(const std::shared_ptr<PlantData>& record);
  // The plant list's rows for the world's kinds as they are now.
  void ReloadRows();

  FloorColumn column_;
  std::vector<std::unique_ptr<PlantRow>> rows_;
  std::vector<PlantRow*> rowView_;
  std::map<const PlantData*, std::unique_ptr<HeadlessPlant>> plants_;
  bool awayWaiting_ = false;
};

}  // namespace verdelle
