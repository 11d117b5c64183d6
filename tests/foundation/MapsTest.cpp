#include "foundation/containers/Maps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

TEST(OneWayTest, EmptyMapHasNoKeysAndNoPositions) {
  OneWay<std::string, int> map;
  EXPECT_EQ(map.Count(), 0);
  EXPECT_TRUE(map.Keys().empty());
  EXPECT_THROW(map.At(0), std::out_of_range);
  EXPECT_THROW(map.At(-1), std::out_of_range);
  EXPECT_THROW(map["a"], std::out_of_range);
}

TEST(OneWayTest, KeysKeepTheOrderOfAddingAcrossRemoves) {
  OneWay<std::string, int> map;
  map.Add("a", 1);
  map.Add("b", 2);
  map.Add("c", 3);
  map.Remove("b");
  EXPECT_EQ(map.Keys(), (Strings{"a", "c"}));
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.At(0), 1);
  EXPECT_EQ(map.At(1), 3);
  EXPECT_THROW(map.At(2), std::out_of_range);
  EXPECT_EQ(map["c"], 3);
  EXPECT_THROW(map["b"], std::out_of_range);

  // Adding the removed key again puts it last.
  map.Add("b", 20);
  EXPECT_EQ(map.Keys(), (Strings{"a", "c", "b"}));
  EXPECT_EQ(map.At(2), 20);

  map.Clear();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_TRUE(map.Keys().empty());
  EXPECT_THROW(map["a"], std::out_of_range);
}

TEST(OneWayTest, DuplicateAddIsRefusedAndChangesNothing) {
  OneWay<std::string, int> map;
  map.Add("a", 1);
  EXPECT_THROW(map.Add("a", 2), std::invalid_argument);
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map["a"], 1);
  EXPECT_EQ(map.Keys(), (Strings{"a"}));
}

TEST(OneWayTest, RemovingAnAbsentKeyDoesNothing) {
  OneWay<std::string, int> map;
  map.Add("a", 1);
  EXPECT_NO_THROW(map.Remove("never"));
  EXPECT_EQ(map.Count(), 1);
}

TEST(OneWayTest, SetReplacesPresentValuesAndRefusesNewKeys) {
  OneWay<std::string, int> map;
  map.Add("a", 1);
  map.Set("a", 5);
  EXPECT_EQ(map.At(0), 5);
  EXPECT_THROW(map.Set("z", 9), std::out_of_range);
  EXPECT_EQ(map.Count(), 1);
}

TEST(OneWayTest, IteratesEveryPair) {
  OneWay<std::string, int> map;
  map.Add("a", 1);
  map.Add("b", 2);
  map.Add("c", 3);
  map.Remove("a");
  std::map<std::string, int> seen(map.begin(), map.end());
  EXPECT_EQ(seen, (std::map<std::string, int>{{"b", 2}, {"c", 3}}));
}

TEST(TwoWayTest, LooksUpBothDirectionsAndKeepsParallelLists) {
  TwoWay<std::string, int> map;
  map.Add("a", 1);
  EXPECT_EQ(map.Forward()["a"], 1);
  EXPECT_EQ(map.Reverse()[1], "a");
  EXPECT_EQ(map.Keys(), (Strings{"a"}));
  EXPECT_EQ(map.Values(), (Ints{1}));
  EXPECT_TRUE(map.Forward().Contains("a"));
  EXPECT_TRUE(map.Reverse().Contains(1));
  EXPECT_THROW(map.Forward()["b"], std::out_of_range);
  EXPECT_THROW(map.Reverse()[2], std::out_of_range);
}

TEST(TwoWayTest, DuplicateKeyOrValueIsRefusedAndChangesNothing) {
  TwoWay<std::string, int> map;
  map.Add("a", 1);
  EXPECT_THROW(map.Add("b", 1), std::invalid_argument);
  EXPECT_THROW(map.Add("a", 2), std::invalid_argument);
  EXPECT_FALSE(map.Forward().Contains("b"));
  EXPECT_FALSE(map.Reverse().Contains(2));
  EXPECT_EQ(map.Keys(), (Strings{"a"}));
  EXPECT_EQ(map.Values(), (Ints{1}));
}

TEST(TwoWayTest, RemoveByKeyOrByValueTakesThePairFromEveryStructure) {
  TwoWay<std::string, int> map;
  map.Add("a", 1);
  map.Add("b", 2);
  map.Add("c", 3);
  map.Remove(1);  // by value
  EXPECT_EQ(map.Keys(), (Strings{"b", "c"}));
  EXPECT_EQ(map.Values(), (Ints{2, 3}));
  EXPECT_FALSE(map.Forward().Contains("a"));
  EXPECT_FALSE(map.Reverse().Contains(1));

  map.Remove(std::string("c"));  // by key
  EXPECT_EQ(map.Keys(), (Strings{"b"}));
  EXPECT_EQ(map.Values(), (Ints{2}));
  EXPECT_FALSE(map.Reverse().Contains(3));

  // The freed key and value can be paired again.
  map.Add("a", 3);
  EXPECT_EQ(map.Reverse()[3], "a");
}

TEST(TwoWayTest, RemovingAnAbsentKeyOrValueFailsAndChangesNothing) {
  TwoWay<std::string, int> map;
  map.Add("a", 1);
  EXPECT_THROW(map.Remove(std::string("never")), std::out_of_range);
  EXPECT_THROW(map.Remove(7), std::out_of_range);
  EXPECT_EQ(map.Keys(), (Strings{"a"}));
  EXPECT_EQ(map.Values(), (Ints{1}));
  EXPECT_EQ(map.Forward()["a"], 1);
}

TEST(TwoWayTest, TryGetValueGivesTheDefaultWhenAbsent) {
  TwoWay<std::string, int> map;
  map.Add("a", 4);
  int value = 99;
  EXPECT_FALSE(map.Forward().TryGetValue("b", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(map.Forward().TryGetValue("a", value));
  EXPECT_EQ(value, 4);
  std::string key = "x";
  EXPECT_FALSE(map.Reverse().TryGetValue(5, key));
  EXPECT_EQ(key, "");
  EXPECT_TRUE(map.Reverse().TryGetValue(4, key));
  EXPECT_EQ(key, "a");
}

TEST(TwoWayTest, ClearEmptiesEverything) {
  TwoWay<std::string, int> map;
  map.Add("a", 1);
  map.Add("b", 2);
  map.Clear();
  EXPECT_TRUE(map.Keys().empty());
  EXPECT_TRUE(map.Values().empty());
  EXPECT_FALSE(map.Forward().Contains("a"));
  EXPECT_FALSE(map.Reverse().Contains(2));
  EXPECT_EQ(map.begin(), map.end());
}

// Writing through a view keeps the other direction and both lists in step.
TEST(TwoWayTest, WritingThroughAViewKeepsBothDirectionsInStep) {
  TwoWay<std::string, int> map;
  map.Add("a", 1);
  map.Add("b", 2);

  map.Forward().Set("a", 10);
  EXPECT_EQ(map.Reverse()[10], "a");
  EXPECT_FALSE(map.Reverse().Contains(1));
  EXPECT_EQ(map.Values(), (Ints{10, 2}));

  map.Reverse().Set(2, "z");
  EXPECT_EQ(map.Forward()["z"], 2);
  EXPECT_FALSE(map.Forward().Contains("b"));
  EXPECT_EQ(map.Keys(), (Strings{"a", "z"}));

  // A partner already taken, or a key never added, is refused and nothing changes.
  EXPECT_THROW(map.Forward().Set("a", 2), std::invalid_argument);
  EXPECT_THROW(map.Reverse().Set(10, "z"), std::invalid_argument);
  EXPECT_THROW(map.Forward().Set("new", 5), std::out_of_range);
  EXPECT_THROW(map.Reverse().Set(5, "new"), std::out_of_range);
  EXPECT_EQ(map.Keys(), (Strings{"a", "z"}));
  EXPECT_EQ(map.Values(), (Ints{10, 2}));
  EXPECT_EQ(map.Forward()["a"], 10);

  // Setting the pair it already has changes nothing.
  map.Forward().Set("a", 10);
  EXPECT_EQ(map.Reverse()[10], "a");
}

TEST(TwoWayTest, SameTypeOnBothSidesRemovesByNamedSide) {
  TwoWay<int, int> map;
  map.Add(1, 100);
  map.Add(2, 200);
  map.RemoveValue(100);
  EXPECT_EQ(map.Keys(), (Ints{2}));
  map.RemoveKey(2);
  EXPECT_TRUE(map.Values().empty());
  EXPECT_THROW(map.RemoveKey(100), std::out_of_range);

  map.Add(5, 6);
  map.Reverse().Set(6, 7);  // the reverse view is told apart from the forward one
  EXPECT_EQ(map.Forward()[7], 6);
  EXPECT_FALSE(map.Forward().Contains(5));
}

}  // namespace
