// The SDK bundle's debug-panel service; the test panel binds what its two
// operations do.
#pragma once

#include "core/Seam.h"

namespace verdelle {

class DebuggerManager {
 public:
  void Init() { initialised = true; }
  void TogglePanel() { onToggle(); }
  void OpenProblemReport() { onProblemReport(); }

  bool initialised = false;
  Seam<void()> onToggle;
  Seam<void()> onProblemReport;
};

}  // namespace verdelle
