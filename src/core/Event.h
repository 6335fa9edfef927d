// An event without arguments: handlers run in subscription order and may
// unsubscribe themselves or others while it is being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdelle {

class Event;

// Ties a handler to its owner's lifetime: destroying or resetting the
// subscription removes the handler. Safe when the event is already gone.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& o) noexcept;
  Subscription& operator=(Subscription&& o) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset();
  bool Active() const;

 private:
  friend class Event;
  struct State;
  Subscription(std::weak_ptr<State> state, uint64_t id) : state_(std::move(state)), id_(id) {}
  std::weak_ptr<State> state_;
  uint64_t id_ = 0;
};

class Event {
 public:
  Event();
  // Destroying or clearing the event during a raise stops the handlers not yet run.
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void()> handler);
  // For handlers that live as long as the event itself; returns an id for Remove.
  uint64_t Add(std::function<void()> handler);
  void Remove(uint64_t id);
  // Handlers subscribed during a raise first run on the next raise.
  void Raise();
  size_t HandlerCount() const;
  // Drops every handler; existing subscriptions become inert.
  void Clear();

 private:
  std::shared_ptr<Subscription::State> state_;
};

}  // namespace verdelle
