// The map's three world entries.
#include "menus/scene/WorldGroup.h"

#include "core/Main.h"
#include "garden/WorldEntry.h"
#include "menus/scene/World.h"
#include "menus/scene/WorldButton.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {

// Creates the three map entries and keeps them in step with the rules. UpdateWorlds evaluates each
// entry from the game data and hands it the price and state, and setting an owned state also
// starts that entry's counter. Opened places the markers and updates once, while Closed stops the
// counters. Since Closed leaves the states alone, a later UpdateWorlds starts the counters again,
// so it belongs to the time the map is open.
WorldGroup::WorldGroup(QGraphicsItem* parent, QObject* owner) : QObject(owner) {
  world1 = new World(this, parent, 0, QStringLiteral("室内绿植"), QString());
  world2 = new World(this, parent, 1, QStringLiteral("蔬菜果园"), QStringLiteral("%1级解锁").arg(WorldEntry::kLevel1));
  world3 = new World(this, parent, 2, QStringLiteral("花园"), QStringLiteral("%1级解锁").arg(WorldEntry::kLevel2));
  const double x = Canvas::kWidth / 2;
  world1->button->setPos(x, 1490);
  world2->button->setPos(x, 1040);
  world3->button->setPos(x, 590);
  // Authored covers of the whole group: hidden while the worlds are on offer.
  lockButton = new Button(parent, QStringLiteral("Map.Lock"), UiPainter::Pill({600, 120}));
  lockButton->hide();
  comingSoonButton = new Button(parent, QStringLiteral("Map.ComingSoon"), UiPainter::Pill({600, 120}));
  comingSoonButton->SetText(QStringLiteral("敬请期待"));
  comingSoonButton->setPos(x, 1040);
  comingSoonButton->hide();
  toUnlockLabel = new RichTextLabel(parent, QStringLiteral("Map.ToUnlock"));
  toUnlockLabel->hide();
}

World* WorldGroup::entry(int world) const {
  if (world == 0) return world1;
  if (world == 1) return world2;
  if (world == 2) return world3;
  // Callers must expect null for an index outside 0 to 2.
  return nullptr;
}

void WorldGroup::UpdateWorlds() {
  const GameData* data = Main::data.get();
  if (!data) return;
  comingSoonButton->setVisible(comingSoon);
  for (World* w : {world1, world2, world3}) {
    const WorldEntry::Evaluation e = WorldEntry::Evaluate(*data, w->index, comingSoon);
    // The price goes first, so the label already holds it when SetState reveals the oxygen group.
    // A price of 0 leaves the label alone.
    if (e.price > 0) w->SetPrice(e.price);
    w->SetState(e.state);
  }
}

void WorldGroup::Opened() {
  lockButton->hide();
  // Markers are set only here, so they show the current world as it was when the map opened.
  for (World* w : {world1, world2, world3}) w->ShowMarker();
  UpdateWorlds();
}

void WorldGroup::Closed() {
  for (World* w : {world1, world2, world3}) w->StopCounting();
}

}  // namespace verdelle
