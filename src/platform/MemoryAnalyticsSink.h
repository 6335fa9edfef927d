// An analytics sink that keeps the events in memory, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/AnalyticsSink.h"

namespace verdelle {

// Records events in call order with their parameters, so a test can compare whole entries or only
// the names. The optional is stored as it came, which keeps "no parameters" distinct from an empty
// set.
class MemoryAnalyticsSink final : public AnalyticsSink {
 public:
  struct Entry {
    std::string name;
    std::optional<EventParameters> parameters;
    bool operator==(const Entry&) const = default;
  };

  void TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) override {
    events.push_back({name, parameters});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
  void Clear() { events.clear(); }

  std::vector<Entry> events;
};

}  // namespace verdelle
