#include "foundation/json/JsonSerialization.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Colour : int32_t { Red = 1, Blue = 2 };
enum class Small : uint8_t { A = 1 };

struct Item {
  int32_t ItemID = 0;
  std::string Name;
  ZIRE_JSON_FIELDS(ItemID, Name)
  bool operator==(const Item&) const = default;
};

struct Sample {
  std::string sName = "x";
  int32_t iCount = 7;
  bool Enabled = false;
  Colour Tint = Colour::Red;
  std::vector<int32_t> Numbers;
  std::vector<Item> Items;
  Item Nested;
  float Scale = 1.5f;
  std::optional<int32_t> Maybe;
  std::map<std::string, int32_t> Table;
  Small Tiny = Small::A;
  uint8_t Byte = 0;
  ZIRE_JSON_FIELDS(sName, iCount, Enabled, Tint, Numbers, Items, Nested, Scale, Maybe, Table, Tiny, Byte)
  bool operator==(const Sample&) const = default;
};

struct Empty {
  ZIRE_JSON_FIELDS()
};

// A record owned elsewhere, declared beside it.
namespace outside {
struct Point {
  int32_t x = 0;
  int32_t y = 0;
};
ZIRE_JSON_FIELDS_OF(Point, x, y)
}  // namespace outside

// The application's record and its JSON mirror.
struct Account {
  std::string name;
  Colour colour = Colour::Red;
  int32_t derivedLength = 0;  // not on the wire
  bool operator==(const Account&) const = default;
};

struct AccountPod : IJsonPod<Account, AccountPod> {
  std::string Name;
  int32_t Colour = 0;
  ZIRE_JSON_FIELDS(Name, Colour)

  AccountPod& Pod(const Account& a) override {
    Name = a.name;
    Colour = static_cast<int32_t>(a.colour);
    return *this;
  }
  Account Unpod() const override {
    return Account{Name, static_cast<::Colour>(Colour), static_cast<int32_t>(Name.size())};
  }
};

Sample Filled() {
  Sample s;
  s.sName = "Zoë \"quoted\"";
  s.iCount = -2147483647 - 1;
  s.Enabled = true;
  s.Tint = Colour::Blue;
  s.Numbers = {1, 2, 3};
  s.Items = {{5, "five"}, {6, ""}};
  s.Nested = {9, "nine"};
  s.Scale = 0.25f;
  s.Maybe = 4;
  s.Table = {{"a", 1}, {"b", 2}};
  s.Tiny = static_cast<Small>(200);
  s.Byte = 255;
  return s;
}

TEST(JsonSerialization, CompactTextHasOneMemberPerFieldInDeclaredOrder) {
  const std::string text = JsonSerialization::Serialize(Filled());
  EXPECT_EQ(text,
            "{\"sName\":\"Zoë \\\"quoted\\\"\",\"iCount\":-2147483648,\"Enabled\":true,\"Tint\":2,\"Numbers\":[1,2,3],"
            "\"Items\":[{\"ItemID\":5,\"Name\":\"five\"},{\"ItemID\":6,\"Name\":\"\"}],\"Nested\":{\"ItemID\":9,\"Name\":\"nine\"},"
            "\"Scale\":0.25,\"Maybe\":4,\"Table\":{\"a\":1,\"b\":2},\"Tiny\":200,\"Byte\":255}");
  EXPECT_EQ(JsonSerialization::Serialize(Empty{}), "{}");
  EXPECT_EQ(JsonSerialization::Serialize(outside::Point{3, -4}), "{\"x\":3,\"y\":-4}");
}

TEST(JsonSerialization, PrettyTextSpansLinesAndReadsBackTheSame) {
  const Sample s = Filled();
  const std::string pretty = JsonSerialization::Serialize(s, true);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  EXPECT_EQ(JsonSerialization::Deserialize<Sample>(pretty), s);
  const std::string compact = JsonSerialization::Serialize(s);
  EXPECT_EQ(compact.find('\n'), std::string::npos);
  EXPECT_EQ(JsonSerialization::Deserialize<Sample>(compact), s);
}

TEST(JsonSerialization, ReadingTakesMembersByNameInAnyOrderAndKeepsDefaultsForMissingOrNull) {
  const auto s = JsonSerialization::Deserialize<Sample>(
      R"({"Unknown":{"deep":[1,2]},"iCount":12,"sName":null,"Nested":{"Name":"n"},"Maybe":null})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->iCount, 12);
  EXPECT_EQ(s->sName, "x");
  EXPECT_EQ(s->Nested.Name, "n");
  EXPECT_EQ(s->Nested.ItemID, 0);
  EXPECT_FALSE(s->Maybe);
  EXPECT_FLOAT_EQ(s->Scale, 1.5f);
  // A number that names no enumerator is kept as that number.
  EXPECT_EQ(static_cast<int32_t>(JsonSerialization::Deserialize<Sample>(R"({"Tint":57})")->Tint), 57);
  // Whole numbers written as floating point are accepted.
  EXPECT_EQ(JsonSerialization::Deserialize<Sample>(R"({"iCount":3.0})")->iCount, 3);
}

TEST(JsonSerialization, EmptyOrNullTextIsNoRecordButPodConversionOfItFails) {
  EXPECT_FALSE(JsonSerialization::Deserialize<Sample>(""));
  EXPECT_FALSE(JsonSerialization::Deserialize<Sample>("null"));
  EXPECT_THROW((JsonSerialization::Deserialize<Account, AccountPod>("")), JsonError);
  EXPECT_THROW((JsonSerialization::Deserialize<Account, AccountPod>("null")), JsonError);
  const Sample* none = nullptr;
  EXPECT_EQ(JsonSerialization::Serialize(none), "");
}

TEST(JsonSerialization, MalformedTextOrMembersThrowWithoutQuotingValues) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"sName":"secret-token")", "the text is not valid JSON (at byte 24)"},
      {"secret-token", "the text is not valid JSON (at byte 1)"},
      {"[1,2]", "the top-level value: expected an object"},
      {R"({"iCount":"12"})", "member 'iCount': expected a signed integer in range"},
      {R"({"iCount":2147483648})", "member 'iCount': expected a signed integer in range"},
      {R"({"iCount":-2147483649})", "member 'iCount': expected a signed integer in range"},
      {R"({"iCount":1.5})", "member 'iCount': expected a signed integer in range"},
      {R"({"iCount":1e300})", "member 'iCount': expected a signed integer in range"},
      {R"({"Byte":256})", "member 'Byte': expected an unsigned integer in range"},
      {R"({"Byte":-1})", "member 'Byte': expected an unsigned integer in range"},
      {R"({"Tiny":300})", "member 'Tiny': expected an unsigned integer in range"},
      {R"({"Enabled":1})", "member 'Enabled': expected true or false"},
      {R"({"sName":5})", "member 'sName': expected a string"},
      {R"({"Numbers":{}})", "member 'Numbers': expected an array"},
      {R"({"Items":[{"ItemID":1},{"ItemID":"secret"}]})", "member 'Items[1].ItemID': expected a signed integer in range"},
      {R"({"Nested":[]})", "member 'Nested': expected an object"},
      {R"({"Numbers":[1,null]})", "member 'Numbers[1]': expected a signed integer in range"},
      // A float field has no value for a number past its range.
      {R"({"Scale":1e300})", "member 'Scale': expected a number in range"},
      {R"({"Scale":-3.5e38})", "member 'Scale': expected a number in range"},
  };
  for (const Case& c : cases) {
    try {
      (void)JsonSerialization::Deserialize<Sample>(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
      EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
    }
  }
}

TEST(JsonSerialization, InvalidUtf8TextIsWrittenWithReplacementCharacters) {
  Item item{1, std::string("a\xFF" "b")};
  EXPECT_EQ(JsonSerialization::Serialize(item), "{\"ItemID\":1,\"Name\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(JsonSerialization, PodOperationsConvertThroughTheMirrorRecord) {
  const Account a{"Ann", Colour::Blue, 0};
  AccountPod pod;
  pod.Pod(a);
  const std::string viaPod = JsonSerialization::Serialize<Account, AccountPod>(a);
  EXPECT_EQ(viaPod, JsonSerialization::Serialize(pod));
  EXPECT_EQ(viaPod, R"({"Name":"Ann","Colour":2})");
  EXPECT_EQ((JsonSerialization::Deserialize<Account, AccountPod>(viaPod)), (Account{"Ann", Colour::Blue, 3}));
}

TEST(JsonSerialization, RunTimeTargetFillsAnyValue) {
  outside::Point p;
  EXPECT_TRUE(JsonSerialization::Deserialize(R"({"y":8})", JsonTarget::Of(p)));
  EXPECT_EQ(p.y, 8);
  std::vector<std::string> list;
  EXPECT_TRUE(JsonSerialization::Deserialize(R"(["a","b"])", JsonTarget::Of(list)));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(JsonSerialization::Deserialize("", JsonTarget::Of(list)));
}

// Swapping the serializer behind the facade changes all of its operations at once.
class RecordingSerializer : public JsonSerializer {
 public:
  std::vector<std::string>* calls;
  explicit RecordingSerializer(std::vector<std::string>* c) : calls(c) {}
  std::string Serialize(const JsonSource&, bool pretty) override {
    calls->push_back(pretty ? "Serialize pretty" : "Serialize");
    return "fake";
  }
  bool Deserialize(std::string_view s, const JsonTarget& target) override {
    calls->push_back("Deserialize " + std::string(s));
    target.ReadFrom(JsonValue::parse(R"({"Name":"from fake","Colour":1})"));
    return true;
  }
};

TEST(JsonSerialization, AnotherSerializerBehindTheFacadeServesEveryOperation) {
  std::vector<std::string> calls;
  auto previous = JsonSerialization::ReplaceSerializer(std::make_unique<RecordingSerializer>(&calls));
  const Account a{"Ann", Colour::Blue, 0};
  EXPECT_EQ(JsonSerialization::Serialize(a.name), "fake");
  EXPECT_EQ((JsonSerialization::Serialize<Account, AccountPod>(a, true)), "fake");
  EXPECT_EQ(JsonSerialization::Deserialize<AccountPod>("t1")->Name, "from fake");
  EXPECT_EQ((JsonSerialization::Deserialize<Account, AccountPod>("t2")).name, "from fake");
  AccountPod target;
  EXPECT_TRUE(JsonSerialization::Deserialize("t3", JsonTarget::Of(target)));
  JsonSerialization::ReplaceSerializer(std::move(previous));
  EXPECT_EQ(calls, (std::vector<std::string>{"Serialize", "Serialize pretty", "Deserialize t1", "Deserialize t2", "Deserialize t3"}));
  EXPECT_EQ(JsonSerialization::Serialize(a.name), "\"Ann\"");
}

}  // namespace
