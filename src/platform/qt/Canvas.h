// The interface canvas: 1080 x 1920 reference units, scaled to the window and
// letterboxed. The scene's own coordinates are canvas units.
#pragma once

#include <QRectF>

namespace verdelle::Canvas {

inline constexpr double kWidth = 1080;
inline constexpr double kHeight = 1920;
inline QRectF Rect() { return {0, 0, kWidth, kHeight}; }
inline QPointF Centre() { return {kWidth / 2, kHeight / 2}; }

}  // namespace verdelle::Canvas
