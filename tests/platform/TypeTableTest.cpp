/*
 * Checks a fixed table that maps a type number to a row, which may be a factory function, a member
 * function, a plain value or nothing but the number itself. Rows are given in any order, kept
 * sorted by number, and reached through Find, Contains, iteration or Invoke. Invoke calls the row
 * with the arguments that follow the policy, and hands a number without a row to that policy,
 * which decides the result. The small `Thing` classes exist to show by their names which row was
 * run.
 */
#include "platform/core/TypeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"

namespace {

// The values sit at both ends of the uint8_t range with gaps between them, so a number such as 2
// can be cast to a Kind that has no row.
enum class Kind : uint8_t { None = 0, Small = 1, Big = 7, Last = 255 };

struct Thing {
  virtual ~Thing() = default;
  virtual std::string Name() const = 0;
};
struct SmallThing : Thing {
  std::string Name() const override { return "small"; }
};
struct BigThing : Thing {
  // The default size lets the same class be made with no arguments or with an int.
  explicit BigThing(int size = 0) : size(size) {}
  int size;
  std::string Name() const override { return "big " + std::to_string(size); }
};

using Factory = platform::TypeTable<Kind, std::unique_ptr<Thing> (*)()>;

TEST(TypeTable, RowsComeInTypeOrderAndLookUpByNumber) {
  const Factory table = {
      {Kind::Last, &platform::MakeUnique<Thing, BigThing>},
      {Kind::Small, &platform::MakeUnique<Thing, SmallThing>},
      {Kind::Big, &platform::MakeUnique<Thing, BigThing>},
  };
  // The rows were given as 255, 1, 7 and come out as 1, 7, 255.
  EXPECT_EQ(table.Types(), (std::vector<Kind>{Kind::Small, Kind::Big, Kind::Last}));
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.count(Kind::Big), 1u);
  EXPECT_EQ(table.count(Kind::None), 0u);
  EXPECT_FALSE(table.Contains(static_cast<Kind>(2)));
  EXPECT_EQ(table.Find(Kind::None), nullptr);
  ASSERT_NE(table.Find(Kind::Small), nullptr);
  // Find gives a pointer to the stored row, or null without one. The row is itself a function
  // pointer, hence the dereference before the call.
  EXPECT_EQ((*table.Find(Kind::Small))()->Name(), "small");
  std::vector<Kind> walked;
  for (const auto& [type, make] : table) {
    walked.push_back(type);
    EXPECT_NE(make(), nullptr);
  }
  EXPECT_EQ(walked, table.Types());
}

TEST(TypeTable, SparseAndNegativeNumbersAreSearched) {
  // Numbers too far apart for a flat index, and below zero.
  const platform::TypeTable<int32_t, int> table = {{100000, 1}, {-5, 2}, {3, 3}, {2000000000, 4}};
  for (const auto& [number, value] : std::vector<std::pair<int32_t, int>>{{100000, 1}, {-5, 2}, {3, 3}, {2000000000, 4}}) {
    ASSERT_NE(table.Find(number), nullptr) << number;
    EXPECT_EQ(*table.Find(number), value);
  }
  // Most of these lie right beside a row, such as 99999 and 100001 around 100000, so a search that
  // settles for the nearest number would be caught.
  for (int32_t missing : {-6, -1, 0, 4, 99999, 100001, 2000000001}) EXPECT_FALSE(table.Contains(missing)) << missing;
  EXPECT_EQ(table.Types(), (std::vector<int32_t>{-5, 3, 100000, 2000000000}));

  const platform::TypeTable<int32_t, int> empty(std::vector<platform::TypeRow<int32_t, int>>{});
  // A lookup in a table without rows must answer no instead of reading a first row that is not
  // there.
  EXPECT_FALSE(empty.Contains(0));
  EXPECT_EQ(empty.size(), 0u);
}

TEST(TypeTable, TheUnknownPolicyDecidesTheAnswerForATypeWithoutARow) {
  // Only Small has a row, so each call with Big below goes to the policy.
  const Factory table = {{Kind::Small, &platform::MakeUnique<Thing, SmallThing>}};
  // Ignored: the empty result.
  EXPECT_EQ(table.Invoke(Kind::Big, platform::IgnoreUnknown{}), nullptr);
  // Logged: the policy sees the type and gives nothing back.
  std::vector<Kind> seen;
  // This lambda returns void, so Invoke has to supply the empty unique_ptr itself.
  EXPECT_EQ(table.Invoke(Kind::Big, [&](Kind type) { seen.push_back(type); }), nullptr);
  EXPECT_EQ(seen, std::vector<Kind>{Kind::Big});
  // A stand-in result.
  auto standIn = table.Invoke(Kind::Big, [](Kind) { return std::make_unique<BigThing>(9); });
  // The policy's unique_ptr to BigThing is converted to the result type of the rows, and the 9
  // shows that the object came from the policy.
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->Name(), "big 9");
  // Refused.
  EXPECT_THROW(table.Invoke(Kind::Big, [](Kind) { throw std::runtime_error("no kind"); }), std::runtime_error);
  // A known type never asks the policy.
  EXPECT_EQ(table.Invoke(Kind::Small, [](Kind) { throw std::runtime_error("asked"); })->Name(), "small");
}

TEST(TypeTable, RowsMayTakeArgumentsAndHandleInsteadOfMake) {
  const platform::TypeTable<Kind, std::unique_ptr<Thing> (*)(int)> sized = {
      {Kind::Big, &platform::MakeUnique<Thing, BigThing, int>}};
  // What follows the policy is passed on to the row, so 4 becomes the size of the BigThing.
  EXPECT_EQ(sized.Invoke(Kind::Big, platform::IgnoreUnknown{}, 4)->Name(), "big 4");

  // A handler table: member functions run on the object passed in; nothing comes back.
  struct Handler {
    std::vector<std::string> calls;
    void OnSmall(int v) { calls.push_back("small " + std::to_string(v)); }
    void OnBig(int v) { calls.push_back("big " + std::to_string(v)); }
  };
  const platform::TypeTable<Kind, void (Handler::*)(int)> handlers = {{Kind::Small, &Handler::OnSmall},
                                                                        {Kind::Big, &Handler::OnBig}};
  Handler h;
  // With member function rows, the first argument after the policy is the object and the rest go
  // to its method.
  handlers.Invoke(Kind::Big, platform::IgnoreUnknown{}, h, 1);
  handlers.Invoke(Kind::Small, platform::IgnoreUnknown{}, h, 2);
  // Last has no row, so the policy runs with the type alone; the 3 is dropped and the entry reads
  // just `unknown`.
  handlers.Invoke(Kind::Last, [&](Kind) { h.calls.push_back("unknown"); }, h, 3);
  EXPECT_EQ(h.calls, (std::vector<std::string>{"big 1", "small 2", "unknown"}));

  // A table of the known types alone.
  const platform::TypeTable<Kind> known = {{Kind::Small}, {Kind::Last}};
  EXPECT_TRUE(known.Contains(Kind::Last));
  EXPECT_FALSE(known.Contains(Kind::Big));
}

// Classes that know their type: by a static Type, or by what a default object answers.
struct Named : Thing {
  static constexpr Kind Type = Kind::Small;
  std::string Name() const override { return "named"; }
};
// Has no static Type, so its number can only be learned by calling type() on an object, which
// requires that one can be built without arguments.
struct Asked : Thing {
  Kind type() const { return Kind::Big; }
  std::string Name() const override { return "asked"; }
};

TEST(TypeTable, OfClassesTakesEachClassesOwnType) {
  // Asked is 7 and Named is 1: the order of the class list does not matter, as the rows are sorted
  // here too.
  const auto table = Factory::OfClasses<Asked, Named>();
  EXPECT_EQ(table.Types(), (std::vector<Kind>{Kind::Small, Kind::Big}));
  EXPECT_EQ(table.Invoke(Kind::Small, platform::IgnoreUnknown{})->Name(), "named");
  EXPECT_EQ(table.Invoke(Kind::Big, platform::IgnoreUnknown{})->Name(), "asked");

  const auto known = platform::TypeTable<Kind>::OfClasses<Named>();
  EXPECT_TRUE(known.Contains(Kind::Small));
  EXPECT_EQ(known.size(), 1u);
}

TEST(TypeTable, ARepeatedNumberKeepsItsFirstRowAndIsReported) {
  // The capture has to exist before the table, because the duplicate is reported while the table
  // is being built.
  testsupport::PlatformLogCapture log;
  const platform::TypeTable<int, int> table = {{4, 1}, {2, 2}, {4, 3}};
  // Of the two rows for 4, the one with value 1 stays and the one with value 3 is dropped, leaving
  // the rows 2 and 4.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.Find(4), 1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
  EXPECT_EQ(log.lines[0].text, "TypeTable: type 4 has more than one row; the first is kept");
}

}  // namespace
