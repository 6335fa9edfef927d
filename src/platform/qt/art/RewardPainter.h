// The pieces of the reward screens: the calendar's day tiles, its stamp and
// locks, the booster rewards, the gift's crown and rays, the seasonal emblems
// and the world cards of the world choice.
#pragma once

#include "core/GameData.h"
#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

enum class DayTileLook { Past, Present, Future };
enum class EventEmblem { Heart, Tree, Pumpkin };

struct RewardPainter {
  static ArtRef DayTile(QSizeF size, DayTileLook look);
  // The claimed mark: a green seal with a tick.
  static ArtRef Stamp(double size);
  // `golden` is the lock of the later cycles.
  static ArtRef Lock(double size, bool golden);
  static ArtRef Booster(BoosterType type, double size);
  // A heap of crystals, bigger for bigger amounts (1 to 3 stones).
  static ArtRef Crystals(int stones, double size);
  static ArtRef Crown(double size);
  static ArtRef Rays(double size);
  static ArtRef Emblem(EventEmblem emblem, double size);
  // A world's card; its golden frame is a piece of its own.
  static ArtRef WorldCard(QSizeF size, int world);
  static ArtRef WorldFrame(QSizeF size);
};

}  // namespace verdelle
