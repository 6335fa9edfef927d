// Events without arguments: order, changes during a raise, and subscription lifetime.
#include "core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdelle {
namespace {

// Checks which handlers an event calls, and in what order, while handlers are added, removed or
// destroyed around and during a raise. Each noted handler appends its letter to a shared log, so
// the log's text is the call order. Subscriptions remove their handler when they are reset,
// replaced or destroyed, so tests keep them in locals for as long as the handler should live.
class EventTest : public ::testing::Test {
 protected:
  std::function<void()> Note(char c) {
    return [this, c] { log.push_back(c); };
  }
  Event event;
  std::string log;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
  auto a = event.Subscribe(Note('a'));
  // Add returns a bare id with no owner, so this handler stays until Remove or Clear.
  const uint64_t id = event.Add(Note('b'));
  auto c = event.Subscribe(Note('c'));
  event.Raise();
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(event.HandlerCount(), 3u);
  event.Remove(id);
  event.Raise();
  EXPECT_EQ(log, "abcac");
}

TEST_F(EventTest, AHandlerMayUnsubscribeItselfOrOthers) {
  Subscription a, b, c;
  a = event.Subscribe(Note('a'));
  b = event.Subscribe([&] {
    log.push_back('b');
    b.Reset();  // itself
    c.Reset();  // one still to come
    a.Reset();  // one already run
  });
  c = event.Subscribe(Note('c'));
  auto d = event.Subscribe(Note('d'));
  // b removes c before its turn, so c is skipped in the raise already under way; d still runs.
  event.Raise();
  EXPECT_EQ(log, "abd");
  EXPECT_EQ(event.HandlerCount(), 1u);
  event.Raise();
  EXPECT_EQ(log, "abdd");
}

TEST_F(EventTest, ARunningHandlerOutlivesItsOwnRemoval) {
  Subscription self;
  const std::string captured = "still here";
  std::string seen;
  self = event.Subscribe([&self, &seen, captured] {
    self.Reset();
    seen = captured;  // the handler object must not be gone yet
  });
  event.Raise();
  EXPECT_EQ(seen, "still here");
  EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST_F(EventTest, HandlersSubscribedDuringARaiseRunFromTheNextOne) {
  std::vector<Subscription> added;
  auto a = event.Subscribe([&] {
    log.push_back('a');
    // Each raise adds another handler, up to three. The second raise therefore runs a and the
    // first n, while the n added during it waits.
    if (added.size() < 3) added.push_back(event.Subscribe(Note('n')));
  });
  event.Raise();
  EXPECT_EQ(log, "a");
  event.Raise();
  EXPECT_EQ(log, "aan");
}

TEST_F(EventTest, SubscriptionsFollowTheirOwner) {
  {
    auto gone = event.Subscribe(Note('x'));
    EXPECT_TRUE(gone.Active());
  }
  EXPECT_EQ(event.HandlerCount(), 0u);
  Subscription moved;
  {
    auto s = event.Subscribe(Note('m'));
    // The move leaves s inactive, so its destructor at the end of the block does not remove the
    // handler.
    moved = std::move(s);
    EXPECT_FALSE(s.Active());
  }
  EXPECT_TRUE(moved.Active());
  // Assigning a new subscription drops the old one.
  moved = event.Subscribe(Note('r'));
  event.Raise();
  EXPECT_EQ(log, "r");
  EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST_F(EventTest, SubscriptionsSurviveTheirEvent) {
  Subscription s;
  {
    Event shortLived;
    s = shortLived.Subscribe(Note('s'));
  }
  // A subscription must notice that its event is gone, and resetting it afterwards must do
  // nothing.
  EXPECT_FALSE(s.Active());
  s.Reset();
  EXPECT_FALSE(s.Active());
}

TEST_F(EventTest, ClearDropsHandlersAndLeavesSubscriptionsInert) {
  auto a = event.Subscribe(Note('a'));
  event.Add(Note('b'));
  event.Clear();
  EXPECT_EQ(event.HandlerCount(), 0u);
  EXPECT_FALSE(a.Active());
  event.Raise();
  EXPECT_EQ(log, "");
  auto c = event.Subscribe(Note('c'));
  a.Reset();  // must not touch the new handlers
  event.Raise();
  EXPECT_EQ(log, "c");
}

TEST_F(EventTest, ClearDuringARaiseStopsTheRest) {
  auto a = event.Subscribe([&] {
    log.push_back('a');
    event.Clear();
  });
  auto b = event.Subscribe(Note('b'));
  event.Raise();
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(b.Active());
  event.Raise();
  EXPECT_EQ(log, "a");
}

TEST_F(EventTest, AHandlerMayDestroyTheEvent) {
  auto owned = std::make_unique<Event>();
  Subscription after;
  auto first = owned->Subscribe([&] {
    log.push_back('a');
    owned.reset();
  });
  after = owned->Subscribe(Note('b'));
  // The event is deleted while Raise is still on the stack, so Raise must not touch the event's
  // own members after the handler returns.
  owned->Raise();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(after.Active());
}

TEST_F(EventTest, NestedRaisesSeeTheSameHandlers) {
  int depth = 0;
  auto a = event.Subscribe([&] {
    log.push_back('a');
    // Only the first call raises again, which ends the recursion. The inner raise runs a and b in
    // full before the outer one reaches its own b, giving aabb.
    if (depth++ == 0) event.Raise();
  });
  auto b = event.Subscribe(Note('b'));
  event.Raise();
  EXPECT_EQ(log, "aabb");
}

}  // namespace
}  // namespace verdelle
