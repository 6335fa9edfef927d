// notifications: the reminders the game has scheduled and not yet cancelled.
#include <ostream>

#include "SaveTool.h"
#include "platform/StoredNotifications.h"

namespace verdelle {

int RunNotifications(ToolContext& c, const std::vector<std::string>& args) {
  if (!args.empty()) {
    c.err << "verdelle-save: notifications takes no arguments, not " << args.front() << "\n";
    return kExitUsage;
  }
  auto store = c.OpenStore(false);
  if (!store) return kExitFailed;
  c.out << StoredNotifications::Listing(*store) << std::flush;
  return kExitOk;
}

}  // namespace verdelle
