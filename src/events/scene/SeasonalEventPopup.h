// The popup of one seasonal event (Valentine's Day, Christmas, Halloween):
// offers the event's plant once per installation after a level-up; taking
// it gives a seed to place and a thank-you panel in the same popup.
#pragma once

#include <array>
#include <vector>

#include "core/Seam.h"
#include "events/SeasonalEvent.h"
#include "events/scene/Popup.h"

namespace verdelle {

class Button;
class LayerItem;
class PlantInfo;
class RichTextLabel;

class SeasonalEventPopup final : public Popup {
  Q_OBJECT
 public:
  SeasonalEventPopup(QGraphicsItem* layer, SeasonalEvent::Kind kind);
  ~SeasonalEventPopup() override;
  // The event's popup; null when the scene holds none.
  static SeasonalEventPopup* Instance(SeasonalEvent::Kind kind);

  const SeasonalEvent::Kind kind;
  const PlantInfo* info;
  LayerItem* offer;        // the window's contents while the plant is on offer
  LayerItem* popupThanks;  // shown in its place once the plant is given
  Button* acceptButton;

  static bool appeared(SeasonalEvent::Kind kind) { return SeasonalEvent::appeared(kind); }

  void Show() override;
  // Opens the offer without recording that it appeared (a picture of it).
  void Preview();
  void Watch();
  void Success();
  void Thanks();

 protected:
  void OnBack() override;

 private:
  static inline std::array<SeasonalEventPopup*, 3> instances_{};
  bool granted_ = false;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
