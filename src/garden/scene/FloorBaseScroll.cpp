// Scrolling the column: drag with inertia, wheel, touchpad and keys, the
// bounds each panel allows, and the scroll operations other screens call.
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "core/RoundHalfEven.h"
#include "economy/TopBarSeams.h"
#include "events/scene/Popup.h"
#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorLock.h"
#include "garden/scene/PointerTracker.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"
#include "menus/MapSeams.h"
#include "menus/PanelSeams.h"

namespace verdelle {
namespace {

constexpr float kListOpenLimit = 6.4f;
constexpr float kCustomizationOpenLimit = 3.55f;
constexpr float kScrollSpeed = 10.0f;  // units per second of the scroll operations
constexpr float kEaseRate = 14.0f;     // per second: how fast a wheel's notch or a key is eased through

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Critically damped approach of `current` to `target` with a velocity that
// persists between frames; it never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float to = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = to + (change + temp) * decay;
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

bool ListOpen() { return PanelSeams::isActive(); }
bool CustomizationActive() { return CustomizationSeams::isActive(); }
bool CustomizationOpen() { return CustomizationSeams::isOpen(); }
bool PanelAnimating() { return PanelSeams::animating(); }

}  // namespace

float FloorBase::position() const { return static_cast<float>(WorldSpace::Y(mover)); }

void FloorBase::SetPosition(float y) { WorldSpace::SetY(mover, y); }

float FloorBase::TopBound() const {
  const GameData_World* world = column_.world();
  const int f = world ? world->floors : 3;
  return std::min(0.0f, -offsetY * static_cast<float>(f - 3));
}

float FloorBase::UpperLimit() const {
  if (ListOpen()) return kListOpenLimit;
  if (CustomizationOpen()) return kCustomizationOpenLimit;
  return 0.0f;
}

bool FloorBase::IsOnTop(float y) { return instance_ && y <= instance_->TopBound(); }
bool FloorBase::IsOnBottom(float y) { return instance_ && y >= (CustomizationOpen() ? kCustomizationOpenLimit : 0.0f); }
bool FloorBase::IsOnTop() { return instance_ && IsOnTop(instance_->position()); }
bool FloorBase::IsOnBottom() { return instance_ && IsOnBottom(instance_->position()); }

void FloorBase::MoveFloorBy(float value, bool snapping) {
  float target = position() - value;
  if (snapping) {
    target = static_cast<float>(RoundHalfEven(target * 0.4) / 0.4);
    if (CustomizationOpen()) target += 1.05f;
  }
  target = std::clamp(target, TopBound(), CustomizationOpen() ? kCustomizationOpenLimit : 0.0f);
  TopBarSeams::setArrows(IsOnTop(target), IsOnBottom(target));
  const double seconds = std::fabs(target - position()) / kScrollSpeed;
  auto* move = Tween::To(mover, "y", -target, seconds);
  Tween::OnFinished(move, this, [] { TopBarSeams::setArrows(IsOnTop(), IsOnBottom()); });
  moverTween_.Start(move);
}

void FloorBase::MoveFloorTo(QPointF worldPosition, float offset) {
  // The point 2.4 below the target, in the column's own space, comes to `offset`.
  const float local = static_cast<float>(worldPosition.y() - 2.4 - WorldSpace::WorldOf(mover).y());
  // Kept inside the bounds, which would otherwise pull the column back at once.
  const float target = std::clamp(offset - local, TopBound(), std::max(TopBound(), UpperLimit()));
  auto* move = Tween::To(mover, "y", -target, 0.25);
  Tween::OnFinished(move, this, [] { TopBarSeams::setArrows(IsOnTop(), IsOnBottom()); });
  moverTween_.Start(move);
}

void FloorBase::OnUpdate() {
  const float dt = Main::Clock().deltaTime;
  if (dt > 0) smoothDt_ += (dt - smoothDt_) * 0.2f;
  UpdateFloorLockVisibility();
  // The floor for sale re-prices whenever its discount comes or goes, also
  // when the decoration is stored rather than added.
  const int sale = column_.ForSaleIndex();
  if (sale >= 0 && sale < static_cast<int>(floors.size())) {
    Floor* floor = floors[static_cast<size_t>(sale)];
    if (floor->floorLock->price != column_.ForSalePrice()) floor->UpdatePrice();
  }
  // The map covers the column: a drag on it does not scroll the garden beneath.
  const bool blocked =
      ListOpen() || Popup::isActive || CustomizationActive() || PanelAnimating() || MapSeams::isShowing();
  if (blocked) pendingScroll_ = 0;
  if (pointer_) {
    if (!blocked) {
      ReadPointer(Main::time(), smoothDt_);
      ReadWheel(smoothDt_);
    } else if (PanelAnimating() && pointer_->held()) {
      speed = 10;
      deltaY = 0;
      currentSpeed = 0;
      previousPosY = pointer_->y();
    }
  }
  UpdatePosition(smoothDt_);
  CheckBounds(smoothDt_);
  PlantUpgradeOffer::CheckPlantUpgrade(column_);
  if (pointer_) pointer_->EndFrame();
}

void FloorBase::ReadPointer(float now, float dt) {
  const PointerTracker& p = *pointer_;
  if (p.pressed()) {
    shouldMove = false;
    previousPosY = p.y();
    currentSpeed = 0;
    deltaY = 0;
    doubleTouch = now - doubleTouchTime < 0.5f;
  }
  if (!p.held()) return;
  if (std::fabs(p.y() - previousPosY) > 0.25f) shouldMove = true;
  if (p.touches() >= 2) doubleTouchTime = now;
  if (shouldMove && !doubleTouch) {
    deltaY = Lerp(deltaY, p.y() - previousPosY, dt * 10.0f);
    previousPosY = p.y();
    speed = 10;
  }
}

void FloorBase::ScrollBy(float units) { pendingScroll_ += units; }

void FloorBase::ReadWheel(float dt) {
  const PointerTracker& p = *pointer_;
  const auto units = [](double canvas) { return static_cast<float>(canvas / WorldSpace::kCanvasPerUnit); };
  pendingScroll_ += units(p.wheel());
  float move = units(p.wheelPrecise());
  if (pendingScroll_ != 0.0f) {
    // A notch is eased through over a few frames; what is left is small enough to take at once.
    const float step =
        std::fabs(pendingScroll_) < 0.01f ? pendingScroll_ : pendingScroll_ * std::min(1.0f, dt * kEaseRate);
    pendingScroll_ -= step;
    move += step;
  }
  if (move == 0.0f || p.held()) return;
  // The wheel takes over from a flick and from a glide to a plant.
  speed = 0;
  currentSpeed = 0;
  deltaY = 0;
  moverTween_.Kill();
  const float to = std::clamp(position() - move, TopBound(), 0.0f);
  if (to != position() - move) pendingScroll_ = 0;  // at the end of the column the rest is dropped
  SetPosition(to);
  TopBarSeams::setArrows(IsOnTop(), IsOnBottom());
}

bool FloorBase::OnKey(const QKeyEvent& e) {
  const bool blocked = ListOpen() || Popup::isActive || CustomizationActive() || PanelAnimating();
  if (blocked || e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const float page = offsetY * 3;  // three floors, about what the screen shows
  switch (e.key()) {
    case Qt::Key_Up: ScrollBy(offsetY); return true;
    case Qt::Key_Down: ScrollBy(-offsetY); return true;
    case Qt::Key_PageUp: ScrollBy(page); return true;
    case Qt::Key_PageDown: ScrollBy(-page); return true;
    case Qt::Key_Home: pendingScroll_ = position(); return true;  // the ground floor
    case Qt::Key_End: pendingScroll_ = position() - TopBound(); return true;
    default: return false;
  }
}

void FloorBase::UpdatePosition(float dt) {
  speed = SmoothDamp(speed, 0.0f, currentSpeed, 1.0f, 10.0f, dt);
  if (speed != 0.0f) SetPosition(position() + std::clamp(deltaY * 0.05f, -20.0f, 20.0f) * speed * dt);
}

void FloorBase::CheckBounds(float dt) {
  const float y = position();
  const auto pull = [&](float to) {
    deltaY = 0;
    currentSpeed = 0;
    SetPosition(Lerp(y, to, dt * 10.0f));
  };
  if (ListOpen()) {
    if (y > kListOpenLimit) pull(kListOpenLimit);
  } else if (CustomizationOpen()) {
    if (y > kCustomizationOpenLimit) pull(kCustomizationOpenLimit);
  } else if (CustomizationActive()) {
    if (y > 0) pull(0);
  } else if (y > 0) {
    if (PanelAnimating()) {
      pull(0);
    } else {
      SetPosition(0);
    }
  }
  if (position() < TopBound()) {
    SetPosition(TopBound());
    deltaY = 0;
    currentSpeed = 0;
  }
}

}  // namespace verdelle
