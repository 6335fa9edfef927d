// The exit popup.
#include "events/scene/ExitPopup.h"

#include "events/scene/PopupKit.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Button.h"
#include "publisher/AD.h"

namespace verdelle {

// Asks the player whether to leave the game, with one button that quits through the ad SDK and two
// that only close the popup. Show gives the SDK's own exit dialog precedence and opens this popup
// only when there is none and no other popup is active.
ExitPopup::ExitPopup(QGraphicsItem* layer) : Popup(layer, "ExitPopup") {
  instance_ = this;
  const QSizeF panel(880, 700);
  PopupKit::Panel(*this, panel);
  PopupKit::Title(*this, QStringLiteral("退出游戏"), panel);
  PopupKit::Message(*this, "Message", QStringLiteral("确定要离开花园吗？\n植物们会想你的！"), -40, 720);
  auto* exit = PopupKit::MakeButton(popup(), "ExitPopup.Exit", QStringLiteral("退出"), Palette::ButtonStyle::Orange,
                                    QSizeF(330, 150), QPointF(-185, 195));
  auto* stay = PopupKit::MakeButton(popup(), "ExitPopup.Stay", QStringLiteral("继续游戏"), Palette::ButtonStyle::Green,
                                    QSizeF(330, 150), QPointF(185, 195));
  auto* close = PopupKit::Close(*this, "ExitPopup.Close", panel);
  connect(exit, &Button::clicked, this, [this] { Exit(); });
  // Staying is the default, so triggering the default button closes the popup and not the game.
  defaultButton = stay;
  connect(stay, &Button::clicked, this, [this] { Hide(); });
  connect(close, &Button::clicked, this, [this] { Hide(); });
}

ExitPopup::~ExitPopup() {
  if (instance_ == this) instance_ = nullptr;
}

void ExitPopup::Show() {
  AdSdk& sdk = PlatformServices::adSdk();
  if (sdk.HasExitDialog()) {
    sdk.OpenExitDialog();
    return;
  }
  if (Popup::isActive) return;
  Popup::Show();
  // Reached only when this popup has been shown, since both early returns above skip it.
  AD::OpenLoadMsg();
}

void ExitPopup::Exit() { PlatformServices::adSdk().Quit(); }

}  // namespace verdelle
