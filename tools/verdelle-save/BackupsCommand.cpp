// backups and restore: the copies in backups/, and putting one back.
#include <ostream>

#include "SaveTool.h"
#include "core/Format.h"
#include "core/SaveDocument.h"
#include "core/StringExtension.h"

namespace verdelle {
namespace {

// One line about what a copy holds, or why it cannot be read.
std::string Summary(const std::string& text) {
  // RefusalOf has to pass first, since the lines below use the document without checking that it
  // parsed. With force off, a copy that parses but lacks root members or holds damaged values is
  // listed as unreadable too.
  if (const std::string why = RefusalOf(text, false); !why.empty()) return "unreadable: it " + why;
  const auto d = SaveDocument::Read(text).data;
  size_t plants = 0;
  // Counts the entries of the map, null ones included, while the loop below skips null worlds and
  // null plant lists. A copy without a worlds map shows 0 for both numbers.
  size_t worlds = d->worlds ? d->worlds->size() : 0;
  if (d->worlds) {
    for (const auto& [number, world] : *d->worlds) {
      if (!world || !world->plants) continue;
      for (const auto& [kind, list] : *world->plants) plants += list ? list->size() : 0;
    }
  }
  // Only the island under key 0 is looked at. The lookup can find no entry or an entry that is
  // null, so both are tested before the oxygen is read; either way the line shows oxygen as 0.
  const auto* island = d->islands ? d->islands->get(0) : nullptr;
  const double oxygen = island && *island ? (*island)->bubbles : 0.0;
  return Format("level {0}, oxygen {1}, worlds {2}, plants {3}", d->level, StringExtension::ToCurrency(oxygen),
                static_cast<int64_t>(worlds), static_cast<int64_t>(plants));
}

std::string LocalTime(DateTime utc) {
  const CivilTime t = utc.ToLocalTime().Civil();
  return Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

int RunBackups(ToolContext& c, const std::vector<std::string>& args) {
  if (!args.empty()) {
    c.err << "verdelle-save: backups takes no arguments\n";
    return kExitUsage;
  }
  const SaveBackups backups(c.dataDir);
  const auto copies = backups.List();
  // Having no copies is a normal answer and not a failure.
  if (copies.empty()) {
    c.out << "no copies in " << backups.Folder() << "\n";
    return kExitOk;
  }
  for (const auto& copy : copies) {
    // A copy that cannot be read still gets its row, so one bad file does not hide the others.
    const auto text = backups.Read(copy.id);
    c.out << copy.id << "\t" << LocalTime(copy.when) << "\t" << SaveBackups::ReasonName(copy.reason) << "\t"
          << (text ? Summary(*text) : std::string("unreadable: the file cannot be read")) << "\n";
  }
  return kExitOk;
}

int RunRestore(ToolContext& c, const std::vector<std::string>& args) {
  if (args.size() != 1) {
    c.err << "verdelle-save: restore takes one ID from 'backups', or --latest\n";
    return kExitUsage;
  }
  const SaveBackups backups(c.dataDir);
  std::string id = args[0], text;
  if (id == "--latest") {
    // From here an empty id means that no copy has passed yet, which the check after the loop
    // relies on.
    id.clear();
    for (const auto& copy : backups.List()) {
      const auto t = backups.Read(copy.id);
      // The first copy that passes wins, so the order of List decides what "latest" means. A newer
      // copy that is refused is passed over without a message.
      if (t && RefusalOf(*t, false).empty()) {
        id = copy.id;
        text = *t;
        break;
      }
    }
    if (id.empty()) {
      c.err << "verdelle-save: no copy in " << backups.Folder() << " reads cleanly. Nothing was changed.\n";
      return kExitFailed;
    }
  } else if (const auto t = backups.Read(id)) {
    text = *t;
  } else {
    c.err << "verdelle-save: there is no copy " << id << " in " << backups.Folder() << ". Nothing was changed.\n";
    return kExitFailed;
  }
  // This matters for an ID given by hand; a copy found by --latest has already passed the same
  // test. Restore has no --force, so a refusal here is final.
  if (const std::string why = RefusalOf(text, false); !why.empty()) {
    c.err << "verdelle-save: the copy " << id << " " << why << ". Nothing was changed.\n";
    return kExitFailed;
  }
  // The text is already in memory, and the current game is itself kept as a copy before it is
  // overwritten.
  const int code = ReplaceSavedGame(c, text, SaveBackups::Reason::Restore);
  if (code == kExitOk) c.out << "restored the copy " << id << "\n";
  return code;
}

}  // namespace verdelle
