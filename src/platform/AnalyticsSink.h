// Where analytics events end up: a name and, optionally, named parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace verdelle {

using EventValue = std::variant<int32_t, std::string>;
// In the order the event names them; an absent map is not the same as an empty one.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  // Fire and forget: nothing in the game depends on delivery.
  virtual void TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) = 0;
};

// The sink in place until the app installs one: it drops everything.
class DiscardingAnalyticsSink final : public AnalyticsSink {
 public:
  void TrackEvent(const std::string&, const std::optional<EventParameters>&) override {}
};

}  // namespace verdelle
