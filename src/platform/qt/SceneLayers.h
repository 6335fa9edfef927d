// The drawing order of the scene: what the game calls sorting order becomes
// the z-value of an item inside its layer; layers stack in this order.
#pragma once

namespace verdelle::ZOrder {

inline constexpr double Backdrop = -100;  // backgrounds behind the world
inline constexpr double World = 0;        // floors, plants, decorations, the bird
inline constexpr double Interface = 100;  // bars, panels, buttons
inline constexpr double Popups = 200;     // the shared shadow and the popups
inline constexpr double Overlay = 300;    // guide, videos, flying currency

// Inside the popup layer.
inline constexpr double PopupShadow = 0;
inline constexpr double PopupWindow = 1;
// Inside the overlay layer: the daily gift covers the guide.
inline constexpr double GiftScreen = 50;
// Inside the overlay layer, under the gift: the guide and its input blocker.
inline constexpr double Guide = 40;

}  // namespace verdelle::ZOrder
