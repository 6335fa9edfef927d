// The building blocks of popup windows, as factory functions: the panel with
// its green header, the title, message texts, buttons and the close button.
// Positions are canvas units around the window's centre.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include "platform/qt/art/Palette.h"

class QGraphicsItem;

namespace verdelle {

class ArtItem;
class Button;
class Popup;
class RichTextLabel;

namespace PopupKit {

inline constexpr double kHeader = 140;

ArtItem* Panel(Popup& popup, QSizeF size, double header = kHeader);
// The title, centred in the header of a panel of this size.
RichTextLabel* Title(Popup& popup, const QString& text, QSizeF panel, double header = kHeader);
RichTextLabel* Message(Popup& popup, const QString& name, const QString& text, double y, double width);
Button* MakeButton(QGraphicsItem* parent, const QString& name, const QString& text, Palette::ButtonStyle style,
                   QSizeF size, QPointF pos);
// The round close button at the panel's top right corner.
Button* Close(Popup& popup, const QString& name, QSizeF panel);

}  // namespace PopupKit
}  // namespace verdelle
