// The game offscreen with the garden started, for the garden's scene tests:
// helpers to put records on places and to read the column.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>

#include "platform/qt/GameView.h"

#include "core/Main.h"
#include "economy/scene/TopBar.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantLevels.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/Plant.h"
#include "services/ZarnJsonData.h"
#include "support/qt/GameHarness.h"

namespace verdelle {

class GardenSceneTest : public ::testing::Test {
 protected:
  explicit GardenSceneTest(GameHarness::Options options = {}) {
    h = std::make_unique<GameHarness>(options);
    h->Step(3);  // the scene starts and the configuration document is read
    config().FTUE_Enable = false;
    h->Step();
  }
  ~GardenSceneTest() override { h.reset(); }

  GameHarness& H() { return *h; }
  static GameData& data() { return *Main::data; }
  static GameData_World& world() { return *Main::data->currentWorld; }
  static GameData_Island& island() { return *Main::data->currentIsland; }
  static ZarnJsonData_Defaults& config() { return ZarnJsonData::data.Defaults; }
  static FloorBase& base() { return *FloorBase::Instance(); }

  // A planted record of kind `kind` (a world-0 kind) standing on (floor, place).
  std::shared_ptr<PlantData> PutPlant(int32_t kind, int32_t level, int32_t floor, int32_t place,
                                      int32_t plantNumber = 0) {
    auto p = std::make_shared<PlantData>();
    p->index = kind;
    p->level = level;
    p->floor = floor;
    p->place = place;
    p->planted = true;
    p->plantNumber = plantNumber;
    PlantLevels::SetInfo(*p, PlantInfoManager::GetPlantInfo(kind, 0));
    world().AddPlantData(p);
    base().Reload();
    return p;
  }
  // The new player's seed, as the port creates it.
  static std::shared_ptr<PlantData> FirstRecord() { return (*(*world().plants->get(0)))[0]; }
  static Plant* PlantOf(const PlantData& record) { return dynamic_cast<Plant*>(record.plant); }

  // A finger on the canvas at `from`, moved by `delta` over `frames` frames and lifted.
  void DragAcrossFrames(QPointF from, QPointF delta, int frames) {
    auto send = [this](QEvent::Type type, QPointF canvas) {
      const QPoint at = H().view().mapFromScene(canvas);
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, QPointF(at), QPointF(H().view().viewport()->mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(H().view().viewport(), &e);
    };
    send(QEvent::MouseButtonPress, from);
    H().Step();
    for (int i = 1; i <= frames; ++i) {
      send(QEvent::MouseMove, from + delta * (static_cast<double>(i) / frames));
      H().Step();
    }
    send(QEvent::MouseButtonRelease, from + delta);
    H().Step();
  }

  std::unique_ptr<GameHarness> h;
};

}  // namespace verdelle
