/*
 * Subscribes handlers to observable values and lists, drives their write methods, and compares
 * what the handlers received with what the container then holds. The value tests mostly attach a
 * Recorder, which keeps the raised values in order; where order or timing matters, lambdas append
 * text to a local vector instead. The list tests do the same with one event for each kind of
 * change, and the last test covers a container that announces both the added item and the whole
 * list. Subscriptions are kept in locals for as long as the test needs them.
 */
#include "foundation/containers/Observable.h"

#include <gtest/gtest.h>

#include "foundation/containers/RecordProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The handler captures this, so a Recorder must stay where it was constructed while it is
// subscribed. seen is declared before sub, so the vector exists before the handler can run and is
// destroyed after the subscription.
template <typename T>
struct Recorder {
  std::vector<T> seen;
  platform::Subscription sub;
  explicit Recorder(StateProperty<T>& p) : sub(p.OnChanged.Subscribe([this](const T& v) { seen.push_back(v); })) {}
};

TEST(StateProperty, SetRaisesOnlyOnChangeAndToggleAlwaysRaises) {
  StateProperty<bool> p;
  Recorder<bool> r(p);
  // A default bool property already holds false, so this write is no change. Toggle below writes
  // the opposite of the held value, which makes it a change each time: true becomes false.
  p.Set(false);
  EXPECT_TRUE(r.seen.empty());
  p.Set(true);
  StatePropertyExtensions::Toggle(p);
  EXPECT_EQ(r.seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(p.Data());
}

TEST(StateProperty, ForceSetQuietAndBroadcast) {
  StateProperty<int> p(5);
  Recorder<int> r(p);
  // ForceSet raises even though 5 is already held, while SetQuietly stores 9 without telling
  // anyone. The recorder therefore still shows only 5 until Broadcast sends the held value.
  p.ForceSet(5);
  p.SetQuietly(9);
  EXPECT_EQ(r.seen, std::vector<int>{5});
  p.Broadcast();
  EXPECT_EQ(r.seen, (std::vector<int>{5, 9}));
  EXPECT_EQ(p.Get(), 9);
  EXPECT_TRUE(p == 9);
  EXPECT_FALSE(p != 9);
}

TEST(StateProperty, TextComparesByCharacters) {
  StateProperty<std::string> p(std::string("abc"));
  Recorder<std::string> r(p);
  // The text is put together at run time, so it is a separate string with the same characters.
  // Comparing anything but the contents would raise here.
  p.Set(std::string("ab") + "c");
  EXPECT_TRUE(r.seen.empty());
}

struct Thing {
  int value = 0;
};

TEST(StateProperty, ObjectReferencesCompareByIdentity) {
  auto a = std::make_shared<Thing>();
  StateProperty<std::shared_ptr<Thing>> p(a);
  Recorder<std::shared_ptr<Thing>> r(p);
  p.Set(a);
  EXPECT_TRUE(r.seen.empty());
  // The twin has the same contents as a, so only the pointer differs. Its being raised shows that
  // contents play no part in Set for shared pointers.
  auto twin = std::make_shared<Thing>(*a);
  p.Set(twin);
  ASSERT_EQ(r.seen.size(), 1u);
  EXPECT_EQ(r.seen[0], twin);
}

struct Record {
  int value = 0;
  bool operator==(const Record&) const = default;
};

TEST(StateProperty, SetByValueIgnoresANewRecordEqualToTheHeldOne) {
  // Every server message brings a fresh record; only a different one is a change.
  const auto held = std::make_shared<Record>(Record{1});
  struct Case {
    const char* what;
    std::shared_ptr<Record> next;
    bool raises;
  };
  const Case cases[] = {
      {"the same record", held, false},
      {"a new record equal to the held one", std::make_shared<Record>(Record{1}), false},
      {"a new record that differs", std::make_shared<Record>(Record{2}), true},
      {"no record", nullptr, true},
  };
  // Each row gets its own property and recorder, so a record stored by one row cannot change the
  // outcome of the next.
  for (const Case& c : cases) {
    StateProperty<std::shared_ptr<Record>> p(held);
    Recorder<std::shared_ptr<Record>> r(p);
    RecordProperties::SetByValue(p, c.next);
    EXPECT_EQ(r.seen.size(), c.raises ? 1u : 0u) << c.what;
    // Comparing shared pointers compares addresses, so for the equal but separate record this
    // proves that the original object is still the one held.
    EXPECT_EQ(p.Data(), c.raises ? c.next : held) << c.what;  // an equal record is not stored either
  }
  // From no record, any record is a change; a given test of equality replaces the record's own.
  StateProperty<std::shared_ptr<Record>> empty;
  Recorder<std::shared_ptr<Record>> r(empty);
  RecordProperties::SetByValue(empty, std::make_shared<Record>());
  // This test of equality calls any two records equal, so Record{5} is neither stored nor raised.
  // The count stays at 1 and the value stays 0, both from the default record set just before.
  RecordProperties::SetByValue(empty, std::make_shared<Record>(Record{5}), [](const Record&, const Record&) { return true; });
  EXPECT_EQ(r.seen.size(), 1u);
  EXPECT_EQ(empty.Data()->value, 0);
}

TEST(StateProperty, AbsentValueAlwaysRaises) {
  StateProperty<std::shared_ptr<Thing>> p;
  EXPECT_EQ(p.Data(), nullptr);
  EXPECT_TRUE(p == nullptr);
  Recorder<std::shared_ptr<Thing>> r(p);
  // Null over null raises, unlike other equal values, which Set ignores.
  p.Set(nullptr);
  ASSERT_EQ(r.seen.size(), 1u);
  EXPECT_EQ(r.seen[0], nullptr);
}

TEST(StateProperty, DefaultsAndHandlerOrder) {
  EXPECT_EQ(StateProperty<int>().Data(), 0);
  EXPECT_FALSE(StateProperty<bool>().Data());

  StateProperty<int> p;
  std::vector<std::string> calls;
  // Subscribing one handler twice gives two independent subscriptions: Set(1) logs h1 twice, and
  // after s2 is reset Set(2) logs h2 once.
  auto handler = [&](const int& v) { calls.push_back("h" + std::to_string(v)); };
  auto s1 = p.OnChanged.Subscribe(handler);
  auto s2 = p.OnChanged.Subscribe(handler);
  // Reading the property inside the handler shows that the new value is stored before handlers
  // run: seen1=1, not seen0=1.
  auto s3 = p.OnChanged.Subscribe([&](const int& v) { calls.push_back("seen" + std::to_string(p.Data()) + "=" + std::to_string(v)); });
  p.Set(1);
  s2.Reset();
  p.Set(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"h1", "h1", "seen1=1", "h2", "seen2=2"}));
}

TEST(StateProperty, FailingHandlerStopsTheRestAfterTheValueIsStored) {
  StateProperty<int> p;
  int later = 0;
  auto s1 = p.OnChanged.Subscribe([](const int&) { throw std::runtime_error("boom"); });
  auto s2 = p.OnChanged.Subscribe([&](const int&) { ++later; });
  // The exception leaves through Set, so the caller sees it. The value was stored before the
  // handlers ran and is not rolled back, and the second handler is not reached.
  EXPECT_THROW(p.Set(3), std::runtime_error);
  EXPECT_EQ(p.Data(), 3);
  EXPECT_EQ(later, 0);
}

TEST(StateProperty, NestedSetInsideHandlerRaisesAtOnce) {
  StateProperty<int> a, b;
  std::vector<std::string> order;
  auto sa = a.OnChanged.Subscribe([&](const int& v) {
    order.push_back("a" + std::to_string(v));
    // The nested write runs b's handler before returning, which puts b20 between a2 and a-done. A
    // queued notification would come after a-done.
    b.Set(v * 10);
    order.push_back("a-done");
  });
  auto sb = b.OnChanged.Subscribe([&](const int& v) { order.push_back("b" + std::to_string(v)); });
  a.Set(2);
  EXPECT_EQ(order, (std::vector<std::string>{"a2", "b20", "a-done"}));
}

TEST(ListProperty, RaisesAfterChanging) {
  ListProperty<int> l;
  std::vector<std::string> events;
  // Handlers append the count they see, which proves that the list has already changed: the first
  // Add logs add1/1, and removing one of three items logs rm0/2.
  auto s1 = l.OnAdded.Subscribe([&](const int& v) { events.push_back("add" + std::to_string(v) + "/" + std::to_string(l.Count())); });
  auto s2 = l.OnRemoveAt.Subscribe([&](int i) { events.push_back("rm" + std::to_string(i) + "/" + std::to_string(l.Count())); });
  auto s3 = l.OnClear.Subscribe([&] { events.push_back("clear/" + std::to_string(l.Count())); });
  auto s4 = l.OnSet.Subscribe([&](const std::vector<int>& v) { events.push_back("set" + std::to_string(v.size())); });
  l.Add(1);
  l.Add(2);
  l.Add(3);
  l.RemoveAt(0);
  EXPECT_EQ(l.Data(), (std::vector<int>{2, 3}));
  l.Clear();
  // Replacing the list raises OnSet alone, with no clear or add events beside it, so set2 is the
  // only new entry.
  l.Set({7, 8});
  EXPECT_EQ(events, (std::vector<std::string>{"add1/1", "add2/2", "add3/3", "rm0/2", "clear/0", "set2"}));
}

TEST(ListProperty, DirectChangesThroughDataRaiseNothing) {
  ListProperty<int> l;
  int raised = 0;
  auto s = l.OnAdded.Subscribe([&](const int&) { ++raised; });
  l.Set({1});
  // Data gives access to the list itself, so a direct push_back grows it without passing through
  // Add. Set does not raise OnAdded for its items either.
  l.Data().push_back(2);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(raised, 0);
}

TEST(ListProperty, RemoveAtOutOfRangeThrowsAndChangesNothing) {
  ListProperty<int> l;
  l.Set({1, 2});
  int raised = 0;
  auto s = l.OnRemoveAt.Subscribe([&](int) { ++raised; });
  // Index 2 is one past the end of a two-item list. The range test must come before both the
  // removal and the event, since neither may happen.
  EXPECT_THROW(l.RemoveAt(2), std::out_of_range);
  EXPECT_THROW(l.RemoveAt(-1), std::out_of_range);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(raised, 0);
}

TEST(ListProperty, HandlerMayAddToTheListItIsNotifiedAbout) {
  ListProperty<std::string> l;
  auto s = l.OnAdded.Subscribe([&](const std::string& v) {
    // The nested Add may move the list's storage, so the value handed to the handler must not
    // depend on that storage; the check below reads v again after the move. The nested call gets
    // the long string, not "first", so the nesting stops after one level.
    if (v == "first") l.Add(std::string(100, 'x'));  // may reallocate the list
    EXPECT_TRUE(v == "first" || v.size() == 100);
  });
  l.Add("first");
  EXPECT_EQ(l.Count(), 2);
}

TEST(StateListProperty, AddAppendsInPlaceAndAnnouncesTheItemThenTheList) {
  StateListProperty<std::string> l;
  l.SetQuietly({"a"});
  // Reserving room means that the two appends need no reallocation, so a changed address of the
  // first item could only mean that the list was replaced.
  l.MutableQuietly().reserve(8);
  const std::string* first = &l.Data().front();
  std::vector<std::string> events;
  auto s1 = l.OnAdded.Subscribe([&](const std::string& v) { events.push_back("add " + v + "/" + std::to_string(l.Data().size())); });
  auto s2 = l.OnChanged.Subscribe([&](const std::vector<std::string>& v) {
    // Comparing addresses tells whether the handler was given the held list itself or another
    // vector with the same contents.
    events.push_back("list " + std::to_string(v.size()) + (&v == &l.Data() ? " held" : " copy"));
  });
  l.Add("b");
  l.Add("c");
  EXPECT_EQ(l.Data(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(&l.Data().front(), first) << "the held list grows; it is not replaced";
  EXPECT_EQ(events, (std::vector<std::string>{"add b/2", "list 2 held", "add c/3", "list 3 held"}));
  l.ForceSet({});
  EXPECT_EQ(events.back(), "list 0 copy") << "the whole-list writes keep their copy";
}

}  // namespace
