// The bird of the flying bonus: a container in the floors' moving frame that
// carries its look (flying or perched) and bobs it up and down while it flies.
// A tap hands it to the scheduler.
#pragma once

#include <QPointer>
#include <array>
#include <functional>

#include "core/Event.h"

#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {

class Button;

class FlyingBird final : public LayerItem {
  Q_OBJECT
  Q_PROPERTY(QPointF worldPos READ worldPos WRITE SetWorldPos)
 public:
  static constexpr double kSize = 1.3;  // world units
  static constexpr double kBob = 0.1;
  static constexpr double kBobLeg = 0.25;
  static constexpr int kBobLegs = 40;  // twenty times up and back

  // `tappable` is false for the bird that only flies off.
  FlyingBird(QGraphicsItem* mover, bool tappable);
  ~FlyingBird() override;

  Button* look;
  // The trail of glints it leaves while flying; they live in the mover's
  // frame, so they scroll with the garden and stay where they were left.
  std::array<QPointer<ArtItem>, 6> particles{};
  std::function<void()> onTap;

  // Position in the mover's frame, y up.
  QPointF worldPos() const;
  void SetWorldPos(QPointF p);

  void LandedOnShelf();
  void FlyAway();
  // Moves by `by` (world units, y up) over `seconds`, bobbing; `done` runs at the end.
  void Fly(QPointF by, double seconds, QEasingCurve ease, std::function<void()> done);
  // Stops the flight where it should end (the move is completed).
  void CompleteFlight();
  void Shrink();
  bool landed() const { return landed_; }

 private:
  void Trail();
  Tween::Slot flight_;
  Tween::Slot bob_;
  Subscription trail_;
  float nextGlint_ = 0;
  size_t glint_ = 0;
  bool landed_ = false;
};

}  // namespace verdelle
