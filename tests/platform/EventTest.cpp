/*
 * Checks that handlers live exactly as long as their subscriptions, and that the handler list may
 * change while an event is being raised.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

TEST(Event, SubscriptionUndoesItselfAndMayOutliveTheEvent) {
  platform::Subscription keep;
  int calls = 0;
  {
    platform::Event<int> e;
    {
      auto s = e.Subscribe([&](int) { ++calls; });
      e.Raise(1);
    }
    e.Raise(2);
    EXPECT_EQ(calls, 1);
    keep = e.Subscribe([&](int) { ++calls; });
    EXPECT_TRUE(keep.Active());
  }
  // The subscription notices that its event has been destroyed and turns inactive by itself.
  EXPECT_FALSE(keep.Active());
  keep.Reset();  // the event is gone: nothing to do, nothing to crash
}

// Removal counts at once, while addition waits: the first Raise calls neither second nor added,
// and the next one calls first and added. Two handlers remain.
TEST(Event, ChangesDuringARaise) {
  platform::Event<> e;
  std::vector<std::string> log;
  platform::Subscription second, added;
  auto first = e.Subscribe([&] {
    log.push_back("first");
    second.Reset();  // removed during the raise: not called any more
    if (!added.Active()) added = e.Subscribe([&] { log.push_back("added"); });
  });
  second = e.Subscribe([&] { log.push_back("second"); });
  e.Raise();
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
  EXPECT_EQ(e.HandlerCount(), 2u);
}

TEST(Event, HandlerMayUnsubscribeItselfAndManyAdditionsStaySafe) {
  platform::Event<int> e;
  std::vector<platform::Subscription> subs;
  int calls = 0;
  std::optional<platform::Subscription> self;
  self = e.Subscribe([&](int) {
    ++calls;
    self->Reset();
    // So many additions during a raise make the handler list likely to grow while one of its
    // handlers is running. The new ones wait for the next Raise: 1 + 100 = 101 calls.
    for (int i = 0; i < 100; ++i) subs.push_back(e.Subscribe([&](int) { ++calls; }));
  });
  e.Raise(0);
  EXPECT_EQ(calls, 1);
  e.Raise(0);
  EXPECT_EQ(calls, 101);
}

TEST(SubscriptionSet, ClearUndoesAll) {
  platform::Event<> e;
  int calls = 0;
  platform::SubscriptionSet set;
  set += e.Subscribe([&] { ++calls; });
  set += e.Subscribe([&] { ++calls; });
  e.Raise();
  // Ends both subscriptions, so the second Raise adds nothing to the 2 calls.
  set.Clear();
  e.Raise();
  EXPECT_EQ(calls, 2);
}

}  // namespace
