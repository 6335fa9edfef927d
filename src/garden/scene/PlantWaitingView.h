// The growth display of a seed as the plant sees it: started when the seed
// is placed or shown, hidden when it is accelerated. The plant list's growth
// display replaces the plain wait below through PlantDisplaySeams::makeWaiting.
#pragma once

namespace verdelle {

class PlantWaitingView {
 public:
  virtual ~PlantWaitingView() = default;
  virtual void StartWait() = 0;
  virtual void Hide() = 0;
};

}  // namespace verdelle
