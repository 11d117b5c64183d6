#include "foundation/containers/ListExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "tests/support/ScriptedRandom.h"

namespace {

using namespace ListExtensions;
using testsupport::ScriptedRandom;
using Ints = std::vector<int>;

TEST(ListExtensionsTest, ElementAccessAnswersTheDefaultOutOfRange) {
  const std::vector<std::string> ab = {"a", "b"};
  const std::vector<std::string> empty;
  EXPECT_EQ(GetElement(ab, 1), "b");
  EXPECT_EQ(GetElement(ab, 2), "");
  EXPECT_EQ(GetElement(ab, -1), "");
  EXPECT_EQ(GetElementClamped(ab, 5), "b");
  EXPECT_EQ(GetElementClamped(ab, -3), "a");
  EXPECT_EQ(GetElementClamped(empty, 0), "");
  EXPECT_EQ(First(ab), "a");
  EXPECT_EQ(Last(ab), "b");
  EXPECT_EQ(First(empty), "");
  EXPECT_EQ(Last(empty), "");

  std::string out = "stale";
  EXPECT_FALSE(TryGetElement(ab, 2, out));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(TryGetElement(ab, 0, out));
  EXPECT_EQ(out, "a");

  const std::vector<std::shared_ptr<int>> pointers = {std::make_shared<int>(1)};
  EXPECT_EQ(GetElement(pointers, 3), nullptr);

  EXPECT_TRUE(IsEmpty(static_cast<const Ints*>(nullptr)));
  const Ints one = {1};
  EXPECT_FALSE(IsEmpty(&one));
  EXPECT_TRUE(IsEmpty(Ints{}));
}

TEST(ListExtensionsTest, Removals) {
  Ints list = {1, 2, 3};
  EXPECT_EQ(Pop(list), 3);
  EXPECT_EQ(list, (Ints{1, 2}));
  list = {1, 2, 3};
  EXPECT_EQ(PopFront(list), 1);
  EXPECT_EQ(list, (Ints{2, 3}));
  Ints empty;
  EXPECT_EQ(Pop(empty), 0);
  EXPECT_EQ(PopFront(empty), 0);
  EXPECT_TRUE(empty.empty());

  std::vector<std::string> rsr = {"r", "s", "r"};
  EXPECT_EQ(RemoveLast(rsr, std::string("r")), "");
  EXPECT_EQ(rsr, (std::vector<std::string>{"r", "s"}));
  RemoveLast(rsr, std::string("x"));
  EXPECT_EQ(rsr.size(), 2u);

  list = {2, 4, 5, 6};
  int calls = 0;
  RemoveMatches(list, [&](int v) {
    ++calls;
    return v % 2 == 0;
  });
  EXPECT_EQ(list, (Ints{5}));
  EXPECT_EQ(calls, 4);  // every element tested once, adjacent matches included

  list = {1, 2, 3};
  Ints seen;
  RemoveEach(list, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (Ints{1, 2, 3}));
  EXPECT_TRUE(list.empty());
}

TEST(ListExtensionsTest, CallbacksMayGrowTheListTheyWalk) {
  Ints list = {1, 2};
  Ints seen;
  RemoveEach(list, [&](int v) {
    seen.push_back(v);
    if (v == 1) list.push_back(9);  // the re-read count picks this one up
  });
  EXPECT_EQ(seen, (Ints{1, 2, 9}));
  EXPECT_TRUE(list.empty());

  Ints growing = {1, 2};
  EXPECT_EQ(CountMatches(growing, [&](int v) {
              if (v == 1) growing.push_back(4);
              return true;
            }),
            3);
}

TEST(ListExtensionsTest, Additions) {
  Ints list;
  EXPECT_TRUE(AddUnique(list, 5));
  EXPECT_FALSE(AddUnique(list, 5));
  EXPECT_EQ(list, (Ints{5}));

  struct Item {
    int id = 0;
  };
  std::vector<std::shared_ptr<Item>> items = {std::make_shared<Item>(Item{3})};
  std::shared_ptr<Item> found;
  EXPECT_FALSE(FindOrAddNew(items, [](const std::shared_ptr<Item>& i) { return i->id == 0; }, found));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(found, items[1]);
  std::shared_ptr<Item> again;
  EXPECT_TRUE(FindOrAddNew(items, [](const std::shared_ptr<Item>& i) { return i->id == 0; }, again));
  EXPECT_EQ(again, found);
  EXPECT_EQ(items.size(), 2u);
}

struct Node : IDeepCopyable<Node> {
  explicit Node(int v) : value(v) {}
  int value;
  std::shared_ptr<Node> DeepCopy() const override { return std::make_shared<Node>(value); }
};

TEST(ListExtensionsTest, Copies) {
  const Ints five = {1, 2, 3, 4, 5};
  EXPECT_EQ(ShallowCopyLimit(five, 5), five);
  EXPECT_EQ(ShallowCopyLimit(five, 9), five);
  EXPECT_EQ(ShallowCopyLimit(five, 2), (Ints{1, 2}));
  EXPECT_FALSE(ShallowCopyLimit(static_cast<const Ints*>(nullptr), 2).has_value());
  EXPECT_EQ(*ShallowCopyLimit(&five, 3), (Ints{1, 2, 3}));
  EXPECT_EQ(ShallowCopy(five), five);

  const std::unordered_set<int> set = {4, 7};
  EXPECT_EQ(ShallowCopy(set), set);
  Ints fromSet = ToList(set);
  std::sort(fromSet.begin(), fromSet.end());
  EXPECT_EQ(fromSet, (Ints{4, 7}));

  const std::vector<std::shared_ptr<Node>> nodes = {std::make_shared<Node>(1), nullptr, std::make_shared<Node>(2)};
  const auto copies = DeepCopy(nodes);
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_NE(copies[0], nodes[0]);
  EXPECT_EQ(copies[0]->value, 1);
  EXPECT_EQ(copies[1], nullptr);
  EXPECT_EQ(copies[2]->value, 2);

  EXPECT_EQ(Filter(five, [](int v) { return v % 2 == 1; }), (Ints{1, 3, 5}));
  EXPECT_EQ(FindOverlap(Ints{1, 2, 3}, Ints{3, 3, 4, 1}), (Ints{3, 3, 1}));
}

TEST(ListExtensionsTest, QueriesAndFolds) {
  int calls = 0;
  EXPECT_TRUE(Any(Ints{2, 1, 1, 1}, [&](int v) {
    ++calls;
    return v == 2;
  }));
  EXPECT_EQ(calls, 4);  // no early stop
  EXPECT_FALSE(Any(Ints{}, [](int) { return true; }));

  EXPECT_EQ(CountMatches(Ints{1, 2, 3, 4}, [](int v) { return v > 2; }), 2);
  EXPECT_EQ(Reduce(Ints{}, [](int v) { return v; }), 0);
  EXPECT_EQ(Reduce(Ints{1, 2, 3}, [](int v) { return v * 2; }), 12);
  EXPECT_EQ(Reduce(Ints{INT32_MAX, 1}, [](int v) { return v; }), INT32_MIN);  // wraps
  EXPECT_FLOAT_EQ(Score(Ints{1, 2}, [](int v) { return v * 0.5f; }), 1.5f);
  EXPECT_EQ(Score(Ints{}, [](int) { return 1.0f; }), 0.0f);

  struct Scored {
    int id = 0;
    float score = 0;
  };
  auto byScore = [](const Scored& s) { return s.score; };
  const std::vector<Scored> high = {{1, 3}, {2, 7}, {3, 7}, {4, 1}};
  EXPECT_EQ(FindHighestScoringElement(high, byScore).id, 2);
  const std::vector<Scored> low = {{1, 2}, {2, 1}, {3, 1}};
  EXPECT_EQ(FindLowestScoringElement(low, byScore).id, 2);
  EXPECT_EQ(FindHighestScoringElement(std::vector<Scored>{}, byScore).id, 0);
  const std::vector<Scored> nan = {{5, std::numeric_limits<float>::quiet_NaN()}};
  EXPECT_EQ(FindHighestScoringElement(nan, byScore).id, 0);
  const std::vector<Scored> lowest = {{5, std::numeric_limits<float>::lowest()}};
  EXPECT_EQ(FindHighestScoringElement(lowest, byScore).id, 0);
}

TEST(ListExtensionsTest, SequenceEquals) {
  const Ints a = {1, 2};
  const Ints b = {1, 2};
  const Ints c = {1, 3};
  EXPECT_FALSE(SequenceEquals(static_cast<const Ints*>(nullptr), static_cast<const Ints*>(nullptr)));
  EXPECT_FALSE(SequenceEquals(&a, static_cast<const Ints*>(nullptr)));
  EXPECT_TRUE(SequenceEquals(Ints{}, Ints{}));
  EXPECT_TRUE(SequenceEquals(&a, &b));
  EXPECT_FALSE(SequenceEquals(a, c));
  EXPECT_FALSE(SequenceEquals(a, Ints{1}));
}

TEST(ListExtensionsTest, ForEachPassesPositions) {
  Ints values;
  Ints positions;
  ForEach(std::unordered_set<int>{7}, [&](int v) { values.push_back(v); });
  ForEach(Ints{5, 6, 7}, [&](int v, int32_t position) {
    values.push_back(v);
    positions.push_back(position);
  });
  EXPECT_EQ(values, (Ints{7, 5, 6, 7}));
  EXPECT_EQ(positions, (Ints{0, 1, 2}));
}

TEST(ListExtensionsTest, RandomElementDrawsOnceInTheCount) {
  ScriptedRandom rng;
  rng.QueueInts({2});
  EXPECT_EQ(RandomElement(Ints{10, 20, 30}, rng), 30);
  EXPECT_EQ(rng.Draws(), (std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(3)}));

  ScriptedRandom none;
  EXPECT_EQ(RandomElement(Ints{}, none), 0);
  EXPECT_TRUE(none.Draws().empty());
}

TEST(ListExtensionsTest, ShuffleDrawsFromTheEnd) {
  ScriptedRandom rng;
  rng.QueueInts({0, 0});
  Ints list = {1, 2, 3};
  Ints& same = Shuffle(list, rng);
  EXPECT_EQ(&same, &list);
  // n = 3: k = 0 swaps positions 0 and 2 -> 3 2 1; n = 2: k = 0 swaps 0 and 1 -> 2 3 1.
  EXPECT_EQ(list, (Ints{2, 3, 1}));
  EXPECT_EQ(rng.Draws(), (std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(3), ScriptedRandom::Int(2)}));

  ScriptedRandom once;
  Ints single = {4};
  Shuffle(single, once);
  EXPECT_TRUE(once.Draws().empty());

  ScriptedRandom many;
  Ints five = {1, 2, 3, 4, 5};
  Shuffle(five, many);
  EXPECT_EQ(many.Draws(), (std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(5), ScriptedRandom::Int(4),
                                                             ScriptedRandom::Int(3), ScriptedRandom::Int(2)}));
}

TEST(ListExtensionsTest, ASeedRepeatsAShuffle) {
  Ints a = {1, 2, 3, 4, 5, 6, 7, 8};
  Ints b = a;
  SeededRandom first(42);
  SeededRandom second(42);
  Shuffle(a, first);
  Shuffle(b, second);
  EXPECT_EQ(a, b);
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, (Ints{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensionsTest, WeightedRandomElementWalksTheRoll) {
  struct Case {
    std::vector<float> weights;
    double draw;
    int expectedIndex;  // -1: the default value
  };
  const Case cases[] = {
      {{0, 5, 0}, 0.0, 0},           // a roll of 0 takes the first, weight 0 or not
      {{0, 5, 0}, 0.6, 1},           // roll 3
      {{0, 0, 0}, 0.9, 0},           // total 0: the roll is 0
      {{1, 1, 2}, 0.5, 1},           // roll 2: 2 - 1 = 1 <= 1
      {{1, 1, 2}, 0.51, 2},
      {{1, 1, 2}, 0.999999999, 2},
      {{}, 0.5, -1},
  };
  for (const Case& c : cases) {
    std::vector<int> indices;
    for (size_t i = 0; i < c.weights.size(); ++i) indices.push_back(static_cast<int>(i));
    ScriptedRandom rng;
    rng.QueueDoubles({c.draw});
    int weightCalls = 0;
    const int picked = WeightedRandomElement(indices, rng, [&](int i) {
      ++weightCalls;
      return c.weights[static_cast<size_t>(i)];
    });
    EXPECT_EQ(picked, c.expectedIndex < 0 ? 0 : c.expectedIndex);
    // One double draw, always (also for an empty list).
    EXPECT_EQ(rng.Draws(), (std::vector<ScriptedRandom::Draw>{ScriptedRandom::Double()}));
    // The total calls every weight once, the walk once more up to the pick.
    const int walked = c.expectedIndex < 0 ? 0 : c.expectedIndex + 1;
    EXPECT_EQ(weightCalls, static_cast<int>(c.weights.size()) + walked);
  }
}

TEST(ListExtensionsTest, WeightedRandomElementFallsBackToTheLast) {
  // A roll that outlasts the weights (here a generator answering 1.0) ends on the last one.
  ScriptedRandom rng;
  rng.QueueDoubles({1.0});
  EXPECT_EQ(WeightedRandomElement(Ints{7, 8}, rng, [](int) { return 0.1f; }), 8);
}

}  // namespace
