// The code boxes' rules: the redeem table, the full-length rule, the creator service's answers
// and page addresses, when paging stops, the match of a typed code, and the attribution time.

#include <gtest/gtest.h>

#include "client/shop/store/CodeRules.h"

namespace {

using Home::Shared::Enums::RedeemResult;
using Icon = DialogDetails::IconType;

// Checks one row per result value. The raw integers are cast to the enum, so the table can also
// hold values without a row of their own: 0, 9 and -1 all fall back to the GUI_ERROR key with
// known false. Values 4 to 6 count as known although their keys are only numbered errors.
TEST(CodeRulesTest, EveryRedeemResultHasItsRow) {
  struct Case {
    int32_t value;
    const char* key;
    Icon icon;
    const char* sound;
    bool known;
  };
  const Case cases[] = {
      {1, "GUI_REDEEM_CODE_INCORRECT", Icon::ERROR, "Audio/UI/Error.wav", true},
      {2, "GUI_REDEEM_CODE_ALREADY_USED", Icon::ERROR, "Audio/UI/Error.wav", true},
      {3, "GUI_REDEEM_CODE_SUCCESS", Icon::DEFAULT, "Audio/UI/PurchaseSound.wav", true},
      {4, "GUI_REDEEM_CODE_ERROR_4", Icon::ERROR, "Audio/UI/Error.wav", true},
      {5, "GUI_REDEEM_CODE_ERROR_5", Icon::ERROR, "Audio/UI/Error.wav", true},
      {6, "GUI_REDEEM_CODE_ERROR_6", Icon::ERROR, "Audio/UI/Error.wav", true},
      {0, "GUI_ERROR", Icon::ERROR, "Audio/UI/Error.wav", false},
      {9, "GUI_ERROR", Icon::ERROR, "Audio/UI/Error.wav", false},
      {-1, "GUI_ERROR", Icon::ERROR, "Audio/UI/Error.wav", false},
  };
  for (const Case& c : cases) {
    const CodeRules::RedeemRow row = CodeRules::ForRedeemResult(static_cast<RedeemResult>(c.value));
    EXPECT_EQ(row.key, c.key) << c.value;
    EXPECT_EQ(row.icon, c.icon) << c.value;
    EXPECT_EQ(row.sound, c.sound) << c.value;
    // This is what separates a known failure from the fallback, since both carry the same error
    // icon and sound.
    EXPECT_EQ(row.known, c.known) << c.value;
  }
}

TEST(CodeRulesTest, ARedeemCodeIsFullAtTheLimitAndSentTrimmed) {
  EXPECT_FALSE(CodeRules::IsFullRedeemCode(u"ABCDEFGHIJK", 12));
  EXPECT_TRUE(CodeRules::IsFullRedeemCode(u"ABCDEFGHIJKL", 12));
  // One blank, ten letters and one blank make 12, so the length check passes on the untrimmed text
  // even though trimming would leave only ten characters.
  EXPECT_TRUE(CodeRules::IsFullRedeemCode(u" ABCDEFGHIJ ", 12)) << "blanks count toward the length";
  EXPECT_FALSE(CodeRules::IsFullRedeemCode(u"", 0)) << "no limit: no length is full";
  EXPECT_EQ(CodeRules::Trimmed(" ABCDEFGHIJ \t"), "ABCDEFGHIJ");
}

TEST(CodeRulesTest, PageAddressesCarryThePageAndTheGroupLast) {
  // The template keeps %pagenum% as a placeholder and ends in an open groupId=, so the page number
  // is substituted and the group id goes at the end.
  const std::string templ = CodeRules::CreatorRequestTemplate("https://creators.test/");
  EXPECT_EQ(templ, "https://creators.test/v1/attributions/creators?page=%pagenum%&pageSize=100&groupId=");
  EXPECT_EQ(CodeRules::CreatorPageAddress(templ, 3, "group_id_of_21_chars_"),
            "https://creators.test/v1/attributions/creators?page=3&pageSize=100&groupId=group_id_of_21_chars_");
  // The id must be percent-encoded: a raw & would start a second pageSize parameter, and a raw #
  // would turn the rest into a fragment that is not sent.
  EXPECT_EQ(CodeRules::CreatorPageAddress(templ, 1, "g&pageSize=1#x y"),
            "https://creators.test/v1/attributions/creators?page=1&pageSize=100&groupId=g%26pageSize%3D1%23x%20y")
      << "the group id stays one query value";
}

TEST(CodeRulesTest, CreatorAnswersReadLeniently) {
  const auto data = CodeRules::CreatorsData::FromJson(
      R"({"currentPage":1,"currentPageSize":3,"totalCount":250,"creators":[
          {"id":"c1","name":"Moth","nexusUrl":"moth","logoImage":"","profileImage":""},
          {"id":"c2","name":"No code"},
          {"name":"No id","nexusUrl":"noid"},
          7]})");
  ASSERT_TRUE(data);
  // The total is the service's own figure and stays 250, although only one of the four entries
  // listed here is kept.
  EXPECT_EQ(data->totalCount, 250);
  ASSERT_EQ(data->creators.size(), 1u) << "entries without an id or a code are left out";
  EXPECT_EQ(data->creators[0].name, "Moth");
  // A bad entry is skipped, but a bad document fails as a whole: empty text, non-JSON, an array at
  // the root, or creators missing or not an array. Each failure must also fill in the error text.
  for (const char* bad : {"", "not json", "[]", R"({"totalCount":3})", R"({"creators":{}})"}) {
    std::string error;
    EXPECT_FALSE(CodeRules::CreatorsData::FromJson(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(CodeRulesTest, PagingStopsAtTheTotalAtAnEmptyPageAndPastTheLastPage) {
  // Builds the list as it stands after a page was merged in; the creators stay blank because only
  // their number matters here.
  const auto list = [](int total, size_t count) {
    CodeRules::CreatorsData data;
    data.totalCount = total;
    data.creators.resize(count);
    return data;
  };
  struct Case {
    const char* what;
    int total;
    size_t have, added;
    int page;
    bool next;
  };
  // With 100 per page, page 3 covers 300 places, so a total of 250 ends paging even with just 150
  // creators held. With a total of 1000, page 2 covers only 200, so a short page of 10 does not
  // stop it. In the fourth row neither limit is reached, and only the zero added ends it.
  const Case cases[] = {
      {"first of three pages", 250, 100, 100, 1, true},
      {"second of three", 250, 200, 100, 2, true},
      {"all there", 250, 250, 50, 3, false},
      {"a page that adds no one", 250, 100, 0, 2, false},
      {"short pages past the last page", 250, 150, 50, 3, false},
      {"a total the pages never reach", 1000, 110, 10, 2, true},
      {"an empty group", 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeRules::ShouldFetchNextPage(list(c.total, c.have), c.added, c.page), c.next) << c.what;
}

TEST(CodeRulesTest, ATypedCodeMatchesInAnyCaseButNotWithABlank) {
  CodeRules::CreatorsData data;
  // The two codes differ only in case, so both match the typed text and list order decides.
  data.creators = {{"c1", "", "Moth", "MothLantern", ""}, {"c2", "", "Second", "mothlantern", ""}};
  ASSERT_NE(CodeRules::FindCreator(data, "mothLANTERN"), nullptr);
  EXPECT_EQ(CodeRules::FindCreator(data, "mothLANTERN")->id, "c1") << "the first match";
  EXPECT_EQ(CodeRules::FindCreator(data, "mothlantern "), nullptr);
  EXPECT_EQ(CodeRules::FindCreator(data, ""), nullptr);
}

TEST(CodeRulesTest, TheAttributionTimeIsUtcIso8601AndLastsUnderSevenDays) {
  // Single-digit month, day, minute and second show that the text is zero-padded.
  const platform::DateTime entered = platform::DateTime::FromDate(2026, 3, 9, 14, 3, 9);
  EXPECT_EQ(CodeRules::FormatUtc(entered), "2026-03-09T14:03:09Z");
  EXPECT_EQ(CodeRules::ParseUtc("2026-03-09T14:03:09Z"), entered);
  // The fraction is dropped, and on the next line the +02:00 offset is subtracted, so 16:03:09
  // becomes 14:03:09 UTC.
  EXPECT_EQ(CodeRules::ParseUtc("2026-03-09T14:03:09.250Z"), entered);
  EXPECT_EQ(CodeRules::ParseUtc("2026-03-09T16:03:09+02:00"), entered);
  // Near misses are refused, not repaired: a blank in place of the T, a day or month that does not
  // exist, no zone, or text after the Z.
  for (const char* bad : {"", "3/9/2026 2:03:09 PM", "2026-03-09 14:03:09Z", "2026-02-30T10:00:00Z", "2026-03-09T14:03:09",
                          "2026-13-01T00:00:00Z", "2026-03-09T14:03:09Zjunk"})
    EXPECT_FALSE(CodeRules::ParseUtc(bad)) << bad;
  EXPECT_TRUE(CodeRules::IsAttributionCurrent(entered, entered.AddSeconds(6 * 86400)));
  // The limit is exclusive: 604799 seconds after entry is still current, 604800 is not.
  EXPECT_TRUE(CodeRules::IsAttributionCurrent(entered, entered.AddSeconds(7 * 86400 - 1)));
  EXPECT_FALSE(CodeRules::IsAttributionCurrent(entered, entered.AddSeconds(7 * 86400)));
}

}  // namespace
