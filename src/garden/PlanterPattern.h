// One planter pattern: a motif the scene paints over the planter colour.
#pragma once

#include <string>

namespace verdelle {

struct PlanterPattern {
  std::string name;  // motif the painter knows ("none", "stripes", "dots", …)
  std::string title;
};

}  // namespace verdelle
