/*
 * Checks the shared helper functions and the HTML colour parser, mostly through tables of input
 * and expected result. Time tests hold the end time fixed and move a manual clock around it, so
 * nothing depends on the real time. Tests that build game objects use a fixture that sets up an
 * engine scope and captures the log, while helpers for volumes and positions are fed small local
 * types. Many cases first set the output or object to a value the helper would not produce, so
 * that "left alone" and "written" can be told apart.
 */
#include "foundation/extensions/ClientExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/text/HtmlColor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// ---- Remaining-time texts

constexpr int32_t kEndTime = 1'800'000'000;  // an end time in whole seconds since 1970

// Sets the process clock so that the end time lies `secondsAhead` in the future.
void ClockBefore(platform::ManualClock& clock, double secondsAhead) {
  // The cast widens kEndTime before it is multiplied, as the product does not fit in 32 bits. A
  // negative `secondsAhead` puts the clock after the end time, and rounding to the nearest tick
  // keeps fractions such as 59.9 from losing one.
  const int64_t endTicks = platform::UnixEpochTicks + static_cast<int64_t>(kEndTime) * platform::TicksPerSecond;
  clock.Set(platform::DateTime{endTicks - static_cast<int64_t>(std::llround(secondsAhead * platform::TicksPerSecond))});
}

// Amounts are cut down, not rounded: 86399 seconds is one short of a day and gives "23 hours", and
// 7199 gives "1 hour". Less than a second left still has a unit, "0 second", while an end time
// already past gives a bare "0", even by a millisecond.
TEST(ExtensionMethodsTime, RemainingTimeNamesTheLargestWholeUnit) {
  struct Case {
    double ahead;
    const char* text;
  } cases[] = {
      {90, "1 minute"},
      {2 * 86400 + 5 * 3600, "2 days"},
      {86400, "1 day"},
      {86399, "23 hours"},
      {3600, "1 hour"},
      {7199, "1 hour"},
      {120, "2 minutes"},
      {59.9, "59 seconds"},
      {2, "2 seconds"},
      {1, "1 second"},
      {0.5, "0 second"},
      {0, "0 second"},
      {-1, "0"},
      {-0.001, "0"},
  };
  testsupport::ManualClockScope clock;
  for (const Case& c : cases) {
    ClockBefore(clock.clock, c.ahead);
    EXPECT_EQ(ExtensionMethods::ConvertEndTimeIntoRemaingTime(kEndTime), c.text) << c.ahead;
  }
}

// The two layouts look alike and switch at one hour: 11229 seconds is "03:07" in hours and minutes
// with the 9 seconds dropped, while 303 seconds is "05:03" in minutes and seconds. Hours are not
// folded into days, so they can pass 24 and grow to three digits.
TEST(ExtensionMethodsTime, ShortRemainingTimeIsHoursAndMinutesOrMinutesAndSeconds) {
  struct Case {
    double ahead;
    const char* text;
  } cases[] = {
      {3 * 3600 + 7 * 60 + 9, "03:07"},
      {26 * 3600, "26:00"},
      {5 * 60 + 3, "05:03"},
      {125 * 3600 + 59 * 60 + 59, "125:59"},
      {3599.9, "59:59"},
      {0.2, "00:00"},
      {-1, "0"},
  };
  testsupport::ManualClockScope clock;
  for (const Case& c : cases) {
    ClockBefore(clock.clock, c.ahead);
    EXPECT_EQ(ExtensionMethods::ConvertEndTimeIntoRemaingTimeShort(kEndTime), c.text) << c.ahead;
  }
}

TEST(ExtensionMethodsTime, PastMeansStrictlyBeforeNow) {
  testsupport::ManualClockScope clock;
  ClockBefore(clock.clock, 0);
  EXPECT_FALSE(ExtensionMethods::IsTimeInThePast(kEndTime));
  // A ten-millionth of a second past the end is enough. It must survive the rounding in
  // ClockBefore as at least one tick, or this would repeat the case above.
  ClockBefore(clock.clock, -0.0000001);
  EXPECT_TRUE(ExtensionMethods::IsTimeInThePast(kEndTime));
  ClockBefore(clock.clock, 1);
  EXPECT_FALSE(ExtensionMethods::IsTimeInThePast(kEndTime));
}

// ---- Numbers

TEST(ExtensionMethodsNumbers, LastTwoDigitsAndEvenness) {
  EXPECT_EQ(ExtensionMethods::ReplaceLastTwoDigitsWithZero(1299), 1200);
  // The cut goes towards zero, so -150 becomes -100 and not -200.
  EXPECT_EQ(ExtensionMethods::ReplaceLastTwoDigitsWithZero(-150), -100);
  EXPECT_EQ(ExtensionMethods::ReplaceLastTwoDigitsWithZero(99), 0);
  // Cutting towards zero also keeps the smallest int in range; rounding down would need
  // -2147483700, which does not fit.
  EXPECT_EQ(ExtensionMethods::ReplaceLastTwoDigitsWithZero(std::numeric_limits<int32_t>::min()), -2147483600);
  EXPECT_TRUE(ExtensionMethods::IsEven(0));
  EXPECT_TRUE(ExtensionMethods::IsEven(-4));
  // In C++ -3 % 2 is -1, so an evenness check that compares the remainder with 1 would get
  // negative odd numbers wrong.
  EXPECT_FALSE(ExtensionMethods::IsEven(-3));
  EXPECT_FALSE(ExtensionMethods::IsEven(std::numeric_limits<int32_t>::max()));
  EXPECT_TRUE(ExtensionMethods::IsEven(std::numeric_limits<int32_t>::min()));
}

// The whole text must be a number, apart from surrounding white space: "1e5x" is refused rather
// than read as 1e5, and a comma is neither a decimal point nor a separator. Values out of range
// are not refusals: 1e400 becomes infinity and 1e-400 becomes zero.
TEST(ExtensionMethodsNumbers, ParseFloatTakesTheInvariantFloatForm) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"1.5e2", 150.0f}, {"abc", 7.0f},       {"1,5", 7.0f},     {" -2.25 ", -2.25f}, {"+3", 3.0f},
      {".5", 0.5f},      {"5.", 5.0f},        {"1E-2", 0.01f},   {"1e+3", 1000.0f},   {"\t42\n", 42.0f},
      {"", 7.0f},        {"-", 7.0f},         {".", 7.0f},       {"1e", 7.0f},        {"1.2.3", 7.0f},
      {"0x10", 7.0f},    {"1 000", 7.0f},     {"--1", 7.0f},     {"1e5x", 7.0f},      {"1e400", INFINITY},
      {"-1e400", -INFINITY}, {"1e-400", 0.0f}, {"Infinity", INFINITY},
  };
  // 7 is the fallback and not the right value of any text in the table, so a result of 7 means the
  // text was refused.
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::ParseFloat(c.text, 7.0f), c.value) << c.text;
  // NaN is not equal to itself, so it can't be a row in the table.
  EXPECT_TRUE(std::isnan(ExtensionMethods::ParseFloat("NaN", 7.0f)));
}

// ---- Rich text

TEST(ExtensionMethodsText, StripHtmlTagsDropsTagsAndStrayBrackets) {
  // The rows fit one rule: "<" starts skipping, ">" stops it, and neither is kept. In "<<a>>b" the
  // second ">" is dropped although no tag is open, leaving "b". In "a > b" both spaces stay. An
  // unclosed "<" swallows the rest of the text.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<b>Hi</b> there", "Hi there"},
      {"a > b", "a  b"},
      {"<color=#FF0000>Ann</color> wins", "Ann wins"},
      {"keep <unclosed rest", "keep "},
      {"no tags", "no tags"},
      {"", ""},
      {"<<a>>b", "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::StripHtmlTags(c.in), c.out) << c.in;
}

TEST(ExtensionMethodsText, ReplaceFirstOccurrenceOnly) {
  EXPECT_EQ(ExtensionMethods::ReplaceFirstOccurrence("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(ExtensionMethods::ReplaceFirstOccurrence("abc", "x", "+"), "abc");
  // The first "bc" is at index 1, so removing it joins "a" to the remaining "abc".
  EXPECT_EQ(ExtensionMethods::ReplaceFirstOccurrence("abcabc", "bc", ""), "aabc");
  EXPECT_EQ(ExtensionMethods::ReplaceFirstOccurrence("abc", "abc", "xyz!"), "xyz!");
}

TEST(ExtensionMethodsText, ColourisedNames) {
  EXPECT_EQ(ExtensionMethods::ToColorizedNameString("Ann", "#FF0000"), "<color=#FF0000>Ann</color>");
  EXPECT_EQ(ExtensionMethods::ToWhiteNameString("Bo"), "<color=white>Bo</color>");
}

TEST(ExtensionMethodsText, TitleCase) {
  // Letters after the first in a word are lowered. A hyphen starts a new word but an apostrophe
  // does not, and a leading digit uses up the start, so "3rd" stays as it is. The accented first
  // letter is more than one byte in UTF-8, so working byte by byte would miss it.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"hello world", "Hello World"},
      {"HELLO wORLD", "Hello World"},
      {"the town's mayor", "The Town's Mayor"},
      {"well-known 3rd", "Well-Known 3rd"},
      {"élan vital", "Élan Vital"},
      {"  spaced  out ", "  Spaced  Out "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::ToTitleCase(c.in), c.out) << c.in;
}

// ---- Colours

TEST(HtmlColor, ParsesHexFormsAndNames) {
  // In the short forms each digit is doubled: the 8 in "#0F08" is 0x88, or 136, whereas the long
  // form's 80 is 128. Without alpha digits the colour is opaque. Names are matched without regard
  // to case.
  struct Case {
    const char* text;
    Color color;
  } cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
      {"#F00", {1, 0, 0, 1}},
      {"#0F08", {0, 1, 0, 136 / 255.0f}},
      {"white", {1, 1, 1, 1}},
      {"Black", {0, 0, 0, 1}},
      {"orange", {1, 165 / 255.0f, 0, 1}},
  };
  for (const Case& c : cases) {
    Color parsed = Color::Clear();
    ASSERT_TRUE(TryParseHtmlColor(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, c.color) << c.text;
  }
  // These fail by digit count, by a missing "#", by a bad digit, or by extra text after a valid
  // start. The last one is six bytes in UTF-8, as long as an RRGGBB form, so it has to be refused
  // for its digits and not its length.
  for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#GGGGGG", "FF0000", "whitish", "#FF0000 ", "#ÿÿÿ"}) {
    // On failure the output must keep its earlier value, so callers can put a default there first.
    Color untouched{0.25f, 0.25f, 0.25f, 0.25f};
    EXPECT_FALSE(TryParseHtmlColor(bad, untouched)) << bad;
    EXPECT_EQ(untouched, (Color{0.25f, 0.25f, 0.25f, 0.25f})) << bad;
  }
}

TEST(ExtensionMethodsColor, ParseColorCachesSuccessesAndWarnsOnEveryFailure) {
  testsupport::PlatformLogCapture log;
  // The cache may already hold entries from before this test, so its size is compared with this
  // and not with zero.
  const size_t before = ExtensionMethods::colorCache().size();
  // 0x33 is 51, and 51/255 is 0.2; 0x66 and 0x99 give 0.4 and 0.6 in the same way.
  EXPECT_EQ(ExtensionMethods::ParseColor(std::string("#336699")), (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(ExtensionMethods::ParseColor(std::string("#336699")), (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(ExtensionMethods::colorCache().size(), before + 1);
  EXPECT_TRUE(ExtensionMethods::colorCache().contains("#336699"));
  EXPECT_FALSE(ExtensionMethods::colorCache().contains("#336699 "));
  EXPECT_TRUE(log.lines.empty());

  EXPECT_EQ(ExtensionMethods::ParseColor(std::string("not a colour")), Color::White());
  // Failures are not cached, so the repeated call parses again and logs a second warning.
  EXPECT_EQ(ExtensionMethods::ParseColor(std::string("not a colour")), Color::White());
  EXPECT_EQ(ExtensionMethods::colorCache().size(), before + 1);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Warning);
  EXPECT_EQ(log.lines[0].text, "Failed to Parse color not a colour");

  const Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
  // The argument type picks the overload. The string_view one takes a fallback and neither fills
  // the cache nor logs: the count of lines below is still 2 after "nope".
  EXPECT_EQ(ExtensionMethods::ParseColor(std::string_view("#000000"), fallback), Color::Black());
  EXPECT_EQ(ExtensionMethods::ParseColor(std::string_view("nope"), fallback), fallback);
  EXPECT_FALSE(ExtensionMethods::colorCache().contains("#000000"));
  EXPECT_EQ(log.lines.size(), 2u);
}

// FromFaction accepts the caller's own enum type, so the test can bring a small one.
enum class TestFaction : uint8_t { NONE = 0, ZERA = 1, COVEN = 2, SERIALKILLER = 3 };

TEST(ExtensionMethodsColor, FactionColours) {
  Color c = Color::Clear();
  ExtensionMethods::FromFaction(c, TestFaction::ZERA);
  EXPECT_EQ(c, (Color{6 / 255.0f, 224 / 255.0f, 12 / 255.0f, 1}));
  ExtensionMethods::FromFaction(c, TestFaction::COVEN);
  EXPECT_EQ(c, (Color{181 / 255.0f, 69 / 255.0f, 1, 1}));
  // 200 matches no enumerator, but it is a valid value of the enum because the underlying type is
  // fixed as uint8_t.
  for (TestFaction f : {TestFaction::NONE, TestFaction::SERIALKILLER, static_cast<TestFaction>(200)}) {
    // Cleared on each pass so that white has to be written, not left over from the faction before.
    c = Color::Clear();
    ExtensionMethods::FromFaction(c, f);
    EXPECT_EQ(c, Color::White());
  }
}

// ---- XML

TEST(ExtensionMethodsXml, HasAttributeIsExactAndOnlyOnElements) {
  pugi::xml_document doc;
  // "Style" has an empty value, so the check must go by presence and not by content. The trailing
  // text gives the root a last child that is not an element.
  ASSERT_TRUE(doc.load_string("<Root key=\"a\" Style=\"\"><Child/>text</Root>"));
  const pugi::xml_node root = doc.child("Root");
  EXPECT_TRUE(ExtensionMethods::HasAttribute(root, "key"));
  EXPECT_TRUE(ExtensionMethods::HasAttribute(root, "Style"));
  EXPECT_FALSE(ExtensionMethods::HasAttribute(root, "style"));
  EXPECT_FALSE(ExtensionMethods::HasAttribute(root.child("Child"), "key"));
  EXPECT_FALSE(ExtensionMethods::HasAttribute(root.last_child(), "key"));  // the text node
  // A default-constructed pugixml node is a null handle, and it counts as having no attributes.
  EXPECT_FALSE(ExtensionMethods::HasAttribute(pugi::xml_node(), "key"));
}

TEST(ExtensionMethodsXml, DeserializeReadsTheRecordOrNothing) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<StringTable><Entry key=\"GUI_OK\">OK</Entry></StringTable>"));
  auto table = ExtensionMethods::Deserialize<XMLStringTable::StringTable>(doc);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->entries.size(), 1u);
  EXPECT_EQ(table->entries[0].key, "GUI_OK");
  EXPECT_EQ(table->entries[0].value, "OK");

  testsupport::PlatformLogCapture log;
  pugi::xml_document other;
  // This is well-formed XML with a different root element, so the document loads and the refusal
  // comes from Deserialize.
  ASSERT_TRUE(other.load_string("<Shop/>"));
  EXPECT_FALSE(ExtensionMethods::Deserialize<XMLStringTable::StringTable>(other));
}

// ---- Layout and scene objects

struct ExtensionMethodsScene : ::testing::Test {
  // Members are destroyed in reverse order, so the engine scope goes first while the log is still
  // being captured. Swapping the two would change that.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
};

TEST_F(ExtensionMethodsScene, AnchorPresets) {
  using P = ExtensionMethods::AnchorPresets;
  // Equal `min` and `max` pin the rectangle to a point; where they differ, it stretches along that
  // axis. A y of 1 is the top edge.
  struct Case {
    P preset;
    Vector2 min, max;
  } cases[] = {
      {P::TopLeft, {0, 1}, {0, 1}},
      {P::TopCenter, {0.5f, 1}, {0.5f, 1}},
      {P::TopRight, {1, 1}, {1, 1}},
      {P::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
      {P::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {P::MiddleRight, {1, 0.5f}, {1, 0.5f}},
      {P::BottomLeft, {0, 0}, {0, 0}},
      {P::BottomCenter, {0.5f, 0}, {0.5f, 0}},
      {P::BottomRight, {1, 0}, {1, 0}},
      {P::VertStretchLeft, {0, 0}, {0, 1}},
      {P::VertStretchRight, {1, 0}, {1, 1}},
      {P::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {P::HorizStretchTop, {0, 1}, {1, 1}},
      {P::HorizStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {P::HorizStretchBottom, {0, 0}, {1, 0}},
      {P::StretchAll, {0, 0}, {1, 1}},
      // These keep whatever anchors the rectangle had.
      {P::None, {0.25f, 0.75f}, {0.3f, 0.8f}},
      {P::BottomStretch, {0.25f, 0.75f}, {0.3f, 0.8f}},
      {static_cast<P>(18), {0.25f, 0.75f}, {0.3f, 0.8f}},
      {static_cast<P>(-1), {0.25f, 0.75f}, {0.3f, 0.8f}},
  };
  auto* rect = GameObject::Create("Panel").AddComponent<platform::RectTransform>();
  for (const Case& c : cases) {
    // The one rectangle is reused, so it is first given anchors that match no preset. A preset
    // that leaves anchors alone then shows these values, and not those of the row before.
    rect->SetAnchorMin({0.25f, 0.75f});
    rect->SetAnchorMax({0.3f, 0.8f});
    rect->SetAnchoredPosition({0, 0});
    // The position is set for every row, including None and the out-of-range values, which leave
    // the anchors as they are.
    ExtensionMethods::SetAnchor(*rect, c.preset, 12, -3);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{12, -3})) << static_cast<int>(c.preset);
    EXPECT_EQ(rect->anchorMin(), c.min) << static_cast<int>(c.preset);
    EXPECT_EQ(rect->anchorMax(), c.max) << static_cast<int>(c.preset);
  }
}

TEST_F(ExtensionMethodsScene, PivotPresets) {
  using P = ExtensionMethods::PivotPresets;
  // The named presets end before 10, so 10 and -1 check both sides of the range: the pivot set
  // ahead of each call must remain.
  struct Case {
    P preset;
    Vector2 pivot;
  } cases[] = {
      {P::TopLeft, {0, 1}},        {P::TopCenter, {0.5f, 1}},    {P::TopRight, {1, 1}},
      {P::MiddleLeft, {0, 0.5f}},  {P::MiddleCenter, {0.5f, 0.5f}}, {P::MiddleRight, {1, 0.5f}},
      {P::BottomLeft, {0, 0}},     {P::BottomCenter, {0.5f, 0}}, {P::BottomRight, {1, 0}},
      {P::BottomCenterCharacterAndPet, {0.5f, 0.1f}},
      {static_cast<P>(10), {0.2f, 0.3f}},
      {static_cast<P>(-1), {0.2f, 0.3f}},
  };
  auto* rect = GameObject::Create("Panel").AddComponent<platform::RectTransform>();
  for (const Case& c : cases) {
    rect->SetPivot({0.2f, 0.3f});
    ExtensionMethods::SetPivot(*rect, c.preset);
    EXPECT_EQ(rect->pivot(), c.pivot) << static_cast<int>(c.preset);
  }
}

TEST_F(ExtensionMethodsScene, SetLayerRecursiveSkipsOnlyTheObjectsOnSkippedLayers) {
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", *root.transform());
  GameObject& a1 = GameObject::Create("A1", *a.transform());
  GameObject& b = GameObject::Create("B", *root.transform());
  a.SetLayer(5);  // skipped, but its child is still visited
  b.SetLayer(2);
  b.SetActive(false);  // inactive objects are visited too

  const std::unordered_set<int> skip{5};
  // The skip set is passed by address and is optional. A skipped object keeps its layer without
  // cutting off its subtree: A stays on 5 while A1, below it, moves to 9.
  ExtensionMethods::SetLayerRecursive(root, 9, &skip);
  EXPECT_EQ(root.layer(), 9);
  EXPECT_EQ(a.layer(), 5);
  EXPECT_EQ(a1.layer(), 9);
  EXPECT_EQ(b.layer(), 9);

  // With no set given nothing is skipped, so A now leaves layer 5 as well.
  ExtensionMethods::SetLayerRecursive(root, 3);
  for (GameObject* g : {&root, &a, &a1, &b}) EXPECT_EQ(g->layer(), 3) << g->name();
}

TEST_F(ExtensionMethodsScene, ObjectHierarchyMarksObjectsSwitchedOffThemselves) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B", *a.transform());
  GameObject& c = GameObject::Create("C", *b.transform());
  b.SetActive(false);
  // The star marks an object's own switch, not its effective state: C is inactive here because its
  // parent is off, yet it has no star until it is switched off itself.
  EXPECT_EQ(ExtensionMethods::GetObjectHeirarchy(c), "A.B*.C");
  EXPECT_EQ(ExtensionMethods::GetObjectHeirarchy(a), "A");
  c.SetActive(false);
  EXPECT_EQ(ExtensionMethods::GetObjectHeirarchy(c), "A.B*.C*");

  ExtensionMethods::DumpObjectHeirarchy(c);
  // Stops the test before back() is called on an empty list, which would be undefined.
  ASSERT_FALSE(logs.lines.empty());
  EXPECT_EQ(logs.lines.back().text, "A.B*.C*");
}

// A type of this test's own, so a new object can't already hold one.
class Marker final : public platform::Component {};

TEST_F(ExtensionMethodsScene, GetOrAddComponentAddsOnce) {
  GameObject& go = GameObject::Create("Holder");
  Marker* first = ExtensionMethods::GetOrAddComponent<Marker>(go);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ExtensionMethods::GetOrAddComponent<Marker>(go), first);
  // Calling through the transform must reach the same object and find the component already there,
  // rather than add a second.
  EXPECT_EQ(ExtensionMethods::GetOrAddComponent<Marker>(*go.transform()), first);
  EXPECT_EQ(go.GetComponents<Marker>().size(), 1u);
}

// An axis-aligned box standing in for a box collider.
struct TestBox {
  // `min` must not exceed `max` on any axis, as std::clamp is undefined otherwise. A point inside
  // the box is its own closest point, at distance 0.
  Vector3 min, max;
  Vector3 ClosestPoint(Vector3 p) const {
    return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y), std::clamp(p.z, min.z, max.z)};
  }
};

// The squared distance to the closest point must be less than the squared radius. From {3, 1, 1}
// the closest point is {2, 1, 1}, so 1 < 2.25 passes for 1.5 and for -1.5, while 1 < 1 fails.
// Inside the box with radius 0 the comparison is 0 < 0, which fails too.
TEST(ExtensionMethodsVolumes, PointInsideMeNeedsToBeStrictlyWithinTheRadius) {
  const TestBox box{{0, 0, 0}, {2, 2, 2}};
  EXPECT_FALSE(ExtensionMethods::IsPointInsideMe(box, {1, 1, 1}, 0));  // inside, radius 0
  EXPECT_TRUE(ExtensionMethods::IsPointInsideMe(box, {1, 1, 1}, 0.1f));
  EXPECT_TRUE(ExtensionMethods::IsPointInsideMe(box, {3, 1, 1}, 1.5f));
  EXPECT_FALSE(ExtensionMethods::IsPointInsideMe(box, {3, 1, 1}, 1.0f));  // exactly at the radius
  EXPECT_TRUE(ExtensionMethods::IsPointInsideMe(box, {3, 1, 1}, -1.5f));  // only the squared radius counts
}

// ---- Positions

struct TestLocation {
  // There is no default constructor, so a conversion has to build the location from its three
  // coordinates at once.
  float x = 0, y = 0, z = 0;
  TestLocation(float px, float py, float pz) : x(px), y(py), z(pz) {}
};
struct TestLocation2d {
  float x = 0, y = 0;
  TestLocation2d(float px, float py) : x(px), y(py) {}
};

TEST(ExtensionMethodsPositions, ConversionsKeepTheGroundPlane) {
  const TestLocation l{1, 2, 3};
  EXPECT_EQ(ExtensionMethods::AsVector3(l), (Vector3{1, 2, 3}));
  EXPECT_EQ(ExtensionMethods::AsMotorixLocation(l), (Vector3{1, 2, 3}));
  const TestLocation back = ExtensionMethods::AsLocation<TestLocation>(Vector3{4, 5, 6});
  EXPECT_EQ(back.x, 4);
  EXPECT_EQ(back.y, 5);
  EXPECT_EQ(back.z, 6);
  // The 2D location's y takes the vector's z: {4, 5, 6} becomes (4, 6), and the height 5 is
  // dropped.
  const TestLocation2d ground = ExtensionMethods::AsLocation2d<TestLocation2d>(Vector3{4, 5, 6});
  EXPECT_EQ(ground.x, 4);
  EXPECT_EQ(ground.y, 6);
}

TEST(ExtensionMethodsPositions, LerpClampsT) {
  Vector3 r;
  const Vector3 a{0, 0, 0}, b{10, -10, 4};
  ExtensionMethods::Lerp(r, a, b, 0.5f);
  EXPECT_EQ(r, (Vector3{5, -5, 2}));
  // Without the clamp, a t of 2 would give {20, -20, 8}, beyond the end point.
  ExtensionMethods::Lerp(r, a, b, 2);
  EXPECT_EQ(r, b);
  ExtensionMethods::Lerp(r, a, b, -1);
  EXPECT_EQ(r, a);
}

TEST(ExtensionMethodsPositions, SmoothDampApproachesWithoutOvershooting) {
  const Vector3 target{10, 0, 0};
  Vector3 v{};
  Vector3 result{};

  // At the target: stays there, the velocity stays zero.
  ExtensionMethods::SmoothDamp(result, target, target, v, 0.3f, INFINITY, 0.02f);
  EXPECT_EQ(result, target);
  EXPECT_EQ(v, Vector3::Zero());

  // One step of 20 ms with a smooth time of 0.3 s, worked by hand.
  Vector3 current{0, 0, 0};
  // `v` is both input and output: it enters as zero from the call above and leaves holding the
  // speed for the next step.
  ExtensionMethods::SmoothDamp(result, current, target, v, 0.3f, INFINITY, 0.02f);
  const float omega = 2.0f / 0.3f, x = omega * 0.02f;
  // k is a polynomial approximation of exp(-x). Here x is about 0.133 and k about 0.875, so this
  // step moves from 0 to about 0.08 and leaves a speed of about 7.8.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float temp = (omega * -10.0f) * 0.02f;
  EXPECT_FLOAT_EQ(result.x, 10.0f + (-10.0f + temp) * k);
  EXPECT_FLOAT_EQ(v.x, (0 - omega * temp) * k);
  EXPECT_EQ(current, (Vector3{0, 0, 0}));  // inputs stay as they were

  // Converges monotonically over many steps.
  float last = result.x;
  current = result;
  // 200 steps of 20 ms are 4 seconds, over 13 smooth times, which is ample to come within a
  // thousandth. Both the position and `v` must be carried from step to step; resetting `v` would
  // make every step a start from rest.
  for (int i = 0; i < 200; ++i) {
    ExtensionMethods::SmoothDamp(result, current, target, v, 0.3f, INFINITY, 0.02f);
    EXPECT_GE(result.x, last);
    EXPECT_LE(result.x, 10.0f);
    last = result.x;
    current = result;
  }
  EXPECT_NEAR(result.x, 10.0f, 1e-3f);

  // A step that would overshoot lands exactly on the target with zero velocity.
  v = {1000, 0, 0};
  // By the formula alone this step would end near 20, well past the target at 10, so it is the
  // overshoot check that gives the exact result and clears the speed.
  ExtensionMethods::SmoothDamp(result, Vector3{9, 0, 0}, target, v, 0.3f, INFINITY, 1.0f);
  EXPECT_EQ(result, target);
  EXPECT_EQ(v, Vector3::Zero());

  // The maximum speed limits how far away the target is taken to be.
  v = {};
  // The distance is capped at maximum speed times smooth time, 5 * 1 = 5, so the target at 1000 is
  // treated as if it were at 5. The unlimited call below aims at 5 directly, with its own zero
  // velocity, and must take the same step.
  ExtensionMethods::SmoothDamp(result, Vector3{0, 0, 0}, Vector3{1000, 0, 0}, v, 1.0f, 5.0f, 0.02f);
  Vector3 unlimitedV{};
  Vector3 unlimited;
  ExtensionMethods::SmoothDamp(unlimited, Vector3{0, 0, 0}, Vector3{5, 0, 0}, unlimitedV, 1.0f, INFINITY, 0.02f);
  EXPECT_FLOAT_EQ(result.x, unlimited.x);
}

}  // namespace
