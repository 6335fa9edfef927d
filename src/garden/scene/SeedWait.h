// The plain growth wait of a seed: runs the record's growth timer for the
// seed's growth time and has the plant grow when it ends. It shows nothing.
#pragma once

#include <QObject>

#include "core/Event.h"
#include "garden/scene/PlantWaitingView.h"

namespace verdelle {

class Plant;

class SeedWait final : public QObject, public PlantWaitingView {
  Q_OBJECT
 public:
  explicit SeedWait(Plant& plant);
  void StartWait() override;
  void Hide() override;

 private:
  Plant& plant_;
  Subscription complete_;
};

}  // namespace verdelle
