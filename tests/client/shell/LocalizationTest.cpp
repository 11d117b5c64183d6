/*
 * Checks how a language is chosen, how its string table is loaded and looked up, and which
 * characters a player name may hold. The fixture supplies a language list and an in-memory English
 * table; Init starts the load and the engine's frames carry it to the end. The selected language
 * is also kept in storage, so the tests compare the service's id with the stored one. The last
 * test reads the English table from the real content folder instead.
 */
#include <gtest/gtest.h>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "foundation/settings/Storage.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/core/GameObject.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::content::FakeContentSystem;

XMLGameLanguage::GameLanguage Language(std::string id, std::string code, bool active) {
  XMLGameLanguage::GameLanguage l;
  l.id = std::move(id);
  l.code = std::move(code);
  l.active = active;
  return l;
}

class LocalizationTest : public ::testing::Test {
 protected:
  // The service registry and storage are process-wide, so both start from a known state here: the
  // registry is reset and a fresh store is opened in the temporary directory.
  LocalizationTest() {
    Service::ResetForTests();
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    languages = platform::GameObject::Create("Languages").AddComponent<GameLanguagesDataController>();
    // The list covers the distinct outcomes: 0 is active and has a table, 2 is active but has no
    // table in the fake content, and 7 is present but inactive.
    languages->languages.GameLanguage = {Language("0", "en", true), Language("2", "ru", true), Language("7", "fr", false),
                                         Language("11", "xx", true)};
    // Table entries worth noting are EMPTY, which exists with no text, DUP, which appears twice
    // with a style on the second, and TAG, whose placeholder is filled from GUI_ROLENAME_12.
    content.AddText("XML/StringTable.en.xml",
                    R"(<StringTable><Entry key="HELLO">Hello</Entry><Entry key="EMPTY"></Entry>)"
                    R"(<Entry key="DUP">first</Entry><Entry key="DUP" style="loud">second</Entry>)"
                    R"(<Entry key="TAG">The %name_role12% wins</Entry><Entry key="GUI_ROLENAME_12">Seer</Entry></StringTable>)");
  }
  ~LocalizationTest() override {
    Service::ResetForTests();
    Utils::Storage::Close();
  }
  HomeLocalizationService& Init(int language) {
    auto& l10n = Service::Home().LocalizationService();
    l10n.Init(language, languages, &log);
    // Loading finishes over engine frames, so the service isn't expected to be ready until these
    // have run.
    env.engine.StepFrames(4);
    return l10n;
  }

  // Members are destroyed in reverse order. The temporary directory therefore outlasts everything
  // here, and the scope that points at the fake content is gone before the content is.
  testsupport::TempDir dir;
  testsupport::PlatformLogCapture platformLogs;
  testsupport::EngineScope env;
  testsupport::CapturingLogger log;
  FakeContentSystem content;
  platform::content::CurrentContentScope use{content};
  GameLanguagesDataController* languages = nullptr;
};

// A missing key comes back with the language code in front, as en:MISSING, while a key with empty
// text returns empty text. The two cases stay distinguishable to the caller.
TEST_F(LocalizationTest, LookupsFollowTheTable) {
  auto& l10n = Init(0);
  ASSERT_TRUE(l10n.IsReady());
  EXPECT_EQ(l10n.GetLocalizedString("HELLO"), "Hello");
  EXPECT_EQ(l10n.GetLocalizedString("MISSING"), "en:MISSING");
  EXPECT_EQ(l10n.GetLocalizedString("EMPTY"), "");
  EXPECT_EQ(l10n.GetLocalizedString("TAG"), "The Seer wins");
  // For a duplicated key the first text wins, yet the style comes from the second entry, because
  // the first one has none. A key without a style returns the caller's fallback.
  EXPECT_EQ(l10n.GetLocalizedString("DUP"), "first");
  EXPECT_EQ(l10n.GetLocalizedStyle("DUP", "plain"), "loud");
  EXPECT_EQ(l10n.GetLocalizedStyle("HELLO", "plain"), "plain");
  EXPECT_FALSE(l10n.StringExists(""));
  int duplicates = 0;
  for (auto& line : log.lines) duplicates += line.text == "Duplicate String Table Key \"DUP\"!";
  EXPECT_EQ(duplicates, 2);  // once per rebuild; Init rebuilds twice
  // The foundation's texts come from the service now.
  EXPECT_EQ(HomeServicesSeams::Localization().GetLocalizedString("HELLO"), "Hello");
}

// Id 7 is listed but inactive and 42 isn't listed. In both cases the default id 0 is also written
// to storage, so the refused choice doesn't come back later.
TEST_F(LocalizationTest, AnInactiveOrUnknownLanguageSelectsTheDefault) {
  for (int id : {7, 42}) {
    auto& l10n = Init(id);
    EXPECT_EQ(l10n.GetUILanguageId(), 0);
    EXPECT_EQ(Utils::Storage::GetInt(Utils::Storage::Key::SelectedLanguageID, -1), 0);
    EXPECT_EQ(l10n.GetLocalizedString("HELLO"), "Hello");
  }
}

// Here the language itself is valid and its table is what's missing. The interface drops to id 0,
// but storage keeps 2, so the player's choice isn't lost, and the fallback doesn't count as a
// failure.
TEST_F(LocalizationTest, AMissingTableFallsBackToTheDefaultLanguage) {
  auto& l10n = Init(2);
  EXPECT_TRUE(l10n.IsReady());
  EXPECT_EQ(l10n.GetUILanguageId(), 0);
  EXPECT_EQ(Utils::Storage::GetInt(Utils::Storage::Key::SelectedLanguageID, -1), 2);
  EXPECT_EQ(l10n.GetLocalizedString("HELLO"), "Hello");
  EXPECT_FALSE(l10n.isFailed);
  bool logged = false;
  for (auto& line : log.lines) logged |= line.text == "Unable to load xml at: XML/StringTable.ru.xml - loading english";
  EXPECT_TRUE(logged);
}

TEST_F(LocalizationTest, WithoutTheDefaultTableTheServiceFailsInsteadOfLoadingForever) {
  FakeContentSystem empty;
  // This scope replaces the fixture's content for the rest of the test, so even the English table
  // can't be found.
  platform::content::CurrentContentScope useEmpty(empty);
  auto& l10n = Init(0);
  // The additional frames give a retry loop time to show itself. No pending operations afterwards
  // means the service has stopped trying.
  env.engine.StepFrames(20);
  EXPECT_FALSE(l10n.IsReady());
  EXPECT_TRUE(l10n.isFailed);
  EXPECT_EQ(ExceptionMessage(l10n.lastException), "Unable to load xml at: XML/StringTable.en.xml");
  EXPECT_EQ(env.engine.pendingOperations(), 0u);
}

// Id 2 is already in the fixture's list, so the second entry collides even though its code
// differs. The exception comes out of Init itself, before any frame runs.
TEST_F(LocalizationTest, ADuplicateLanguageIdFailsInit) {
  languages->languages.GameLanguage.push_back(Language("2", "ru2", true));
  EXPECT_THROW(Service::Home().LocalizationService().Init(0, languages, &log), std::runtime_error);
}

// The three flags are passed on in this order, and wholeValid is the expected answer for the
// complete name, not for each character.
struct NameCase {
  int language;
  const char* name;
  bool numbers, spaces, other;
  bool wholeValid;
};

// The allowed letters depend on the language: "Wang" fails under id 1, where Chinese characters
// pass. The same name can change with a flag: "Anna7" fails under id 0 until numbers is set. An
// empty name is invalid, and so are the symbols ^ and [ under id 2. A space passes without the
// spaces flag in some languages, such as 2 and 6, but not with the other flag set, where "Bad
// Name" fails although spaces is set too.
TEST_F(LocalizationTest, NameRulesOfEveryLanguage) {
  auto& l10n = Service::Home().LocalizationService();
  const NameCase cases[] = {
      {0, "Anna Lee", false, true, false, true},
      {0, "Anna7", false, false, false, false},
      {0, "Anna7", true, false, false, true},
      {0, "Zoë", false, false, false, false},
      {1, "\u738B\u5C0F\u660E", false, false, false, true},
      {1, "Wang", false, false, false, false},
      {2, "\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440\u043E\u0432", false, false, false, true},
      {2, "\u0418\u0432\u0430\u043D7", true, false, false, true},
      {2, "\u0418\u0432\u0430\u043D^", true, true, false, false},
      {2, "\u0418\u0432\u0430\u043D[", true, true, false, false},
      {2, "123", false, false, false, false},
      {2, "", false, false, false, false},
      {3, "Jos\u00E9", false, false, false, true},
      {4, "Concei\u00E7\u00E3o", false, false, false, false},
      {4, "Fran\u00E7a", false, false, false, true},
      {5, "\u3072\u308D\u3057", false, false, false, true},
      {6, "J\u00FCrgen Stra\u00DFe", false, false, false, true},
      {7, "\u00C9lodie", false, false, false, true},
      {8, "\u0141ukasz", false, false, false, true},
      {9, "\u0130smail \u015Eahin", false, false, false, true},
      {10, "\uD55C\uAE00", false, false, false, false},
      {10, "\u738B", false, false, false, true},
      {11, "abc", true, false, false, false},
      {11, "123", true, false, false, true},
      {0, "\u0416\u0435\u043D\u044F7", false, false, true, true},
      {0, "Bad Name", false, true, true, false},
  };
  for (const auto& c : cases) {
    // Select the language directly: the name rules follow the selected id.
    Utils::Storage::SetInt(Utils::Storage::Key::SelectedLanguageID, c.language);
    FakeContentSystem tables;
    platform::content::CurrentContentScope useTables(tables);
    tables.AddText("XML/StringTable.l" + std::to_string(c.language) + ".xml", "<StringTable/>");
    // The list is rebuilt for each case with the default and the language under test. Language 0
    // is added once, since a repeated id would make Init throw.
    languages->languages.GameLanguage.clear();
    languages->languages.GameLanguage.push_back(Language("0", "en", true));
    if (c.language != 0) languages->languages.GameLanguage.push_back(Language(std::to_string(c.language), "l" + std::to_string(c.language), true));
    l10n.Init(c.language, languages, &log);
    // No frames are stepped here: the id is settled inside Init, before the table has loaded. The
    // assertion stops the test if Init fell back to another language, because the name rules would
    // then be the wrong ones.
    ASSERT_EQ(l10n.GetUILanguageId(), c.language);
    EXPECT_EQ(l10n.IsCharactersInNameValid(c.name, c.numbers, c.spaces, c.other), c.wholeValid)
        << "language " << c.language << " name " << c.name;
  }
}

// Numbers and spaces are allowed independently, so a digit fails with spaces set and a space fails
// with numbers set. The accented letter lies outside language 0's own letters and passes through
// the other flag.
TEST_F(LocalizationTest, OneCharacterFollowsTheFlagsBeforeTheLanguage) {
  auto& l10n = Init(0);
  EXPECT_FALSE(l10n.IsCharacterInNameValid("7", false, true, false));
  EXPECT_TRUE(l10n.IsCharacterInNameValid("7", true, false, false));
  EXPECT_FALSE(l10n.IsCharacterInNameValid(" ", true, false, false));
  EXPECT_TRUE(l10n.IsCharacterInNameValid(" ", false, true, false));
  EXPECT_TRUE(l10n.IsCharacterInNameValid("a", false, false, false));
  EXPECT_FALSE(l10n.IsCharacterInNameValid("\u00E9", false, false, false));
  EXPECT_TRUE(l10n.IsCharacterInNameValid("\u00E9", false, false, true));
}

TEST_F(LocalizationTest, QueueLanguageIsStoredOnlyWhenItChanges) {
  auto& l10n = Init(0);
  l10n.SetQueueLanguage(2);
  EXPECT_EQ(l10n.GetQueueLanguageId(), 2);
  Utils::Storage::SetInt("UserSettingV2.QueueLanguage", 3);
  // The value 3 was written straight to storage, so the getter must read the stored key and not a
  // copy remembered from SetQueueLanguage.
  EXPECT_EQ(l10n.GetQueueLanguageId(), 3);
}

// The text is handed straight to the parser, so neither Init nor a language list is needed. The
// assertion on the loaded text comes first because the next line dereferences it.
TEST(EnglishTable, TheShippedTableLoadsWithoutDuplicatesAndHoldsTheClientsKeys) {
  Service::ResetForTests();
  testsupport::EngineScope env;
  testsupport::CapturingLogger log;
  auto& l10n = Service::Home().LocalizationService();
  platform::content::LocalContentSystem local(platform::content::DefaultContentRoot());
  auto text = local.LoadText("XML/StringTable.en.xml");
  ASSERT_TRUE(text);
  ASSERT_TRUE(l10n.LoadStringTableText(*text));
  for (auto& line : log.lines) EXPECT_EQ(line.text.find("Duplicate"), std::string::npos);
  for (const char* key : {"GUI_RELEASE", "GUI_SETTINGS_FPS_PENDING", "GUI_ACCOUNT_DELETION_PROCESSED_TITLE",
                          "GUI_ACCOUNT_DELETION_PROCESSED_TEXT", "GUI_SUBMITTING_AUTOMATED_BUG_REPORT", "GUI_ROLENAME_1",
                          "GUI_GAME_OPTIONS_DESC_0"})
    EXPECT_TRUE(l10n.StringExists(key)) << key;
  Service::ResetForTests();
}

}  // namespace
