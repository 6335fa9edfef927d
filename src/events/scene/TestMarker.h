// The "TEST" mark in a corner of the main screen while test mode is on.
#pragma once

#include "core/Event.h"
#include "platform/qt/RichTextLabel.h"

namespace verdelle {

class TestMarker final : public RichTextLabel {
  Q_OBJECT
 public:
  explicit TestMarker(QGraphicsItem* interfaceLayer);

 private:
  // Test mode is known only once the publisher start-up has read the channel,
  // so the mark follows it frame by frame (a comparison, nothing more).
  void Follow();
  Subscription update_;
};

}  // namespace verdelle
