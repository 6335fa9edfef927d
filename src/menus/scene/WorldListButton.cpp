// The world-map button.
#include "menus/scene/WorldListButton.h"

#include "menus/MapSeams.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {

WorldListButton::WorldListButton(QGraphicsItem* parent, double size)
    : Button(parent, "List.World", ListArt::Tab(TabIcon::WorldMap, size)) {
  badge = new ArtItem(UiPainter::Badge(size * 0.3), this);
  badge->setObjectName("List.World.Badge");
  badge->setPos(size * 0.32, -size * 0.3);
  badge->setVisible(false);
  connect(this, &Button::clicked, this, [] { MapSeams::open(); });
}

void WorldListButton::Check() { badge->setVisible(MapSeams::hasNews()); }

void WorldListButton::CheckLevelUp() { Check(); }

}  // namespace verdelle
