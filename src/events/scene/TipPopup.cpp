// The tip popup and its shortcuts.
#include "events/scene/TipPopup.h"

#include "events/scene/PopupKit.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "services/SoundBase.h"

namespace verdelle {

// Shows one short message at a time in a single reusable popup. The static shortcuts pick a fixed
// text and pass it to Tip, which forwards it to the current instance; Show then replaces the
// message, opens the popup and plays the error sound. Both buttons simply hide it, so the next tip
// reuses the same object.
TipPopup::TipPopup(QGraphicsItem* layer) : Popup(layer, "TipPopup") {
  instance_ = this;
  const QSizeF panel(820, 560);
  PopupKit::Panel(*this, panel);
  PopupKit::Title(*this, QStringLiteral("提示"), panel);
  message_ = PopupKit::Message(*this, "Message", {}, -20, 680);
  auto* ok = PopupKit::MakeButton(popup(), "TipPopup.Ok", QStringLiteral("知道了"), Palette::ButtonStyle::Green,
                                  QSizeF(360, 150), QPointF(0, 150));
  auto* close = PopupKit::Close(*this, "TipPopup.Close", panel);
  defaultButton = ok;
  connect(ok, &Button::clicked, this, [this] { Hide(); });
  connect(close, &Button::clicked, this, [this] { Hide(); });
}

TipPopup::~TipPopup() {
  // Keeps the pointer if a later popup has already taken it over.
  if (instance_ == this) instance_ = nullptr;
}

// The text is set before opening, so the previous tip is never seen.
void TipPopup::Show(const QString& text) {
  message_->SetText(text);
  Popup::Show();
  SoundBase::PlayOneShot(SoundClip::error);
}

QString TipPopup::text() const { return message_->text(); }

void TipPopup::Tip(const QString& text) {
  if (instance_) instance_->Show(text);
}

void TipPopup::NeedOxygen() { Tip(QStringLiteral("氧气不足")); }
void TipPopup::NeedCrystal() { Tip(QStringLiteral("水晶不足")); }
void TipPopup::NeedLevel() { Tip(QStringLiteral("等级不足")); }
void TipPopup::NeedFloorPlace() { Tip(QStringLiteral("没有空位啦，\n多余植物可移至储存室")); }
void TipPopup::UnlockWorldNeedLevel() { Tip(QStringLiteral("未满足解锁条件，等级不足")); }
void TipPopup::UnlockWorldNeedOxygen() { Tip(QStringLiteral("未满足解锁条件，氧气不足")); }

// Index 2 and index 1 each have their own text; any other index, such as 0, shows nothing.
void TipPopup::NeedUnlockWorld(int worldIndex) {
  if (worldIndex == 2) Tip(QStringLiteral("请先解锁花园"));
  if (worldIndex == 1) Tip(QStringLiteral("请先解锁蔬菜果园"));
}

// Only index 2 has a world that must be unlocked before it; other indexes are ignored silently.
void TipPopup::UnlockWorldNeedWorld(int worldIndex) {
  if (worldIndex == 2) Tip(QStringLiteral("未满足解锁条件，\n请先解锁蔬菜果园"));
}

}  // namespace verdelle
