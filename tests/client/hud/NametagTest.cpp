// The nametags over the town's characters: the colour table, tags made on the town's request
// and following their characters through a camera onto an unevenly scaled canvas, the one
// ordering pass per frame that draws lower tags on top, tags that outlive their character, and
// the own-name label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/hud/HudNametag.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/client/hud/NametagTestSupport.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Goes by raw number so that values without a colour of their own can be tried too: 3, 6 and -1
// all have to come out white, the same as 0.
TEST(NametagColorTest, EveryColourComesFromTheTableAndAnythingElseIsWhite) {
  struct Case {
    int32_t value;
    platform::Color color;
  };
  const auto rgb = [](int r, int g, int b) { return platform::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  for (const Case c : {Case{0, rgb(255, 255, 255)}, Case{1, rgb(0xB5, 0x45, 0xFF)}, Case{2, rgb(0xFF, 0xBE, 0x00)},
                       Case{3, rgb(255, 255, 255)}, Case{4, rgb(0x77, 0x77, 0x77)}, Case{5, rgb(0x06, 0xE0, 0x0C)},
                       Case{6, rgb(255, 255, 255)}, Case{-1, rgb(255, 255, 255)}}) {
    SCOPED_TRACE(c.value);
    const platform::Color got = NametagColorExtensions::ToColor(static_cast<NametagColor>(c.value));
    // The tolerance is finer than one 8-bit step (1/255, about 0.004), so a channel that is off by
    // one still fails.
    EXPECT_NEAR(got.r, c.color.r, 1e-3);
    EXPECT_NEAR(got.g, c.color.g, 1e-3);
    EXPECT_NEAR(got.b, c.color.b, 1e-3);
    EXPECT_EQ(got.a, 1);
  }
  // Starts from a value that neither branch produces, so the check proves that FromFaction wrote
  // to its argument.
  NametagColor color = NametagColor::NPC;
  NametagColorExtensions::FromFaction(color, FactionType::COVEN);
  EXPECT_EQ(color, NametagColor::TRAITOR);
  // The colour is still TRAITOR on entry, so the first faction also shows that an earlier colour
  // is reset and not merely left in place.
  for (const FactionType faction : {FactionType::ZERA, FactionType::NONE, FactionType::VAMPIRE}) {
    NametagColorExtensions::FromFaction(color, faction);
    EXPECT_EQ(color, NametagColor::NONE);
  }
}

TEST(CharacterNametagRulesTest, TheTagShowsInTheLobbyAndInPlayButNotInTheLaterTrialOrAnyCinematic) {
  // Three kinds of trial: no prosecutor, a prosecutor in seat 4, and the special hangman value.
  // The last two hide the tag even in the early phases where the plain trial shows it.
  TrialData plain;
  TrialData prosecution;
  prosecution.prosecutorPosition = 4;
  TrialData hangman;
  hangman.prosecutorPosition = TrialData::HangmanProsecutor;
  struct Case {
    const char* name;
    GamePhase game;
    PlayPhase play;
    const TrialData* trial;
    TrialPhase trialPhase;
    bool cinematic;
    bool shown;
  };
  const Case cases[] = {
      {"lobby", GamePhase::LOBBY, PlayPhase::NONE, nullptr, TrialPhase::NONE, false, true},
      {"lobby under a cinematic", GamePhase::LOBBY, PlayPhase::NONE, nullptr, TrialPhase::NONE, true, false},
      {"name picking", GamePhase::PICK_NAMES, PlayPhase::NONE, nullptr, TrialPhase::NONE, false, false},
      {"results", GamePhase::RESULTS, PlayPhase::NONE, nullptr, TrialPhase::NONE, false, false},
      {"discussion", GamePhase::PLAY, PlayPhase::DISCUSSION, nullptr, TrialPhase::NONE, false, true},
      {"night", GamePhase::PLAY, PlayPhase::NIGHT, nullptr, TrialPhase::NONE, false, true},
      {"trial starting", GamePhase::PLAY, PlayPhase::TRIAL, &plain, TrialPhase::STARTING, false, true},
      {"trial before the defence", GamePhase::PLAY, PlayPhase::TRIAL, &plain, TrialPhase::PRE_DEFENSE, false, true},
      {"defence", GamePhase::PLAY, PlayPhase::TRIAL, &plain, TrialPhase::DEFENSE, false, false},
      {"judgment", GamePhase::PLAY, PlayPhase::TRIAL, &plain, TrialPhase::VOTING, false, false},
      {"a prosecution", GamePhase::PLAY, PlayPhase::TRIAL, &prosecution, TrialPhase::STARTING, false, false},
      {"the hangman", GamePhase::PLAY, PlayPhase::TRIAL, &hangman, TrialPhase::NONE, false, false},
      {"a trial not known yet", GamePhase::PLAY, PlayPhase::TRIAL, nullptr, TrialPhase::NONE, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Four rows share the plain trial, so its phase is set just before each check. Casting away
    // const is allowed because the objects themselves are not const; only the pointer in the row
    // is.
    if (c.trial) const_cast<TrialData*>(c.trial)->trialPhase = c.trialPhase;
    EXPECT_EQ(CharacterNametagRules::ShouldShowTag(c.game, c.play, c.trial, c.cinematic), c.shown);
  }

  DiscussionPlayerState player;
  // Without a player there is no name at all, which is kept apart from an empty name.
  EXPECT_EQ(CharacterNametagRules::ReadName(nullptr), std::nullopt);
  player.accountName = "ada_account";
  EXPECT_EQ(CharacterNametagRules::ReadName(&player), "ada_account") << "the account name until a name is picked";
  player.gameName = "Ada";
  EXPECT_EQ(CharacterNametagRules::ReadName(&player), "Ada");
  const std::string star = "<color=white><sprite=\"LobbyIcons\" name=\"Elder_Star\"></color>";
  // The star needs both the lobby flag and icon 1. The two calls after this one each drop one of
  // them and get the bare name back.
  EXPECT_EQ(CharacterNametagRules::WrapCharacterName("Ada", true, 1), star + "Ada");
  EXPECT_EQ(CharacterNametagRules::WrapCharacterName("Ada", false, 1), "Ada") << "the star is the lobby's";
  EXPECT_EQ(CharacterNametagRules::WrapCharacterName("Ada", true, 0), "Ada");
}

struct NametagTest : hudtest::HudFixture {
  NametagTest() {
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    camera = hudtest::MakeOnePixelMainCamera(input);
  }
  ~NametagTest() override { GameServices::Instance().Camera().mainCamera = nullptr; }

  // A nametag panel on a canvas of its own size, which the screen does not resize.
  HudNametagPanel& Panel(Vector2 canvasSize) {
    // The root canvas takes the screen's size, so the panel goes on a second canvas nested inside
    // it, which keeps the size the test asks for.
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<platform::Canvas>();
    GameObject& inner = GameObject::Create("Uneven", *root.transform());
    auto* rect = inner.AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(canvasSize);
    inner.AddComponent<platform::Canvas>();
    BuildNametagPanels(HudCanvas::PersistentElementsCanvas, inner);
    auto* panel = inner.GetComponentInChildren<HudNametagPanel>(true);
    // Lets the panel start before any character asks for a tag, because without a panel a request
    // returns null.
    Frame();
    return *panel;
  }
  // Runs no frame itself, so a test can still set the seat or replace the name before the
  // component first updates.
  HxmCharacterNametag& Character(const std::string& name, Vector3 at) {
    GameObject& object = GameObject::Create(name);
    object.transform()->SetPosition(at);
    auto* character = object.AddComponent<HxmCharacterNametag>();
    character->characterName = name;
    return *character;
  }
  // Null until the character has been given its tag, so tests run frames and check for null before
  // using it.
  static HudNametag* Tag(const HxmCharacterNametag& character) { return dynamic_cast<HudNametag*>(character.hudNametag.Get()); }
  // Lists the children from first to last, which is also the drawing order: the last name is drawn
  // on top. The inactive template is a child as well and appears in the list.
  static std::vector<std::string> Order(const HudNametagPanel& panel) {
    std::vector<std::string> names;
    for (int i = 0; i < panel.transform()->childCount(); ++i) names.push_back(panel.transform()->GetChild(i)->gameObject()->name());
    return names;
  }

  platform::Camera* camera = nullptr;
};

TEST_F(NametagTest, ATagIsMadeOnRequestAndHangsOverItsCharacterInCanvasUnits) {
  EXPECT_EQ(GameServices::Instance().Interface().CreateNameTag(), nullptr) << "no panel, no tag";
  HudNametagPanel& panel = Panel({2000, 300});
  // The template is only a pattern for new tags and stays inactive, so it never shows as a tag
  // itself.
  EXPECT_FALSE(panel.tagTemplate->gameObject()->activeSelf());
  EXPECT_EQ(panel.tagTemplate->gameObject()->name(), "NameTagTemplate");

  HxmCharacterNametag& ada = Character("Ada", {100, 40, 0});
  Frames(2);
  HudNametag* tag = Tag(ada);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->gameObject()->name(), "AdaNametag");
  EXPECT_EQ(tag->ourCharacterTag.Get(), &ada);
  EXPECT_EQ(tag->transform()->parent(), panel.transform());
  EXPECT_EQ(tag->nameTagText->text(), "Ada");
  // Screen (100, 50) with the head 10 units up; x by 2000/1000, y by 300/500.
  const Vector2 at = tag->rectTransform->anchoredPosition();
  EXPECT_FLOAT_EQ(at.x, 200);
  EXPECT_FLOAT_EQ(at.y, 30);
  // The key is the height negated, so a tag lower on the screen has a larger key and sorts later,
  // on top of the others.
  EXPECT_FLOAT_EQ(tag->sortHash, -30);

  ada.transform()->SetPosition({600, 240, 0});
  Frame();
  // x is 600 * 2000/1000 = 1200 and y is (240 + 10) * 300/500 = 150. Because the two axes scale
  // differently, a mix-up between them would show.
  EXPECT_FLOAT_EQ(tag->rectTransform->anchoredPosition().x, 1200);
  EXPECT_FLOAT_EQ(tag->rectTransform->anchoredPosition().y, 150);
}

// The canvas is as large as the screen here, so keys are simply minus the height plus 10: High
// starts at -410, Middle at -310 and Low at -110.
TEST_F(NametagTest, OnePassPerFrameDrawsLowerTagsOnTopAndEqualKeysNeverSwap) {
  HudNametagPanel& panel = Panel({1000, 500});
  // Highest on the screen first: the lowest must end up last, drawn over the others.
  HxmCharacterNametag& high = Character("High", {100, 400, 0});
  HxmCharacterNametag& middle = Character("Middle", {200, 300, 0});
  HxmCharacterNametag& low = Character("Low", {300, 100, 0});
  Frames(4);
  // Three tags and the template.
  ASSERT_EQ(panel.transform()->childCount(), 4);
  EXPECT_EQ(Order(panel), (std::vector<std::string>{"HighNametag", "MiddleNametag", "LowNametag", "NameTagTemplate"}))
      << "the template's key of 0 sorts it below every visible tag";

  // Reverse the heights: one pass moves each tag at most one place.
  panel.SetEnabled(false);  // the passes below are the only ones
  const auto move = [](HxmCharacterNametag& character, float y) {
    character.transform()->SetPosition({character.transform()->position().x, y, 0});
  };
  move(high, 100);
  move(low, 400);
  Frame();  // the tags follow their characters
  // The keys are now High -110, Middle -310, Low -410 and the template 0. Comparing neighbours
  // from the front, High changes places with Middle and then with Low, which leaves Middle, Low,
  // High. Middle and Low are still out of order and need the second pass.
  panel.SortPass();
  EXPECT_EQ(Order(panel), (std::vector<std::string>{"MiddleNametag", "LowNametag", "HighNametag", "NameTagTemplate"}));
  panel.SortPass();
  EXPECT_EQ(Order(panel), (std::vector<std::string>{"LowNametag", "MiddleNametag", "HighNametag", "NameTagTemplate"}));

  move(middle, 400);  // level with Low
  Frame();
  // Middle and Low now both have the key -410. Only a strictly larger key may move back; swapping
  // equal ones would make two level tags flicker over each other every frame.
  panel.SortPass();
  EXPECT_EQ(Order(panel), (std::vector<std::string>{"LowNametag", "MiddleNametag", "HighNametag", "NameTagTemplate"}));
  // Low drops to a key of -310 behind Middle's -410, so the two must change places. This time
  // nobody calls SortPass, which leaves the work to the enabled panel.
  move(low, 300);
  panel.SetEnabled(true);
  Frames(3);
  EXPECT_EQ(Order(panel), (std::vector<std::string>{"MiddleNametag", "LowNametag", "HighNametag", "NameTagTemplate"}))
      << "the frames' own passes settle the order";
}

TEST_F(NametagTest, ATagGoesWithItsCharacterAndStrangersOnThePanelOnlyWarn) {
  HudNametagPanel& panel = Panel({1000, 500});
  HxmCharacterNametag& ada = Character("Ada", {100, 100, 0});
  Frames(2);
  ASSERT_NE(Tag(ada), nullptr);
  // Taken while the character still exists, because afterwards the tag can no longer be reached
  // through it. The reference then tells whether the object is alive.
  const platform::Ref<GameObject> adasTag(Tag(ada)->gameObject());
  // A child of the panel that is no nametag. The ordering pass must log it and leave it where it
  // is, not remove it or fail on it.
  GameObject& stranger = GameObject::Create("Stranger", *panel.transform());
  stranger.AddComponent<platform::RectTransform>();
  // A tag whose owner goes without taking it along removes itself with a warning.
  auto* orphan = dynamic_cast<HudNametag*>(GameServices::Instance().Interface().CreateNameTag());
  ASSERT_NE(orphan, nullptr);
  GameObject& owner = GameObject::Create("Owner");
  orphan->SetOwner(owner.transform());
  orphan->gameObject()->SetName("OrphanNametag");
  platform::Object::Destroy(ada.gameObject());
  platform::Object::Destroy(&owner);
  // Several frames, since the owners have to be gone before the orphan can notice it, warn and
  // destroy itself.
  Frames(3);
  EXPECT_TRUE(testsupport::HasLine(engineLog, "My Character is null!"));
  EXPECT_TRUE(testsupport::HasLine(engineLog, "What is this object on the nametag panel?"));
  // Both tags are gone, while the template and the stranger survive the passes.
  EXPECT_EQ(Order(panel), (std::vector<std::string>{"NameTagTemplate", "Stranger"}));
  EXPECT_FALSE(adasTag.IsAlive()) << "a character's tag goes with it";

  platform::Object::Destroy(panel.gameObject());
  Frame();
  EXPECT_EQ(GameServices::Instance().Interface().CreateNameTag(), nullptr) << "the panel unregisters when it goes";
}

TEST_F(NametagTest, ASeatsCharacterTakesItsNameAndVisibilityFromTheGame) {
  Panel({1000, 500});
  EnterLobby(GameType::Custom, 0, 0, true);
  auto state = std::make_shared<DiscussionPlayerState>();
  // Seat 3 has to agree in three places: the state's own position, its index in the store and the
  // character's position below.
  state->position = 3;
  state->valid = true;
  state->accountName = "bo_account";
  state->lobbyIcon = 1;
  store().discussionPlayers[3].Data = state;
  HxmCharacterNametag& bo = Character("Character3", {100, 100, 0});
  bo.characterName = "a name the seat replaces";
  bo.position = 3;
  Frames(2);
  ASSERT_NE(Tag(bo), nullptr);
  // No name has been picked yet, so the account name is used, with the star in front for lobby
  // icon 1.
  EXPECT_EQ(Tag(bo)->nameTagText->text(), "<color=white><sprite=\"LobbyIcons\" name=\"Elder_Star\"></color>bo_account");
  EXPECT_TRUE(Tag(bo)->gameObject()->activeSelf());

  // The store holds this same object through a shared pointer, so the change is visible there
  // without assigning Data again.
  state->gameName = "Bo";
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  Frame();
  EXPECT_EQ(Tag(bo)->nameTagText->text(), "Bo") << "the picked name, without the lobby's star";
  EXPECT_TRUE(Tag(bo)->gameObject()->activeSelf());

  auto trial = std::make_shared<TrialData>();
  trial->defendantPosition = 1;
  trial->trialPhase = TrialPhase::DEFENSE;
  // The trial is stored before the phase turns to TRIAL. An unknown trial hides the tag as well,
  // so without this the check below would pass without ever testing the defence.
  GameModelWrites::Of(sim()->trialData).Set(trial);
  SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL);
  Frame();
  // Hiding only deactivates the tag. The character keeps it, which is why it can still be read
  // here.
  EXPECT_FALSE(Tag(bo)->gameObject()->activeSelf()) << "hidden through the defence";
  SetGamePhase(GamePhase::RESULTS);
  Frame();
  EXPECT_FALSE(Tag(bo)->gameObject()->activeSelf());
}

TEST_F(NametagTest, TheOwnNameLabelFollowsTheLocalPlayer) {
  // The seat and its player are in place before the label is built, so its first frame already
  // finds a name.
  sim()->myPosition = 2;
  auto state = std::make_shared<DiscussionPlayerState>();
  state->position = 2;
  state->valid = true;
  state->gameName = "Ada";
  store().discussionPlayers[2].Data = state;
  GameObject& root = GameObject::Create("Root");
  root.AddComponent<platform::RectTransform>();
  root.AddComponent<platform::Canvas>();
  // This canvas kind builds the label for the player's own name, where the other tests ask for the
  // panel of character tags.
  BuildNametagPanels(HudCanvas::RoleCardElementsCanvas, root);
  Frame();
  auto* own = root.GetComponentInChildren<HudNametagController>(true);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->nameText->text(), sim()->GetDisplayName(2));
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Set name for player 2 to " + sim()->GetDisplayName(2) + "."));
  state->gameName = "Ada Two";
  // No frame runs after the broadcast, so the label has to update from the notification itself.
  store().myDiscussionPlayer.Broadcast();
  EXPECT_EQ(own->nameText->text(), sim()->GetDisplayName(2));
  // Looks for the new name inside the text, because the display name may hold more than the picked
  // name. It also proves that the change arrived, which comparing two equal strings would not.
  EXPECT_NE(own->nameText->text().find("Ada Two"), std::string::npos);
}

}  // namespace
