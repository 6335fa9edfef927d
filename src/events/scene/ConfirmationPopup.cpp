// The confirmation popup.
#include "events/scene/ConfirmationPopup.h"

#include <utility>

#include "events/scene/PopupKit.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "publisher/AD.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Puts a question with two answers and runs the callback stored for the one chosen. The
// one-argument Show asks the fixed purchase question, while AskQuestion brings its own texts and a
// callback for "no"; both fill the same labels and fields before opening. Yes and No empty those
// fields as they answer, so a stored callback is not run twice.
const QString kTitle = QStringLiteral("确认");
const QString kMessage = QStringLiteral("确定要购买吗？");
const QString kYes = QStringLiteral("确定");
const QString kNo = QStringLiteral("取消");

}  // namespace

ConfirmationPopup::ConfirmationPopup(QGraphicsItem* layer) : Popup(layer, "ConfirmationPopup") {
  instance_ = this;
  const QSizeF panel(880, 640);
  PopupKit::Panel(*this, panel);
  title_ = PopupKit::Title(*this, kTitle, panel);
  message_ = PopupKit::Message(*this, "Message", kMessage, -30, 700);
  auto* yes = yes_ = PopupKit::MakeButton(popup(), "ConfirmationPopup.Yes", kYes, Palette::ButtonStyle::Green,
                                          QSizeF(330, 150), QPointF(185, 170));
  auto* no = no_ = PopupKit::MakeButton(popup(), "ConfirmationPopup.No", kNo, Palette::ButtonStyle::Grey,
                                        QSizeF(330, 150), QPointF(-185, 170));
  auto* close = PopupKit::Close(*this, "ConfirmationPopup.Close", panel);
  defaultButton = yes;
  connect(yes, &Button::clicked, this, [this] { Yes(); });
  connect(no, &Button::clicked, this, [this] { No(); });
  // Closing counts as a "no", so onNo_ runs here too.
  connect(close, &Button::clicked, this, [this] { No(); });
}

ConfirmationPopup::~ConfirmationPopup() {
  if (instance_ == this) instance_ = nullptr;
}

void ConfirmationPopup::Show(std::function<void()> callback) {
  // The default texts are put back because AskQuestion may have left its own on the labels.
  SetTexts(kTitle, kMessage, kYes, kNo);
  callback_ = std::move(callback);
  // Drops a "no" callback left from an earlier question, which must not run when a purchase is
  // declined.
  onNo_ = nullptr;
  asking_ = false;
  Show();
}

void ConfirmationPopup::AskQuestion(const QString& title, const QString& message, const QString& yes, const QString& no,
                                    std::function<void()> onYes, std::function<void()> onNo) {
  SetTexts(title, message, yes, no);
  callback_ = std::move(onYes);
  onNo_ = std::move(onNo);
  asking_ = true;
  Show();
}

void ConfirmationPopup::SetTexts(const QString& title, const QString& message, const QString& yes, const QString& no) {
  title_->SetText(title);
  message_->SetText(message);
  yes_->SetText(yes);
  no_->SetText(no);
}

void ConfirmationPopup::Show() {
  Popup::Show();
  AD::OpenLoadMsg();
}

void ConfirmationPopup::Ask(std::function<void()> callback) {
  if (instance_) instance_->Show(std::move(callback));
}

void ConfirmationPopup::Yes() {
  // The callback is moved out first, so a second call finds it empty.
  std::function<void()> callback = std::exchange(callback_, nullptr);
  Hide();
  // Cleared before the callback runs: if that callback asks a new question, the new "no" callback
  // must survive.
  onNo_ = nullptr;
  if (callback) callback();
  // Only a spend has buttons to refresh.
  if (!asking_) OnConfirmed.Raise();
  SoundBase::PlayOneShot(SoundClip::collect, 0.2f);
}

void ConfirmationPopup::No() {
  callback_ = nullptr;
  Hide();
  // onNo_ is emptied before the call, so the callback can ask another question and store a new
  // one.
  if (auto onNo = std::exchange(onNo_, nullptr)) onNo();
}

}  // namespace verdelle
