// The alert popup.
#include "events/scene/AlertPopup.h"

#include "core/Main.h"
#include "events/scene/PopupKit.h"
#include "platform/DesktopAdSdk.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"

namespace verdelle {

// Shows one-button notices through a single title and message label, whose text is replaced for
// each notice. The plain Show gives the network failure, and two subscriptions made in the
// constructor open the same popup for the privacy policy and for a failing save. All three go
// through the two-argument Show.
const QString AlertPopup::kNetworkFailed = QStringLiteral("网络连接失败\n请检查网络后再试一次");
// The policy shipped with the desktop game, shown in place of a web page.
const QString AlertPopup::kPrivacyPolicy =
    QStringLiteral("存档和设置只保存在本机，\n不收集、不上传任何个人信息；\n广告与统计只记在本机日志里。");
// The progress is still in memory and written as soon as the disk takes it.
const QString AlertPopup::kSaveFailed =
    QStringLiteral("进度暂时无法写入存档，\n游戏会自动重试。\n请检查磁盘空间后再继续。");

AlertPopup::AlertPopup(QGraphicsItem* layer) : Popup(layer, "AlertPopup") {
  instance_ = this;
  const QSizeF panel(880, 640);
  PopupKit::Panel(*this, panel);
  title_ = PopupKit::Title(*this, QStringLiteral("提示"), panel);
  message_ = PopupKit::Message(*this, "Message", kNetworkFailed, -30, 780);
  auto* ok = PopupKit::MakeButton(popup(), "AlertPopup.Ok", QStringLiteral("确定"), Palette::ButtonStyle::Green,
                                  QSizeF(360, 150), QPointF(0, 185));
  defaultButton = ok;
  connect(ok, &Button::clicked, this, [this] { Hide(); });
  // The policy request is subscribed to only when the ad service is the desktop one; with another
  // service privacy_ stays empty.
  if (auto* sdk = dynamic_cast<DesktopAdSdk*>(&PlatformServices::adSdk()))
    privacy_ = sdk->PrivacyPolicyRequested().Subscribe([this] { Show(QStringLiteral("隐私政策"), kPrivacyPolicy); });
  saveFailing_ = Main::OnSaveFailing.Subscribe([this] { Show(QStringLiteral("无法保存"), kSaveFailed); });
}

AlertPopup::~AlertPopup() {
  // A popup built later has replaced instance_, and must not be cleared by the older one's
  // destruction.
  if (instance_ == this) instance_ = nullptr;
}

void AlertPopup::Show() { Show(QStringLiteral("提示"), kNetworkFailed); }

void AlertPopup::Show(const QString& title, const QString& text) {
  // Both labels are set before opening, so the previous notice's text is not carried over.
  title_->SetText(title);
  message_->SetText(text);
  Popup::Show();
}

QString AlertPopup::text() const { return message_->text(); }

}  // namespace verdelle
