// A colour with float channels in [0, 1], as the palette and the rules use it.
#pragma once

#include <cstdint>

namespace verdelle {

struct ColorRgba {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const ColorRgba&) const = default;

  // From 0xAARRGGBB.
  static ColorRgba FromArgb(uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>((argb >> 24) & 0xFF) / 255.0f};
  }
};

}  // namespace verdelle
