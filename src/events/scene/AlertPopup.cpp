// The alert popup.
#include "events/scene/AlertPopup.h"

#include "events/scene/PopupKit.h"
#include "platform/qt/Button.h"

namespace verdelle {

AlertPopup::AlertPopup(QGraphicsItem* layer) : Popup(layer, "AlertPopup") {
  instance_ = this;
  const QSizeF panel(820, 600);
  PopupKit::Panel(*this, panel);
  PopupKit::Title(*this, QStringLiteral("提示"), panel);
  PopupKit::Message(*this, "Message", QStringLiteral("网络连接失败\n请检查网络后再试一次"), -20, 680);
  auto* ok = PopupKit::MakeButton(popup(), "AlertPopup.Ok", QStringLiteral("确定"), Palette::ButtonStyle::Green,
                                  QSizeF(360, 150), QPointF(0, 165));
  defaultButton = ok;
  connect(ok, &Button::clicked, this, [this] { Hide(); });
}

AlertPopup::~AlertPopup() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace verdelle
