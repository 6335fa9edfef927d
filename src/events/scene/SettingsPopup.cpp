// The settings popup.
#include "events/scene/SettingsPopup.h"

#include "core/Main.h"
#include "events/SettingsSeams.h"
#include "events/scene/PopupKit.h"
#include "events/scene/SwitcherButton.h"
#include "events/scene/TestPanel.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"
#include "publisher/SDKBundleManager.h"
#include "services/LogEvents.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Builds the settings window and keeps its three switches in line with the stored music, sound and
// vibration flags. The constructor lays out the rows and buttons, wires their clicks to the
// methods below and binds two outside triggers: one opens the window, the other opens or closes
// the test panel. Each toggle writes the flag first and then sets the switch from it, so the
// stored value decides what is shown. The test panel is made on demand by ShowTEST and removed by
// CloseTest, which also runs whenever HideImmediately does.
constexpr QSizeF kPanel(860, 1080);
// Rows are kRowGap apart: row 0 lies at y -300, row 1 at -150 and row 2 at 0. The email line takes
// the place of a fourth row, at -300 + 3 * 150 + 10 = 160.
constexpr double kRowX = -150, kSwitchX = 200, kFirstRow = -300, kRowGap = 150;

// Puts a label and its switch on the same y and names both after the popup, the label with "Label"
// added. The switch comes back in its built-in "on" state, so the caller has to Set it from the
// real flag.
SwitcherButton* Row(SettingsPopup& popup, const QString& name, const QString& text, int row) {
  const double y = kFirstRow + row * kRowGap;
  auto* label = new RichTextLabel(popup.popup(), popup.objectName() + "." + name + "Label");
  label->SetText(text);
  label->SetFontSize(Palette::kBodyFont + 4);
  label->SetColor(Palette::Color(Palette::kTextDark));
  label->setPos(kRowX, y);
  auto* s = new SwitcherButton(popup.popup(), popup.objectName() + "." + name);
  s->setPos(kSwitchX, y);
  return s;
}

}  // namespace

SettingsPopup::SettingsPopup(QGraphicsItem* layer) : Popup(layer, "SettingsPopup") {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QStringLiteral("设置"), kPanel);
  musicSwitcher = Row(*this, "Music", QStringLiteral("音乐"), 0);
  soundsSwitcher = Row(*this, "Sound", QStringLiteral("音效"), 1);
  vibrationsSwitcher = Row(*this, "Vibration", QStringLiteral("振动"), 2);
  txtEmail = PopupKit::Message(*this, "Email", {}, kFirstRow + 3 * kRowGap + 10, 760);
  txtEmail->SetFontSize(Palette::kBodyFont - 8);
  privacyButton = PopupKit::MakeButton(popup(), "SettingsPopup.Privacy", QStringLiteral("隐私政策"),
                                       Palette::ButtonStyle::Blue, QSizeF(330, 130), QPointF(-185, 360));
  testButton = PopupKit::MakeButton(popup(), "SettingsPopup.Test", QStringLiteral("测试"), Palette::ButtonStyle::Orange,
                                    QSizeF(330, 130), QPointF(185, 360));
  auto* close = PopupKit::Close(*this, "SettingsPopup.Close", kPanel);
  connect(musicSwitcher, &Button::clicked, this, [this] { ToggleMusic(); });
  connect(soundsSwitcher, &Button::clicked, this, [this] { ToggleSounds(); });
  connect(vibrationsSwitcher, &Button::clicked, this, [this] { ToggleVibrations(); });
  connect(privacyButton, &Button::clicked, this, [this] { PrivacyPolicy(); });
  connect(testButton, &Button::clicked, this, [this] { ShowTEST(); });
  connect(close, &Button::clicked, this, [this] { Close(); });
  // A new switch stands at "on", so only a flag that is off starts a slide here. Vibration counts
  // as on while there is no game data.
  musicSwitcher->Set(SoundBase::hasMusic(), true);
  soundsSwitcher->Set(SoundBase::hasSound(), true);
  vibrationsSwitcher->Set(Main::data ? Main::data->hasVibrations : true, true);
  open_ = SettingsSeams::open.Bind([this] { Show(); });
  // Works as a toggle: an open test panel is closed and the settings window stays as it is.
  // Otherwise the window is opened first, because the panel is a child of its contents. When
  // testers are not allowed, ShowTEST returns and only the window appears.
  toggle_ = SDKBundleManager::Instance().debuggerManager.onToggle.Bind([this] {
    if (testPanel_) {
      CloseTest();
      return;
    }
    if (!IsOpen()) Show();
    ShowTEST();
  });
}

SettingsPopup::~SettingsPopup() {
  // A newer popup may already have taken the pointer; it must not be cleared then.
  if (instance_ == this) instance_ = nullptr;
}

bool SettingsPopup::TestButtonAllowed() {
  // Asking for the publisher layer would start its time requests: read it only when it exists.
  return GameTest::isEnabled || (GameCtrl::Exists() && GameCtrl::inst().gameConfigs.tool);
}

void SettingsPopup::Show() {
  Popup::Show();
  // Read at every opening, since the publisher layer may start after this popup was built. Without
  // the layer, or with an empty address, the line is left blank.
  const std::string email = GameCtrl::Exists() ? GameCtrl::inst().gameConfigs.email : std::string();
  txtEmail->SetText(email.empty() ? QString() : QStringLiteral("联系我们：%1").arg(QString::fromStdString(email)));
  const bool test = TestButtonAllowed();
  testButton->setVisible(test);
  // Alone, the privacy button takes the middle.
  privacyButton->setX(test ? -185 : 0);
  // The switches follow whatever changed them while the popup was closed.
  musicSwitcher->Set(SoundBase::hasMusic(), false);
  soundsSwitcher->Set(SoundBase::hasSound(), false);
  vibrationsSwitcher->Set(Main::data ? Main::data->hasVibrations : true, false);
  AD::OpenLoadMsg();
}

void SettingsPopup::ToggleSounds() {
  // Without an argument hasSound reads the flag, with one it writes it. The switch and the log
  // below both use the value read back.
  SoundBase::hasSound(!SoundBase::hasSound());
  soundsSwitcher->Set(SoundBase::hasSound(), true);
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  LogEvents::SetSounds(SoundBase::hasSound());
}

void SettingsPopup::ToggleMusic() {
  SoundBase::hasMusic(!SoundBase::hasMusic());
  musicSwitcher->Set(SoundBase::hasMusic(), true);
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  LogEvents::SetMusic(SoundBase::hasMusic());
}

void SettingsPopup::ToggleVibrations() {
  // With no game data there is nowhere to keep the flag, so the switch stays put and no click is
  // played.
  if (!Main::data) return;
  Main::data->hasVibrations = !Main::data->hasVibrations;
  vibrationsSwitcher->Set(Main::data->hasVibrations, true);
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

void SettingsPopup::PrivacyPolicy() { PlatformServices::adSdk().OpenPrivacyPolicy(); }

void SettingsPopup::ShowTEST() {
  // Checked again here because the debugger trigger does not come through the test button. A panel
  // already open is kept, so a second tap cannot stack another one on it.
  if (!TestButtonAllowed() || testPanel_) return;
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  // The panel only reports that it wants to close; this popup holds the pointer and does the
  // removal.
  testPanel_ = new TestPanel(popup(), [this] { CloseTest(); });
}

void SettingsPopup::CloseTest() {
  // Deleted later: the close button that asked is still in its click.
  if (testPanel_) {
    // Hidden by hand because deleteLater waits for the event loop, and the panel would stay on
    // screen until then.
    testPanel_->hide();
    testPanel_->deleteLater();
  }
  // Cleared at once, so testPanel() reports null and ShowTEST can make a new panel even before the
  // old one is really deleted.
  testPanel_ = nullptr;
}

void SettingsPopup::HideImmediately() {
  CloseTest();
  Popup::HideImmediately();
}

void SettingsPopup::Close() {
  Hide();
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

}  // namespace verdelle
