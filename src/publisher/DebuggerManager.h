// The SDK bundle's debug-panel service; the test panel installs what its two
// operations do.
#pragma once

#include <functional>

namespace verdelle {

class DebuggerManager {
 public:
  void Init() { initialised = true; }
  void TogglePanel() {
    if (onToggle) onToggle();
  }
  void OpenProblemReport() {
    if (onProblemReport) onProblemReport();
  }

  bool initialised = false;
  std::function<void()> onToggle;
  std::function<void()> onProblemReport;
};

}  // namespace verdelle
