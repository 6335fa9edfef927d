// Local notifications on the desktop: reminders are kept in the key-value
// store (so the save tool can list them) and cancelled; nothing fires.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/LocalNotifications.h"

namespace verdelle {

class StoredNotifications final : public LocalNotifications {
 public:
  static constexpr const char* kStoreKey = "local-notifications";

  // Works on whatever store Device has at the time of each call.
  StoredNotifications() = default;

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(ScheduledNotification notification) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Pending() const override;
  void SetReceivedHandler(std::function<void(int id)> handler) override { received_ = std::move(handler); }

  std::vector<NotificationChannel> Channels() const;
  // What a store holds, for tools that open a store of their own.
  static std::vector<ScheduledNotification> PendingIn(const KeyValueStore& store);
  // One line per pending reminder, earliest first; "no pending reminders" when none.
  static std::string Listing(const KeyValueStore& store);

 private:
  std::function<void(int)> received_;
};

}  // namespace verdelle
