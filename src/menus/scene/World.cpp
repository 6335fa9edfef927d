// A world entry of the map.
#include "menus/scene/World.h"

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/OutOfWorldCounter.h"
#include "events/TutorialSeams.h"
#include "events/scene/TipPopup.h"
#include "garden/PlantInfoManager.h"
#include "garden/WorldEntry.h"
#include "menus/CustomizationSeams.h"
#include "menus/scene/MapScreen.h"
#include "menus/scene/WorldButton.h"
#include "menus/scene/WorldGroup.h"
#include "platform/Device.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/MapPainter.h"
#include "services/SoundBase.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {
namespace {

// Drives one map entry by turning its state into a button look, an icon, a badge and, while owned,
// a running oxygen count. SetState is the centre: it may be called every frame, so the helpers
// below it skip work when nothing has changed. The same oxygen label shows the price before
// purchase and the earnings afterwards, written by SetPrice and by the counting task. OpenWorld
// leaves the decision about a tap to WorldEntry::Open and only carries out the answer.
QString Oxygen(double amount) {
  return QStringLiteral("<sprite=0> ") + QString::fromStdString(StringExtension::ToCurrency(amount));
}

// Polled by the counting task, which holds back its first reading until the clock check is over.
bool ClockChecked() { return !TimeCheatDetector::isChecking; }

}  // namespace

World::World(WorldGroup* g, QGraphicsItem* parent, int i, const QString& title, const QString& toUnlock)
    : QObject(g), index(i), group(g) {
  button = new WorldButton(parent, i, title, toUnlock);
  // Icon and marker are children of the button, so they move and hide with it. Their positions
  // count from its centre: x is -450 + 170 = -280.
  icon = new ArtItem(MapPainter::World(i, WorldIcon::Unknown, 250), button);
  icon->setObjectName(button->objectName() + ".Icon");
  icon->setPos(-WorldButton::kWidth / 2 + 170, 0);
  marker = new ArtItem(MapPainter::Marker(96), button);
  marker->setObjectName(button->objectName() + ".Marker");
  marker->setPos(icon->pos() + QPointF(0, -150));
  marker->setZValue(3);
  marker->hide();
  connect(button, &Button::clicked, this, [this] { OpenWorld(); });
}

// The task uses this entry and its button after every wait, so it must not resume once they are
// gone.
World::~World() { counting_.Cancel(); }

void World::SetIcon(int look) {
  if (look == iconShown_) return;
  iconShown_ = look;
  icon->SetArt(MapPainter::World(index, static_cast<WorldIcon>(look), 250));
}

void World::ShowMarker() { marker->setVisible(Main::data && Main::data->world == index); }

void World::SetPrice(double value) {
  // The price field starts at 0, so without priceShown_ a first price of 0 would be taken for one
  // already on the label.
  if (priceShown_ && value == price) return;
  price = value;
  priceShown_ = true;
  button->SetOxygen(Oxygen(value));
}

void World::SetState(WorldState value) {
  // Compared before state is overwritten, since the stop at the end depends on the old value.
  const bool changed = value != state;
  state = value;
  button->SetState(value);
  switch (value) {
    case WorldState::LockedKnown: SetIcon(static_cast<int>(WorldIcon::NotAvailable)); break;
    case WorldState::BuyNotAvailable:
      button->badge->hide();
      SetIcon(static_cast<int>(WorldIcon::NotAvailable));
      break;
    case WorldState::BuyAvailable:
      button->badge->show();
      SetIcon(static_cast<int>(WorldIcon::NotAvailable));
      break;
    case WorldState::Unlocked:
      // Evaluated on every call, not just on a change, so the badge follows what can be bought
      // while the map is open.
      button->badge->setVisible(PlantInfoManager::HasLinesAvailable(index));
      SetIcon(static_cast<int>(WorldIcon::Available));
      // One counter per entry while the map is open, however often the state is set.
      if (!counting()) {
        ++countingStarts_;
        counting_ = OutOfWorldCounting();
      }
      break;
    default: SetIcon(static_cast<int>(WorldIcon::Unknown)); break;
  }
  // An entry that is no longer owned must not have its label overwritten by the counter.
  if (changed && value != WorldState::Unlocked) StopCounting();
}

void World::StopCounting() { counting_.Cancel(); }

FrameSequence World::OutOfWorldCounting() {
  co_await WaitUntil{ClockChecked};
  for (;;) {
    GameData* data = Main::data.get();
    // Data and world are looked up anew each round, because either may be replaced or gone after a
    // one-second wait.
    GameData_World* world = data ? data->World(index) : nullptr;
    if (!world) co_return;
    const OutOfWorldCounter::Reading r = OutOfWorldCounter::Read(*data, *world, Device::clock().UtcNow());
    button->SetOxygenColor(r.locked ? button->oxygenLockedColor : button->oxygenUnlockedColor);
    button->SetOxygen(Oxygen(r.amount));
    // The test stands after the label is written, so the final amount stays visible when counting
    // ends.
    if (r.stop) co_return;
    co_await WaitSeconds{1.0f};
  }
}

void World::OpenWorld() {
  GameData* data = Main::data.get();
  if (!data) return;
  const WorldEntry::Result r = WorldEntry::Open(*data, index, group->comingSoon);
  switch (r.tap) {
    case WorldEntry::Tap::Nothing: return;
    case WorldEntry::Tap::NeedWorld1: TipPopup::UnlockWorldNeedWorld(index); return;
    case WorldEntry::Tap::NeedLevel: TipPopup::UnlockWorldNeedLevel(); return;
    case WorldEntry::Tap::NeedOxygen: TipPopup::UnlockWorldNeedOxygen(); return;
    case WorldEntry::Tap::Buy:
      CustomizationSeams::showBadge();
      if (index == 1) TutorialSeams::activate(TutorialStep::ShowMapInfo);
      SoundBase::PlayOneShot(SoundClip::unlockFloor);
      SetState(WorldState::Unlocked);
      button->badge->show();
      // The purchase has changed the game data, so all three entries are evaluated again, not just
      // this one.
      group->UpdateWorlds();
      return;
    case WorldEntry::Tap::Enter:
      if (MapScreen* map = MapScreen::Instance()) map->Close();
      return;
  }
}

}  // namespace verdelle
