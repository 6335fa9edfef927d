// Interface pieces: panels with an optional title header, chunky buttons,
// badges, tabs, the round close button, currency pills, the top bar plate
// and switches.
#pragma once

#include "platform/qt/art/ArtCache.h"
#include "platform/qt/art/Palette.h"

class QPainter;

namespace verdelle {

struct UiPainter {
  // The header (when `header` > 0, its height) carries the title.
  static ArtRef Panel(QSizeF size, double header = 0);
  static ArtRef Button(QSizeF size, Palette::ButtonStyle style, bool pressed = false);
  static ArtRef Badge(double size);
  static ArtRef Tab(QSizeF size, bool selected);
  static ArtRef CloseButton(double size);
  static ArtRef Pill(QSizeF size);
  static ArtRef TopBar(QSizeF size);
  static ArtRef Ribbon(QSizeF size);
  // An on/off switch: a pill with its knob on the right when on.
  static ArtRef Switch(QSizeF size, bool on);

  static void DrawPanel(QPainter& p, const QRectF& r, double header);
  static void DrawButton(QPainter& p, const QRectF& r, Palette::ButtonStyle style, bool pressed);
};

}  // namespace verdelle
