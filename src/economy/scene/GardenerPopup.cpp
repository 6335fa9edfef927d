// The gardener's popup.
#include "economy/scene/GardenerPopup.h"

#include <QPropertyAnimation>

#include "core/Main.h"
#include "economy/AwayEarnings.h"
#include "economy/GardenerSeams.h"
#include "economy/scene/GardenerButton.h"
#include "economy/scene/OfflineEarnings.h"
#include "economy/scene/TopBarIcons.h"
#include "events/scene/PopupKit.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// Opens in two ways that differ only in fromOfflineEarnings, which Hide() reads to decide whether
// the away earnings are checked again. Both ways go through Open(), which writes the current hours
// cap, brings the switches up to date and starts the glow before showing the popup. Both buttons
// close it through Hide(), while HideImmediately() also stops the glow.
const QSizeF kPanel(820, 900);
const QSizeF kSwitch(120, 64);

}  // namespace

GardenerPopup::GardenerPopup(QGraphicsItem* layer) : Popup(layer, QStringLiteral("GardenerPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  titleEffect = new ArtItem(IconPainter::Get(Icon::Star, 280), popup());
  titleEffect->setObjectName(QStringLiteral("GardenerPopup.TitleEffect"));
  titleEffect->setPos(0, -170);
  titleEffect->setOpacity(0.8);
  auto* hat = new ArtItem(TopBarIcons::Gardener(180), popup());
  hat->setPos(0, -170);
  title = PopupKit::Title(*this, QStringLiteral("园丁"), kPanel);
  message = PopupKit::Message(*this, QStringLiteral("Message"), {}, 40, 720);
  switcher = new ArtItem(UiPainter::Switch(kSwitch, true), popup());
  switcher->setObjectName(QStringLiteral("GardenerPopup.Switch"));
  switcher->setPos(-150, 170);
  switchLabel = new RichTextLabel(popup(), QStringLiteral("GardenerPopup.SwitchLabel"));
  switchLabel->SetFontSize(Palette::kBodyFont);
  switchLabel->SetBold(true);
  switchLabel->SetColor(Palette::Color(Palette::kTextGreen));
  switchLabel->setPos(60, 170);
  okButton = PopupKit::MakeButton(popup(), QStringLiteral("GardenerPopup.Ok"), QStringLiteral("知道了"),
                                  Palette::ButtonStyle::Green, {460, 130}, {0, 315});
  closeButton = PopupKit::Close(*this, QStringLiteral("GardenerPopup.Close"), kPanel);
  connect(okButton, &Button::clicked, this, [this] { Hide(); });
  connect(closeButton, &Button::clicked, this, [this] { Hide(); });
  turn_ = new QPropertyAnimation(titleEffect, "rotation", this);
  turn_->setStartValue(0.0);
  turn_->setEndValue(360.0);
  turn_->setDuration(kTurnMs);
  // Loops until stopped; 360 degrees looks the same as 0, so the restart of each turn is not seen.
  turn_->setLoopCount(-1);
  // shownSwitch_ is still -1 and matches neither 0 nor 1, so this call fills in the label's first
  // text.
  ShowSwitch(GardenerButton::Active());
  // The top bar's button knows only the seam; its tap arrives here.
  open_ = GardenerSeams::open.Bind([this] { ShowPopup(); });
}

GardenerPopup::~GardenerPopup() {
  if (instance_ == this) instance_ = nullptr;
}

bool GardenerPopup::turning() const { return turn_->state() == QAbstractAnimation::Running; }

void GardenerPopup::ShowSwitch(bool on) {
  if (shownSwitch_ == static_cast<int>(on)) return;
  shownSwitch_ = on;
  switcher->SetArt(UiPainter::Switch(kSwitch, on));
  switchLabel->SetText(on ? QStringLiteral("园丁工作中") : QStringLiteral("园丁休息中"));
}

void GardenerPopup::Open() {
  const GameData* data = Main::data.get();
  const int cap =
      data && data->currentWorld ? AwayEarnings::GetOOCap(*data->currentWorld) : AwayEarnings::BaseCapHours();
  message->SetText(QStringLiteral("你不在时，园丁会替你照料花园。\n离线收益最多累计 %1 小时。").arg(cap));
  // Called through the button's class, which passes the state back to this popup's ShowSwitch(),
  // so both switches agree.
  GardenerButton::UpdateSwitcher();
  switcher->show();
  titleEffect->setRotation(0);
  turn_->start();
  Show();
}

void GardenerPopup::ShowPopup() {
  // Cleared so that closing a popup opened from the top bar does not bring up the away earnings.
  fromOfflineEarnings = false;
  Open();
}

void GardenerPopup::ShowFromOfflineEarnings() {
  fromOfflineEarnings = true;
  Open();
}

void GardenerPopup::HideImmediately() {
  // The endless turn would otherwise keep running behind a closed popup.
  turn_->stop();
  Popup::HideImmediately();
}

void GardenerPopup::Hide() {
  // Copied and cleared before the base class hides the popup, so a further Hide() during or after
  // that does not ask for the earnings check again.
  const bool again = fromOfflineEarnings;
  fromOfflineEarnings = false;
  Popup::Hide();
  // The offer the gardener was opened from comes back, counted afresh.
  if (again) {
    if (OfflineEarnings* away = OfflineEarnings::Instance()) away->Check();
  }
}

}  // namespace verdelle
