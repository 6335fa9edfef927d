// The icon of a video-reward button: which sprite it shows when enabled.
#pragma once

#include <string>

namespace verdelle {

struct RVIcon {
  std::string old_rv;  // sprite names
  std::string new_rv;

  // Set on the image and on the scene sprite, those present, when the icon is enabled.
  const std::string& SpriteOnEnable() const { return old_rv; }
};

}  // namespace verdelle
