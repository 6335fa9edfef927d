// Writing, listing, reading and thinning out the copies in backups/.
#include "platform/SaveBackups.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/Format.h"
#include "core/MyLog.h"
#include "platform/Device.h"

namespace verdelle {
namespace fs = std::filesystem;
namespace {

// Keeps copies of a text as files whose names carry time, sequence, reason and suffix, so the
// folder itself is the only index. Make compares the text with the newest copy, then reuses or
// renames that file or writes a new one, and ends by pruning. List and Read both go through
// ParseId, which leaves foreign files and partial ones out. Prune applies the rule that Keep works
// out from the list alone.
constexpr const char* kSuffix = ".json";
constexpr const char* kTemporaryPrefix = ".partial-";
constexpr int kHourlyKept = 24;
constexpr int kSpecialDays = 30;

constexpr SaveBackups::Reason kReasons[] = {SaveBackups::Reason::Start, SaveBackups::Reason::Hourly,
                                            SaveBackups::Reason::Import, SaveBackups::Reason::Restore,
                                            SaveBackups::Reason::Repair};

bool Special(SaveBackups::Reason r) {
  return r == SaveBackups::Reason::Import || r == SaveBackups::Reason::Restore || r == SaveBackups::Reason::Repair;
}

std::string Stamp(DateTime utc, int sequence) {
  const CivilTime c = utc.Civil();
  char s[32];
  // Zero padding gives the fields fixed widths, so comparing ids as text also compares their times
  // and sequence numbers.
  std::snprintf(s, sizeof s, "%04d%02d%02d-%02d%02d%02d-%02d", c.year, c.month, c.day, c.hour, c.minute, c.second,
                sequence);
  return s;
}

// Writes the whole file and its data to the disk before the name appears.
bool WriteWhole(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    // One write may take only part of the text, so the loop goes on from what was accepted.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // The file is closed whether or not the sync worked, and both must succeed before the caller may
  // rename it.
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// Syncing the folder puts the rename itself on the disk, not just the file's contents. It is best
// effort: a failure here does not undo the copy.
void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SaveBackups::SaveBackups(const std::string& dataDir) {
  if (!dataDir.empty()) dir_ = dataDir + "/" + kFolderName;
}

const char* SaveBackups::ReasonName(Reason reason) {
  switch (reason) {
    case Reason::Start: return "start";
    case Reason::Hourly: return "hourly";
    case Reason::Import: return "import";
    case Reason::Restore: return "restore";
    case Reason::Repair: return "repair";
  }
  return "";
}

std::optional<SaveBackups::Copy> SaveBackups::ParseId(const std::string& id) {
  // yyyyMMdd-HHmmss-NN-reason
  int y, mo, d, h, mi, s, n;
  char reason[16] = {};
  // The width 15 leaves room in reason for the closing zero byte.
  if (id.size() > 40 ||
      std::sscanf(id.c_str(), "%4d%2d%2d-%2d%2d%2d-%2d-%15s", &y, &mo, &d, &h, &mi, &s, &n, reason) != 8)
    return std::nullopt;
  const auto when = DateTime::FromCivil(CivilTime{y, mo, d, h, mi, s, 0}, DateTimeKind::Utc);
  if (!when) return std::nullopt;
  for (Reason r : kReasons) {
    // Building the id again and comparing rejects spellings that sscanf lets through:
    // "20261224-204501-1-start" parses with sequence 1 but is stamped with "-01-", so it does not
    // match.
    if (ReasonName(r) == std::string(reason) && Stamp(*when, n) + "-" + reason == id) return Copy{id, *when, r, n};
  }
  return std::nullopt;
}

std::string SaveBackups::PathOf(const std::string& id) const { return dir_ + "/" + id + kSuffix; }

std::vector<SaveBackups::Copy> SaveBackups::List() const {
  std::vector<Copy> copies;
  std::error_code ec;
  if (!Enabled() || !fs::is_directory(dir_, ec)) return copies;
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(kSuffix) || !entry.is_regular_file(ec)) continue;
    if (auto copy = ParseId(name.substr(0, name.size() - std::string_view(kSuffix).size()))) copies.push_back(*copy);
  }
  // The id starts with the time and a sequence number, so it orders the copies.
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.id > b.id; });
  return copies;
}

std::optional<std::string> SaveBackups::Read(const std::string& id) const {
  // The id becomes part of a path, so it must have the exact form of a copy's name first.
  if (!Enabled() || !ParseId(id)) return std::nullopt;
  std::ifstream in(PathOf(id), std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

std::string SaveBackups::Make(const std::string& text, Reason reason) {
  if (!Enabled()) return {};
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const auto copies = List();
  if (!copies.empty() && Read(copies.front().id) == text) {
    const Copy& newest = copies.front();
    if (!Special(reason) || Special(newest.reason)) return newest.id;
    // The same text, now also the copy before an import, a restore or a repair.
    const std::string id = newest.id.substr(0, newest.id.rfind('-') + 1) + ReasonName(reason);
    fs::rename(PathOf(newest.id), PathOf(id), ec);
    if (!ec) return id;
  }
  // Later than every copy there is, even when the clock was set back.
  DateTime when = Device::clock().UtcNow();
  int sequence = 1;
  if (!copies.empty() &&
      copies.front().when >= DateTime(when.Ticks() - when.Ticks() % TimeSpan::TicksPerSecond, DateTimeKind::Utc)) {
    when = copies.front().when;
    sequence = copies.front().sequence + 1;
  }
  // The sequence has two digits in the id; "100" would sort below "99" and break the newest-first
  // order.
  if (sequence > 99) {
    MyLog::LogWarning("more than 99 backups in one second; the copy is not made");
    return {};
  }
  const std::string id = Stamp(when, sequence) + "-" + ReasonName(reason);
  const std::string partial = dir_ + "/" + kTemporaryPrefix + id + kSuffix;
  // The comma makes the rename's error code the result of the second test, so a failed write and a
  // failed rename share one cleanup.
  if (!WriteWhole(partial, text) || (fs::rename(partial, PathOf(id), ec), ec)) {
    MyLog::LogError(Format("cannot write the backup {0} in {1}", id, dir_));
    fs::remove(partial, ec);
    return {};
  }
  SyncFolder(dir_);
  // Old copies go only after the new one has its final name.
  Prune();
  return id;
}

// The three rules are independent and one is enough to keep a copy. Take a repair copy at 18:00,
// an hourly one at 17:00 and a start one at 09:00 on the same recent day: the first stays for its
// age, the second takes the day, and the third is dropped. The input must be newest first, or the
// wrong copies use up the hourly count and the days.
std::vector<bool> SaveBackups::Keep(const std::vector<Copy>& newestFirst, DateTime now) {
  std::vector<bool> keep(newestFirst.size(), false);
  int hourly = 0;
  std::set<int64_t> days;
  for (size_t i = 0; i < newestFirst.size(); ++i) {
    const Copy& c = newestFirst[i];
    if (c.reason == Reason::Hourly && hourly < kHourlyKept) {
      ++hourly;
      keep[i] = true;
    }
    if (Special(c.reason) && now - c.when <= TimeSpan::FromDays(kSpecialDays)) keep[i] = true;
    // The newest copy of each local day. A copy before a repair holds what a
    // load could not read cleanly (and is kept for 30 days anyway), so it does
    // not take the place of a day's garden.
    if (c.reason != Reason::Repair && days.insert(c.when.ToLocalTime().Date().Ticks()).second) keep[i] = true;
  }
  return keep;
}

void SaveBackups::Prune() const {
  const auto copies = List();
  const auto keep = Keep(copies, Device::clock().UtcNow());
  std::error_code ec;
  for (size_t i = 0; i < copies.size(); ++i) {
    // keep runs parallel to copies, so both must come from the same listing.
    if (!keep[i]) fs::remove(PathOf(copies[i].id), ec);
  }
  // Left by a copy that was killed while it was written.
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    // Make prunes after its own rename, so its new copy no longer carries this prefix.
    if (entry.path().filename().string().starts_with(kTemporaryPrefix)) fs::remove(entry.path(), ec);
  }
}

}  // namespace verdelle
