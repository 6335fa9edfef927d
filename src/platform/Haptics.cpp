// The desktop haptics layer.
#include "platform/Haptics.h"

#include "core/MyLog.h"

namespace verdelle {

// Turns a pattern's number into a word for the log; a number outside 0 to 3 becomes "unknown"
// instead of indexing past the table.
void LoggingHaptics::Play(HapticPattern pattern) {
  static constexpr const char* kNames[] = {"light impact", "medium impact", "heavy impact", "failure"};
  const int i = static_cast<int>(pattern);
  MyLog::Log(Format("haptic: {0}", i >= 0 && i < 4 ? kNames[i] : "unknown"));
}

}  // namespace verdelle
