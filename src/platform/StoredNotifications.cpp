// Pending reminders as one JSON document in the key-value store.
#include "platform/StoredNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Format.h"
#include "core/MyLog.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

using Json = nlohmann::ordered_json;

// The whole stored state. Each change reads it afresh, alters the copy and writes all of it back,
// so no state is cached between calls. The defaults are what an empty store yields, with ids
// starting at 1.
struct Document {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> pending;
  int nextId = 1;
};

// A missing field or one of another type reads as an empty string, so an entry is not lost for
// want of, say, an icon.
std::string Text(const Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A damaged document reads as what could be recovered; nothing is thrown.
Document Read(const KeyValueStore& store) {
  Document d;
  // With exceptions turned off, malformed text parses to a discarded value. That is not an object,
  // so the next line returns the defaults.
  const Json root = Json::parse(store.GetString(StoredNotifications::kStoreKey), nullptr, false);
  if (!root.is_object()) return d;
  if (auto it = root.find("nextId"); it != root.end() && it->is_number_integer()) {
    // Kept within 1 to 2^30, which fits an int and leaves room to count on: a stored 0 or -5 reads
    // as 1.
    d.nextId = std::max<int64_t>(1, std::min<int64_t>(it->get<int64_t>(), 1 << 30));
  }
  if (auto it = root.find("channels"); it != root.end() && it->is_array()) {
    for (const Json& c : *it) {
      if (!c.is_object()) continue;
      // The importance stays 3 when the document has no integer for it.
      NotificationChannel ch{Text(c, "id"), Text(c, "name"), Text(c, "description"), 3};
      if (auto imp = c.find("importance"); imp != c.end() && imp->is_number_integer()) ch.importance = imp->get<int>();
      d.channels.push_back(std::move(ch));
    }
  }
  if (auto it = root.find("pending"); it != root.end() && it->is_array()) {
    for (const Json& n : *it) {
      if (!n.is_object()) continue;
      auto id = n.find("id");
      auto fire = DateTime::ParseIso(Text(n, "fireTime"));
      // An id and a fire time have no usable default, so an entry lacking either is dropped. The
      // next Write then removes it from the store as well.
      if (id == n.end() || !id->is_number_integer() || !fire) continue;
      d.pending.push_back({id->get<int>(), Text(n, "channel"), Text(n, "title"), Text(n, "text"), *fire,
                           Text(n, "smallIcon"), Text(n, "largeIcon")});
    }
  }
  return d;
}

void Write(const Document& d) {
  Json root;
  root["nextId"] = d.nextId;
  // Made an array explicitly, because a default Json is null and an empty list would be written as
  // that instead of [].
  Json channels = Json::array();
  for (const auto& c : d.channels)
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  root["channels"] = std::move(channels);
  Json pending = Json::array();
  // clang-format off
  for (const auto& n : d.pending) {
    pending.push_back({{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"text", n.text},
                       {"fireTime", n.fireTime.ToIsoString()}, {"smallIcon", n.smallIcon},
                       {"largeIcon", n.largeIcon}});
  }
  // clang-format on
  root["pending"] = std::move(pending);
  KeyValueStore& store = Device::store();
  // The replace handler turns invalid UTF-8 in a title or text into a replacement character; the
  // default handler would throw here.
  store.SetString(StoredNotifications::kStoreKey, root.dump(-1, ' ', false, Json::error_handler_t::replace));
  // Committed at once: a game killed in the background must keep its reminders,
  // as the device would.
  store.Save();
}

}  // namespace

// Channels are keyed by id: a known id is overwritten in place and a new one goes to the end.
void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
  Document d = Read(Device::store());
  auto it = std::find_if(d.channels.begin(), d.channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != d.channels.end()) {
    // Registering an identical channel again costs no write or save.
    if (*it == channel) return;
    *it = channel;
  } else {
    d.channels.push_back(channel);
  }
  Write(d);
}

int StoredNotifications::Schedule(ScheduledNotification notification) {
  Document d = Read(Device::store());
  // Replaces whatever id the caller filled in. The raised counter is saved along with the
  // reminder: with nextId at 5, this one gets 5 and 6 is stored.
  notification.id = d.nextId++;
  MyLog::Log(Format("reminder {0} \"{1}\" scheduled for {2}", notification.id, notification.title,
                    notification.fireTime.ToIsoString()));
  d.pending.push_back(std::move(notification));
  Write(d);
  // Taken from the stored entry, as the parameter has been moved from.
  return d.pending.back().id;
}

void StoredNotifications::CancelAll() {
  Document d = Read(Device::store());
  if (d.pending.empty()) return;
  MyLog::Log(Format("{0} reminders cancelled", d.pending.size()));
  // Only the reminders go. Channels and nextId stay, so a later reminder does not reuse a
  // cancelled one's id.
  d.pending.clear();
  Write(d);
}

std::vector<ScheduledNotification> StoredNotifications::Pending() const { return PendingIn(Device::store()); }

std::vector<NotificationChannel> StoredNotifications::Channels() const { return Read(Device::store()).channels; }

std::vector<ScheduledNotification> StoredNotifications::PendingIn(const KeyValueStore& store) {
  auto pending = Read(store).pending;
  // Stable, so reminders due at the same time keep the order in which they are stored.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  return pending;
}

std::string StoredNotifications::Listing(const KeyValueStore& store) {
  const auto pending = PendingIn(store);
  if (pending.empty()) return "no pending reminders\n";
  std::string out;
  for (const auto& n : pending) {
    // Tabs separate the fields; both icons share the last one.
    out += Format("{0}\t{1}\t{2}\t{3}\t{4}\ticons {5}, {6}\n", n.id, n.fireTime.ToIsoString(), n.channel, n.title,
                  n.text, n.smallIcon, n.largeIcon);
  }
  return out;
}

}  // namespace verdelle
