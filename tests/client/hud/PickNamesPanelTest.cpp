// Name picking: the checks per language group, and what an accepted or a refused name does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/ProfanityFilterService.h"
#include "client/hud/PickNamesPanel.h"
#include "foundation/settings/Language.h"
#include "foundation/settings/Storage.h"
#include "platform/core/GameObject.h"
#include "protocol/game/Messages.h"
#include "tests/client/hud/HudTestMessages.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/support/TestEnv.h"

namespace {

// Each row pairs a language with both limits it must get. The three East Asian languages may use a
// single character but stop at 8, Russian needs 3 and stops at 10, and the others run from 3 to
// 20.
TEST(PickNamesRulesTest, LengthLimitsByLanguageGroup) {
  struct Row {
    Language language;
    int32_t minLength;
    int32_t maxLength;
  };
  const std::vector<Row> rows = {
      {Language::SIMPLIFIED_CHINESE, 1, 8}, {Language::JAPANESE, 1, 8}, {Language::KOREAN, 1, 8},
      {Language::RUSSIAN, 3, 10},           {Language::ENGLISH, 3, 20}, {Language::GERMAN, 3, 20},
      {Language::TURKISH, 3, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(LanguageToString(row.language));
    // The language goes in as a plain int32_t, which is what lets the check after the loop pass
    // 99, a number outside the tested languages.
    const PickNamesRules::Limits limits = PickNamesRules::LimitsFor(static_cast<int32_t>(row.language));
    EXPECT_EQ(limits.minLength, row.minLength);
    EXPECT_EQ(limits.maxLength, row.maxLength);
  }
  EXPECT_EQ(PickNamesRules::LimitsFor(99).minLength, 3) << "an unknown language counts as English";
}

// The rows fix which refusal wins when several apply. "<>" is both too short and bracketed and
// gets the bracket key, while "Da" is both too short and filtered and gets the length key, so the
// order is brackets, length, filter.
TEST(PickNamesRulesTest, RefusalsInTheirOrder) {
  struct Row {
    const char* name;
    std::string trimmed;
    Language language;
    bool filtered;
    std::string refusal;  // empty: sent
  };
  // Length counts characters and not bytes: the Russian row holds two letters in four UTF-8 bytes,
  // so a byte count would pass the minimum of 3. The Japanese row is one character in three bytes
  // and passes its minimum of 1.
  const std::vector<Row> rows = {
      {"two letters in English", "Al", Language::ENGLISH, false, "GUI_INPUT_VALIDATION_MIN_CHARS"},
      {"three letters in English", "Ali", Language::ENGLISH, false, ""},
      {"one character in Japanese", "\xE6\xA1\x9C", Language::JAPANESE, false, ""},
      {"two letters in Russian", "\xD0\x98\xD1\x8F", Language::RUSSIAN, false, "GUI_INPUT_VALIDATION_MIN_CHARS"},
      {"empty in Korean", "", Language::KOREAN, false, "GUI_INPUT_VALIDATION_MIN_CHARS"},
      {"both angle brackets, however long", "<b>Bold name</b>", Language::ENGLISH, false,
       "GUI_INPUT_VALIDATION_INVALID_CHARACTER"},
      {"short with both brackets: the brackets first", "<>", Language::ENGLISH, false,
       "GUI_INPUT_VALIDATION_INVALID_CHARACTER"},
      {"escaped brackets", "&lt;b&gt;Bold", Language::ENGLISH, false, "GUI_INPUT_VALIDATION_INVALID_CHARACTER"},
      {"only one bracket passes that test", "Ann<", Language::ENGLISH, false, ""},
      {"a filtered word", "Darn Dan", Language::ENGLISH, true, "GUI_NAME_REJECTED_FOR_VULGARITY"},
      {"too short before filtered", "Da", Language::ENGLISH, true, "GUI_INPUT_VALIDATION_MIN_CHARS"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Only the minimum is handed on, so an overlong name is no ground for refusal here; the
    // maximum reaches the player as the field's character limit.
    const int32_t minLength = PickNamesRules::LimitsFor(static_cast<int32_t>(row.language)).minLength;
    EXPECT_EQ(std::string(PickNamesRules::Refusal(row.trimmed, minLength, row.filtered)), row.refusal);
  }
}

struct PickNamesPanelTest : hudtest::HudFixture {
  PickNamesPanelTest() {
    // The store is opened in a fresh temporary directory before the game starts, so each test
    // begins without a stored name.
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    StartGame();
    // SentNames expects this seat in each decoded message.
    sim()->myPosition = 4;
    // One word has a replacement text and the other has none. The refusal test uses both to show
    // that either kind blocks a name, and "Blocked Bob" shows that case does not matter.
    GameServices::Instance().ProfanityFilter().filteredWords = {{"darn", "****", false, false},
                                                                {"blocked", "", true, false}};
    localization->Set({{"GUI_INPUT_VALIDATION_MIN_CHARS", "Too short"},
                       {"GUI_NAME_REJECTED_FOR_VULGARITY", "Not that name"}});
    SetGamePhase(GamePhase::PICK_NAMES);
  }
  // The destructor body runs before the members are destroyed, so the store is closed while its
  // directory still exists.
  ~PickNamesPanelTest() override { Utils::Storage::Close(); }

  // Builds a new canvas on each call and repoints root and panel at it. A test that opens a second
  // panel destroys the first root beforehand, since nothing here does so. The two frames let the
  // panel start, which is when it fills and focuses its field.
  PickNamesPanel& Open() {
    root = &platform::GameObject::Create("PickNamesCanvas");
    root->AddComponent<platform::RectTransform>();
    BuildPickNamesPanel(*root);
    panel = root->GetComponentInChildren<PickNamesPanel>(true);
    Frames(2);
    return *panel;
  }
  // Reads through panel, so it may be called only after Open.
  FWK_InputField& field() const { return *panel->nameInput; }
  // Decodes the name messages sent since the fixture was built. Nothing clears that record, so a
  // second submission yields both names in sending order.
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const auto& sent : gameMessages.sent) {
      if (sent.type != MessageType::PLAYER_NAME) continue;
      const auto message = hudtest::DecodeSent<PlayerNameMessage>(sent);
      // An EXPECT is needed here because a gtest ASSERT returns without a value and would not
      // compile in a function that returns a vector.
      EXPECT_EQ(message.playerId, 4);
      names.emplace_back(message.nameString.Get());
    }
    return names;
  }

  testsupport::TempDir dir;
  platform::GameObject* root = nullptr;
  PickNamesPanel* panel = nullptr;
};

TEST_F(PickNamesPanelTest, AnAcceptedNameIsSentTrimmedKeptForTheNextGameAndTheFieldEmpties) {
  Open();
  EXPECT_EQ(field().text(), "") << "nothing stored yet";
  EXPECT_EQ(field().characterLimit, 20);
  EXPECT_EQ(panel->minLength, 3);
  EXPECT_TRUE(field().isFocused()) << "the field takes the focus when the panel starts";

  panel->HandleSubmitName("  Wanderer ");
  EXPECT_EQ(SentNames(), std::vector<std::string>{"Wanderer"});
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::GameName), "Wanderer");
  EXPECT_EQ(field().text(), "");

  field().SetText("Second Pick");
  // The button passes no name, so this submission has to take its text from the field.
  panel->OnClickSubmitButton();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"Wanderer", "Second Pick"})) << "each submission sends anew";

  // The store outlives the panel, so the second panel can show only what the first one saved.
  platform::Object::Destroy(root);
  Frame();
  Open();
  EXPECT_EQ(field().text(), "Second Pick") << "the next name picking starts from the stored name";
}

TEST_F(PickNamesPanelTest, ARefusedNameStaysSendsNothingStoresNothingAndShowsWhy) {
  // Stored before Open, because the panel reads the stored name when it starts.
  Utils::Storage::SetString(Utils::Storage::Key::GameName, "Kept");
  Open();
  ASSERT_EQ(field().text(), "Kept");
  struct Row {
    std::string name;
    std::string shown;
  };
  const std::vector<Row> rows = {
      {"  Al  ", "Too short"},
      {"darn it", "Not that name"},      // only replaceable, still refused
      {"Blocked Bob", "Not that name"},  //
  };
  // "  Al  " has six characters as typed but two once trimmed, so its refusal shows that the
  // length is measured after trimming.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sounds.Clear();
    field().SetTextWithoutNotify(row.name);  // as typed, past the validator's repairs
    panel->OnSubmitNameText(field().text());
    EXPECT_EQ(panel->inputValidator->shownMessage(), row.shown);
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));
    EXPECT_EQ(field().text(), row.name) << "the field keeps what was typed, untrimmed";
  }
  // Checked once after the loop, so a name sent or stored by any of the three rows would show up.
  EXPECT_TRUE(SentNames().empty());
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::GameName), "Kept");
}

}  // namespace
