// A plant standing on a shelf with nobody looking: what the scene's plant
// does to the rules, without the pictures. A record with a plant earns live.
#pragma once

#include <memory>

#include "core/SceneViews.h"

namespace verdelle {

struct PlantData;

class HeadlessPlant final : public PlantView {
 public:
  explicit HeadlessPlant(std::shared_ptr<PlantData> record);
  ~HeadlessPlant() override;
  HeadlessPlant(const HeadlessPlant&) = delete;
  HeadlessPlant& operator=(const HeadlessPlant&) = delete;

  const std::shared_ptr<PlantData>& record() const { return record_; }

  void PlayProductionEffect(double) override {}
  void Accelerate() override;

 private:
  std::shared_ptr<PlantData> record_;
};

}  // namespace verdelle
