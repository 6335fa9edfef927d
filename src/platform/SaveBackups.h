// Rolling copies of the save document in "<data folder>/backups": one plain
// file per copy, written whole under a temporary name and then renamed, so a
// copy is either all there or not there at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"

namespace verdelle {

class SaveBackups {
 public:
  static constexpr const char* kFolderName = "backups";

  // Why a copy was made; the names appear in file names and listings.
  enum class Reason { Start, Hourly, Import, Restore, Repair };

  struct Copy {
    std::string id;  // the file name without ".json", e.g. "20261224-204501-01-start"
    DateTime when;   // UTC
    Reason reason = Reason::Start;
    int sequence = 1;  // orders copies made in the same second
  };

  // An empty data folder keeps no copies (tests without files).
  explicit SaveBackups(const std::string& dataDir);
  bool Enabled() const { return !dir_.empty(); }
  const std::string& Folder() const { return dir_; }

  // Writes `text` as a new copy at the device clock's time, then applies the
  // retention rule. A text equal to the newest copy's is not written again; a
  // copy made before an import, a restore or a repair takes over the newest
  // copy's file instead, so it is kept as long as such copies are. Returns the
  // copy's id, or empty when nothing could be written (logged).
  std::string Make(const std::string& text, Reason reason);
  // Every copy, newest first.
  std::vector<Copy> List() const;
  std::optional<std::string> Read(const std::string& id) const;
  // Deletes what the retention rule does not keep.
  void Prune() const;

  // The retention rule at `now`, for copies listed newest first: the newest 24
  // hourly copies; copies made before an import, a restore or a repair for 30
  // days; and the newest copy of every local day other than a repair copy (so
  // the last 14 days keep one a day, and no day ever loses its only garden).
  static std::vector<bool> Keep(const std::vector<Copy>& newestFirst, DateTime now);

  static const char* ReasonName(Reason reason);
  static std::optional<Copy> ParseId(const std::string& id);

 private:
  std::string PathOf(const std::string& id) const;
  std::string dir_;
};

}  // namespace verdelle
