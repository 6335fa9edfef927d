// The settings window: music, sound and vibration switches, the support
// address, the privacy policy and, for testers, the way into the test panel.
#pragma once

#include "core/Seam.h"
#include "events/scene/Popup.h"

namespace verdelle {

class Button;
class RichTextLabel;
class SwitcherButton;
class TestPanel;

class SettingsPopup final : public Popup {
  Q_OBJECT
 public:
  explicit SettingsPopup(QGraphicsItem* layer);
  ~SettingsPopup() override;
  static SettingsPopup* Instance() { return instance_; }

  void Show() override;
  // Closing by any way takes the test panel with it.
  void HideImmediately() override;
  void ToggleSounds();
  void ToggleMusic();
  void ToggleVibrations();
  void PrivacyPolicy();
  void ShowTEST();
  void Close();

  SwitcherButton* musicSwitcher;
  SwitcherButton* soundsSwitcher;
  SwitcherButton* vibrationsSwitcher;
  RichTextLabel* txtEmail;
  Button* testButton;
  Button* privacyButton;

  // Whether testers get the test button: test mode, or a build that allows the tool.
  static bool TestButtonAllowed();
  // The test panel beside the popup while it is open; null otherwise.
  TestPanel* testPanel() const { return testPanel_; }

 private:
  static inline SettingsPopup* instance_ = nullptr;
  void CloseTest();
  TestPanel* testPanel_ = nullptr;
  SeamBinding open_;
  SeamBinding toggle_;
};

}  // namespace verdelle
