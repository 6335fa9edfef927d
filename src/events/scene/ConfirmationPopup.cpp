// The confirmation popup.
#include "events/scene/ConfirmationPopup.h"

#include <utility>

#include "events/scene/PopupKit.h"
#include "publisher/AD.h"
#include "platform/qt/Button.h"
#include "services/SoundBase.h"

namespace verdelle {

ConfirmationPopup::ConfirmationPopup(QGraphicsItem* layer) : Popup(layer, "ConfirmationPopup") {
  instance_ = this;
  const QSizeF panel(880, 640);
  PopupKit::Panel(*this, panel);
  PopupKit::Title(*this, QStringLiteral("确认"), panel);
  PopupKit::Message(*this, "Message", QStringLiteral("确定要购买吗？"), -30, 700);
  auto* yes = PopupKit::MakeButton(popup(), "ConfirmationPopup.Yes", QStringLiteral("确定"),
                                   Palette::ButtonStyle::Green, QSizeF(330, 150), QPointF(185, 170));
  auto* no = PopupKit::MakeButton(popup(), "ConfirmationPopup.No", QStringLiteral("取消"),
                                  Palette::ButtonStyle::Grey, QSizeF(330, 150), QPointF(-185, 170));
  auto* close = PopupKit::Close(*this, "ConfirmationPopup.Close", panel);
  connect(yes, &Button::clicked, this, [this] { Yes(); });
  connect(no, &Button::clicked, this, [this] { No(); });
  connect(close, &Button::clicked, this, [this] { No(); });
}

ConfirmationPopup::~ConfirmationPopup() {
  if (instance_ == this) instance_ = nullptr;
}

void ConfirmationPopup::Show(std::function<void()> callback) {
  callback_ = std::move(callback);
  Show();
}

void ConfirmationPopup::Show() {
  Popup::Show();
  AD::OpenLoadMsg();
}

void ConfirmationPopup::Ask(std::function<void()> callback) {
  if (instance_) instance_->Show(std::move(callback));
}

void ConfirmationPopup::Yes() {
  std::function<void()> callback = std::exchange(callback_, nullptr);
  Hide();
  if (callback) callback();
  OnConfirmed.Raise();
  SoundBase::PlayOneShot(SoundClip::collect, 0.2f);
}

void ConfirmationPopup::No() {
  callback_ = nullptr;
  Hide();
}

}  // namespace verdelle
