/*
 * Checks the map helpers on ordered, hashed and insertion-ordered maps, since they must work with
 * each. Reading with a fallback leaves the map alone, while counting, setting and get-or-create
 * add a missing key. Changing a count answers the new value, but setting answers the old one.
 */
#include "foundation/containers/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace DictionaryExtensions;

TEST(DictionaryExtensionsTest, CountsStayWhenTheyReachZero) {
  std::unordered_map<std::string, int32_t> counts;
  EXPECT_EQ(Increment(counts, "k", 5), 5);
  EXPECT_EQ(counts.at("k"), 5);
  // An entry that drops to zero is kept, so code that walks the map still meets the key.
  EXPECT_EQ(Increment(counts, "k", -5), 0);
  ASSERT_EQ(counts.count("k"), 1u);
  EXPECT_EQ(counts.at("k"), 0);
  EXPECT_EQ(Decrement(counts, "m"), -1);
  EXPECT_EQ(counts.at("m"), -1);
  EXPECT_EQ(Decrement(counts, "k"), -1);
  counts["w"] = INT32_MAX;
  EXPECT_EQ(Increment(counts, "w", 1), INT32_MIN);  // wraps
}

TEST(DictionaryExtensionsTest, SetValueAnswersThePreviousValue) {
  std::map<int, int> d;
  // A missing key answers the value type's default, 0, so the result alone cannot tell it from a
  // stored 0.
  EXPECT_EQ(SetValue(d, 1, 7), 0);
  EXPECT_EQ(d.at(1), 7);
  EXPECT_EQ(SetValue(d, 1, 9), 7);
  EXPECT_EQ(d.at(1), 9);
}

TEST(DictionaryExtensionsTest, GetValueAndGetOrCreate) {
  std::map<int, float> chances;
  EXPECT_EQ(GetValue(chances, 4, 3.0f), 3.0f);
  EXPECT_TRUE(chances.empty());
  EXPECT_EQ(GetOrCreate(chances, 4, 3.0f), 3.0f);
  EXPECT_EQ(chances.at(4), 3.0f);
  // The fallback counts only when the key is missing; the stored 3 wins over 1.
  EXPECT_EQ(GetOrCreate(chances, 4, 1.0f), 3.0f);
  // The result is a reference into the map, so this changes the stored value: 3 * 0.5 = 1.5.
  GetOrCreate(chances, 4) *= 0.5f;
  EXPECT_EQ(chances.at(4), 1.5f);
  EXPECT_EQ(GetOrCreate(chances, 5), 0.0f);

  std::unordered_map<int, std::shared_ptr<std::vector<int>>> pools;
  const std::shared_ptr<std::vector<int>> made = GetOrCreate(pools, 1);
  ASSERT_NE(made, nullptr);  // a new empty object, not a null
  EXPECT_TRUE(made->empty());
  EXPECT_EQ(GetOrCreate(pools, 1), made);
  EXPECT_EQ(pools.size(), 1u);

  std::map<int, std::vector<int>> lists;
  GetOrCreate(lists, 2).push_back(8);
  EXPECT_EQ(GetOrCreate(lists, 2), (std::vector<int>{8}));
}

TEST(DictionaryExtensionsTest, RemoveAndFirstKey) {
  std::map<int, int> d;
  EXPECT_FALSE(TryRemove(d, 3));
  // An empty map has no first key and answers the key type's default.
  EXPECT_EQ(GetFirstKey(d), 0);
  d[3] = 1;
  d[1] = 1;
  // std::map sorts its keys, so 1 comes first although 3 was added earlier.
  EXPECT_EQ(GetFirstKey(d), 1);
  EXPECT_TRUE(TryRemove(d, 3));
  EXPECT_EQ(d.count(3), 0u);

  // An insertion-ordered map answers the first key added.
  nlohmann::ordered_map<int, int32_t> ordered;
  Increment(ordered, 9, 1);
  Increment(ordered, 2, 1);
  EXPECT_EQ(GetFirstKey(ordered), 9);
  EXPECT_EQ(GetValue(ordered, 2, 0), 1);
}

}  // namespace
