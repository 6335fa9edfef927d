// Subscription bookkeeping of Event; raising never allocates.
#include "core/Event.h"

#include <algorithm>

namespace verdelle {

struct Subscription::State {
  struct Slot {
    uint64_t id;
    // Boxed so that a subscription added during a raise, which may grow the
    // vector, never moves the handler that is running.
    std::unique_ptr<std::function<void()>> fn;
  };
  std::vector<Slot> slots;
  uint64_t nextId = 1;
  int raising = 0;
  bool dirty = false;

  void Remove(uint64_t id) {
    for (auto& s : slots) {
      if (s.id == id) {
        s.id = 0;
        dirty = true;  // a running handler is destroyed only after the outermost raise
      }
    }
    if (raising == 0) Compact();
  }
  // Handlers not yet reached by a running raise are skipped as well.
  void RemoveAll() {
    for (auto& s : slots) s.id = 0;
    dirty = true;
    if (raising == 0) Compact();
  }
  void Compact() {
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.id == 0; }), slots.end());
    dirty = false;
  }
};

Subscription::Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) { o.id_ = 0; }

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    Reset();
    state_ = std::move(o.state_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void Subscription::Reset() {
  if (auto s = state_.lock(); s && id_ != 0) s->Remove(id_);
  state_.reset();
  id_ = 0;
}

bool Subscription::Active() const {
  auto s = state_.lock();
  if (!s || id_ == 0) return false;
  return std::any_of(s->slots.begin(), s->slots.end(), [&](const auto& slot) { return slot.id == id_; });
}

Event::Event() : state_(std::make_shared<Subscription::State>()) {}

Event::~Event() { state_->RemoveAll(); }

Subscription Event::Subscribe(std::function<void()> handler) { return Subscription(state_, Add(std::move(handler))); }

uint64_t Event::Add(std::function<void()> handler) {
  const uint64_t id = state_->nextId++;
  state_->slots.push_back({id, std::make_unique<std::function<void()>>(std::move(handler))});
  return id;
}

void Event::Remove(uint64_t id) { state_->Remove(id); }

void Event::Raise() {
  // Keep the state alive even if a handler destroys the owner of this event.
  auto keep = state_;
  auto& st = *keep;
  const size_t count = st.slots.size();
  ++st.raising;
  for (size_t i = 0; i < count && i < st.slots.size(); ++i) {
    if (st.slots[i].id == 0 || !*st.slots[i].fn) continue;
    (*st.slots[i].fn)();
  }
  if (--st.raising == 0 && st.dirty) st.Compact();
}

void Event::Clear() {
  state_->RemoveAll();
  state_ = std::make_shared<Subscription::State>();
}

size_t Event::HandlerCount() const {
  return static_cast<size_t>(
      std::count_if(state_->slots.begin(), state_->slots.end(), [](const auto& s) { return s.id != 0; }));
}

}  // namespace verdelle
