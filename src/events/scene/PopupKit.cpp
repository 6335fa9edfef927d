// Popup building blocks.
#include "events/scene/PopupKit.h"

#include "events/scene/Popup.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle::PopupKit {

// These factories build a popup's parts straight into its item tree: the new item gets the window,
// or the parent passed to MakeButton, as its parent, which then owns it, and the returned pointer
// is only for further setup. Vertical offsets run downwards from the window's centre, so the top
// edge of a panel lies at minus half its height. Title and Close work out their places from the
// panel size, so they need the same size that Panel was given.
ArtItem* Panel(Popup& popup, QSizeF size, double header) {
  auto* panel = new ArtItem(UiPainter::Panel(size, header), popup.popup());
  panel->setObjectName(popup.objectName() + ".Panel");
  // The panel takes taps, so a tap on it does not reach the shadow or the garden.
  panel->setAcceptedMouseButtons(Qt::AllButtons);
  return panel;
}

RichTextLabel* Title(Popup& popup, const QString& text, QSizeF panel, double header) {
  auto* title = new RichTextLabel(popup.popup(), popup.objectName() + ".Title");
  title->SetText(text);
  title->SetFontSize(Palette::kTitleFont);
  title->SetBold(true);
  title->SetColor(Palette::Color(Palette::kTextLight));
  title->SetOutline(Palette::Color(Palette::kTextGreen), 5);
  // The panel art keeps room for its shadow: 9 units above the panel body.
  title->setPos(0, -panel.height() / 2 + 9 + header / 2 - 4);
  return title;
}

// The name is appended to the popup's object name here; MakeButton and Close take theirs as given,
// so callers pass the full name.
RichTextLabel* Message(Popup& popup, const QString& name, const QString& text, double y, double width) {
  auto* label = new RichTextLabel(popup.popup(), popup.objectName() + "." + name);
  label->SetText(text);
  label->SetFontSize(Palette::kBodyFont);
  label->SetColor(Palette::Color(Palette::kTextDark));
  label->SetWidth(width);
  label->setPos(0, y);
  return label;
}

// The position is in the parent's coordinates. Passing a sub-layer instead of the window makes the
// button show and hide with that layer.
Button* MakeButton(QGraphicsItem* parent, const QString& name, const QString& text, Palette::ButtonStyle style,
                   QSizeF size, QPointF pos) {
  auto* b = new Button(parent, name, UiPainter::Button(size, style), UiPainter::Button(size, style, true));
  b->SetText(text);
  b->label()->SetFontSize(Palette::kButtonFont);
  b->label()->SetColor(Palette::Color(Palette::Button(style).text));
  if (style == Palette::ButtonStyle::Grey) b->label()->SetOutline(QColor(255, 255, 255, 120), 3);
  b->setPos(pos);
  return b;
}

Button* Close(Popup& popup, const QString& name, QSizeF panel) {
  const double s = 120;
  auto* b = new Button(popup.popup(), name, UiPainter::CloseButton(s));
  // For a 900 by 1160 panel the button sits at x = 450 - 18 - 38.4 = 393.6 and y = -580 + 9 + 26.4
  // = -544.6.
  b->setPos(panel.width() / 2 - 18 - s * 0.32, -panel.height() / 2 + 9 + s * 0.22);
  return b;
}

}  // namespace verdelle::PopupKit
