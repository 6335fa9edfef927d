// The top bar's customisation icon: its look by the configuration, shrunk
// away below the unlock level and while the map shows, and the shelves tab's
// badge asked for before the icon existed.
#pragma once

#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "platform/qt/Button.h"
#include "platform/qt/Tween.h"

namespace verdelle {

class CustomizationButton final : public Button {
  Q_OBJECT
 public:
  // Made inside the top bar's holder, which places it.
  CustomizationButton(QGraphicsItem* holder, ArtRef iconOld, ArtRef iconNew);
  ~CustomizationButton() override;
  static CustomizationButton* Instance() { return instance_; }

  ArtRef iconOld, iconNew;
  bool shouldHideOnClick = false;
  // A badge was asked for while no button existed; the next one shows it.
  static inline bool waitForInstance = false;

  void Activate();
  void UpdateIcon();
  static void ShowBadge(bool shouldHideOnClick);
  static void HideBadge();

 private:
  void ChangeIcon();
  void Start();
  static inline CustomizationButton* instance_ = nullptr;
  Subscription configChanged_;
  Tween::DelaySlot start_;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
