// The gardener's popup: what the gardener does while the player is away,
// its switch, and a title whose glow turns without end while it is open.
// Opened from the away-earnings popup, closing it offers those earnings again.
#pragma once

#include "core/Seam.h"
#include "events/scene/Popup.h"

class QPropertyAnimation;

namespace verdelle {

class ArtItem;
class Button;
class RichTextLabel;

class GardenerPopup final : public Popup {
  Q_OBJECT
 public:
  static constexpr int kTurnMs = 25000;  // one turn of the title's glow

  explicit GardenerPopup(QGraphicsItem* layer);
  ~GardenerPopup() override;
  static GardenerPopup* Instance() { return instance_; }

  RichTextLabel* title;
  ArtItem* titleEffect;
  RichTextLabel* message;
  ArtItem* switcher;
  RichTextLabel* switchLabel;
  Button* okButton;
  Button* closeButton;
  bool fromOfflineEarnings = false;

  // From the top bar's button.
  void ShowPopup();
  void ShowFromOfflineEarnings();
  void Hide() override;
  void HideImmediately() override;
  void ShowSwitch(bool on);
  bool turning() const;

 private:
  void Open();
  static inline GardenerPopup* instance_ = nullptr;
  QPropertyAnimation* turn_;
  int shownSwitch_ = -1;
  SeamBinding open_;
};

}  // namespace verdelle
