// The world-map button.
#include "menus/scene/WorldListButton.h"

#include "core/Main.h"
#include "economy/AwayOffer.h"
#include "events/TutorialSeams.h"
#include "menus/MapSeams.h"
#include "menus/WorldListBadge.h"
#include "menus/scene/ListArt.h"
#include "platform/Device.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Runs the map button: a press opens the map, and several checks decide whether the button and its
// two badges are visible. The rules live in WorldListBadge, and the methods here pass it the game
// data and the button's flags and apply the answer. An answer without markers means no change, so
// the badges keep their last look. Each check does nothing until game data is loaded.
bool Ftue() { return ZarnJsonData::data.Defaults.FTUE_Enable; }

}  // namespace

WorldListButton::WorldListButton(QGraphicsItem* parent, double size)
    : Button(parent, "List.World", ListArt::Tab(TabIcon::WorldMap, size)) {
  badge = new ArtItem(UiPainter::Badge(size * 0.3), this);
  badge->setObjectName("List.World.Badge");
  // Both badges share this spot, up and to the right of the centre: for a size of 100 it is (32,
  // -30) with a badge 30 wide.
  badge->setPos(size * 0.32, -size * 0.3);
  badge->setVisible(false);
  badgeNew = new ArtItem(ListArt::Badge(Palette::Color(Palette::kBadgeNew), size * 0.3), this);
  badgeNew->setObjectName("List.World.BadgeNew");
  badgeNew->setPos(badge->pos());
  badgeNew->setVisible(false);
  connect(this, &Button::clicked, this, [this] { OpenWorlds(); });
  // Earning and spending both change what the player can afford, so they lead to the same check.
  added_ = Main::OnBubblesAdd.Subscribe([this] { CheckLinesAvailable(); });
  spent_ = Main::OnBubblesSpent.Subscribe([this] { CheckLinesAvailable(); });
}

void WorldListButton::ShowMarkers(bool badgeOn, bool badgeNewOn) {
  badge->setVisible(badgeOn);
  badgeNew->setVisible(badgeNewOn);
}

void WorldListButton::OpenWorlds() {
  TutorialSeams::activate(TutorialStep::ShowMapButton);
  // The world being left counts its away time from now, even if the player comes straight back.
  if (GameData* data = Main::data.get(); data && data->currentWorld)
    AwayOffer::StartPeriod(*data->currentWorld, Device::clock().UtcNow());
  SoundBase::PlayOneShot(SoundClip::click);
  SoundBase::StopBooster();
  // The map opens last, when the away period of the world being left has already begun.
  MapSeams::open();
}

void WorldListButton::CheckLevelUp() {
  const GameData* data = Main::data.get();
  if (!data) return;
  const WorldListBadge::LevelCheck r =
      WorldListBadge::CheckLevelUp(*data, ZarnJsonData::data.Defaults.Map, Ftue(), wasHidden);
  // The tab the button stands on goes with it, so the other tabs close up.
  (parentItem() ? static_cast<QGraphicsItem*>(parentItem()) : this)->setVisible(r.shown);
  if (r.markers) ShowMarkers(r.markers->badge, r.markers->badgeNew);
}

void WorldListButton::CheckLinesAvailable() {
  const GameData* data = Main::data.get();
  if (!data) return;
  // The flag linesAvailable is shared with Check, so both judge from the same remembered value.
  if (const auto m = WorldListBadge::CheckLinesAvailable(*data, Ftue(), linesAvailable))
    ShowMarkers(m->badge, m->badgeNew);
}

void WorldListButton::Check() {
  const GameData* data = Main::data.get();
  if (!data) return;
  if (const auto m = WorldListBadge::Check(*data, Ftue(), linesAvailable)) ShowMarkers(m->badge, m->badgeNew);
}

}  // namespace verdelle
