// Custom events for the publisher's statistics service.
#pragma once

#include <string>

namespace verdelle {

struct GameTJ {
  static void CustomEvent(const std::string& eventId, const std::string& label);
};

}  // namespace verdelle
