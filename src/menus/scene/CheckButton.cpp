// The row base's shared line of text.
#include "menus/scene/CheckButton.h"

#include "platform/qt/RichTextLabel.h"

namespace verdelle {

RichTextLabel* CheckButton::RowText(QGraphicsItem* parent, const QString& name, double size, bool bold, QPointF at) {
  auto* l = new RichTextLabel(parent, name);
  l->SetFontSize(size);
  l->SetBold(bold);
  l->SetAlignment(Qt::AlignLeft);
  l->setPos(at);
  return l;
}

}  // namespace verdelle
