/*
 * Checks the macros that build name tables for enums, and the lookups on top of them, partly at
 * compile time. One member list feeds the enum, its names and its count, so they cannot drift
 * apart. The lists include negative, distant and missing values to show that nothing relies on a
 * dense range from zero.
 */
#include "platform/core/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace enum_names_test {

// A list with a negative member, a gap and a member far from the rest, one byte wide.
#define ZIRE_TEST_SPARSE(X) X(Unset, -1) X(First, 0) X(Second, 1) X(Far, 100)
ZIRE_ENUM(Sparse, int8_t, ZIRE_TEST_SPARSE)

// Printed names that are not the members'.
#define ZIRE_TEST_LEVELS(X) X(Low, 0, "low") X(High, 1, "high")
enum class Level : uint8_t { ZIRE_TEST_LEVELS(ZIRE_ENUM_MEMBER) };
// Adds just the table for an enum declared separately, taking the printed names from the list's
// third column.
ZIRE_ENUM_TABLE_AS(Level, ZIRE_TEST_LEVELS)

struct Holder {
  enum class Kind : int16_t { ZIRE_TEST_SPARSE(ZIRE_ENUM_MEMBER) };
};
// A nested enum is declared in its class and gets its names out here; the second argument supplies
// the prefix of HolderKindName.
ZIRE_ENUM_NAMES(Holder::Kind, HolderKind, ZIRE_TEST_SPARSE)
ZIRE_ENUM_IS_KNOWN_FN(Sparse, IsKnownSparse)

static_assert(platform::kEnumCount<Sparse> == ZIRE_ENUM_COUNT(ZIRE_TEST_SPARSE));
// Counts the members, not the span from -1 to 100.
static_assert(platform::kEnumCount<Sparse> == 4);

TEST(EnumNamesTest, NamesEveryMemberAndPrintsAnUnknownNumberAsTheNumber) {
  struct Case {
    int value;
    const char* name;
    const char* text;
  };
  // 2 lies in the gap and -128 is the lowest int8_t; both have an empty name and print as numbers.
  const Case cases[] = {{-1, "Unset", "Unset"}, {0, "First", "First"}, {1, "Second", "Second"},
                        {2, "", "2"},           {100, "Far", "Far"},     {-128, "", "-128"}};
  for (const Case& c : cases) {
    const auto value = static_cast<Sparse>(c.value);
    EXPECT_EQ(SparseName(value), c.name) << c.value;
    EXPECT_EQ(ToString(value), c.text) << c.value;
    EXPECT_EQ(platform::IsKnownEnum(value), *c.name != '\0') << c.value;
  }
  EXPECT_EQ(HolderKindName(Holder::Kind::Second), "Second");
  EXPECT_EQ(ToString(static_cast<Holder::Kind>(-32768)), "-32768");
}

TEST(EnumNamesTest, NumberOutsideTheUnderlyingRangeNamesNoMember) {
  EXPECT_TRUE(IsKnownSparse(100));
  EXPECT_TRUE(IsKnownSparse(-1));
  EXPECT_FALSE(IsKnownSparse(2));
  // 356 would wrap to 100 in one byte; it must not.
  EXPECT_FALSE(IsKnownSparse(356));
  // The lowest byte of this value is 0, so a narrowing cast before the check would turn it into
  // First.
  EXPECT_FALSE(IsKnownSparse(std::numeric_limits<int32_t>::min()));
  EXPECT_TRUE(platform::IsKnownEnumNumber<Holder::Kind>(int64_t{-1}));
  // Cut to 16 bits this would be -1, which is Unset.
  EXPECT_FALSE(platform::IsKnownEnumNumber<Holder::Kind>(int64_t{65535}));
}

TEST(EnumNamesTest, ParsesExactNamesAndPrintsGivenNames) {
  EXPECT_EQ(platform::ParseEnum<Sparse>("Far"), Sparse::Far);
  EXPECT_EQ(platform::ParseEnum<Sparse>("far"), std::nullopt);
  EXPECT_EQ(platform::ParseEnum<Sparse>(""), std::nullopt);
  EXPECT_EQ(platform::EnumName(Level::High), "high");
  EXPECT_EQ(platform::ParseEnum<Level>("low"), Level::Low);
  // Only the printed name parses, so the member's own spelling is unknown here.
  EXPECT_EQ(platform::ParseEnum<Level>("Low"), std::nullopt);
  EXPECT_STREQ(platform::EnumNameOr(static_cast<Level>(7), "?").data(), "?");
  EXPECT_EQ(platform::EnumToString(static_cast<Level>(7)), "7");
}

}  // namespace enum_names_test
