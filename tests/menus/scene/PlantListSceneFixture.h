// The game offscreen with the bottom panel, for the panel's and the plant
// list's scene tests: opening the list, finding rows and reading buttons.
#pragma once

#include "app/Game.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/UpgradeButton.h"
#include "menus/scene/List.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/PlantListSection.h"
#include "menus/scene/ScrollView.h"
#include "services/SoundClip.h"

namespace verdelle {

class PlantListSceneTest : public GardenSceneTest {
 protected:
  static List& list() { return *List::Instance(); }
  static PlantListSection& plants() { return *list().plants; }
  // The row of the kind at `position` in the world's list (no seasonal rows in these games).
  static PlantButton& Row(int position) { return *plants().rows().at(static_cast<size_t>(position)); }
  static QString RowName(int position) { return QStringLiteral("PlantList.Row%1").arg(position); }

  void OpenPlants() {
    ASSERT_TRUE(H().Tap("List.Plants.Button"));
    H().StepSeconds(0.9);
    ASSERT_TRUE(list().isActive);
    ASSERT_FALSE(list().animating);
  }
  // Scrolls the row into view and taps one of its buttons ("Buy" or "Buy10x"),
  // within the frame, so no production tick comes between.
  bool TapRow(int position, const char* button = "Buy") {
    plants().scrollRect->SetOffset(plants().rows().at(static_cast<size_t>(position))->pos().y() - 20);
    return H().Tap(RowName(position) + "." + button);
  }
  int Played(SoundClip clip) const { return h->Played(static_cast<int32_t>(clip)); }
  static void Hold(int32_t power) {
    auto d = std::make_shared<DecorationData>();
    d->index = power;
    d->place = 3;  // a power is held while its decoration stands on a floor
    world().AddDecorationData(d);
  }
};

}  // namespace verdelle
