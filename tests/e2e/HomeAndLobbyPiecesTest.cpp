// Pieces of the home scene and the lobby in the client as the program runs it, against the test
// servers: the home scene's banner and the popup a login message asks for; the home facade's
// ownership counts, pictures and names over the catalogs the client loaded; and in a custom
// lobby the host's one start button, the game options kept to the lobby, the console's
// achievement commands, a seat's nametag and the stackable notification; and, once the player
// is a ghost, a dead bot's challenge arriving in the client's bets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/home/HomePopupsController.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HudDebugPanel.h"
#include "client/hud/HudNametag.h"
#include "client/hud/HudStackableNotification.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using Category = ItemTypeCategory;

// Runs the real client in this process against the test servers and checks live scene objects,
// services and the facade instead of drawn pixels. Each test fills in server settings and options
// first, because they are handed over when the servers and client start, then pumps frames until a
// log line or condition shows that the piece is there. Two tests stop at the home scene; the other
// two go on to request a game once the login has completed. Objects arrive over several frames, so
// lookups are repeated inside the pumped conditions and a null result just means another round.
class HomeAndLobbyPiecesTest : public e2e::InProcessFixture {
 protected:
  template <typename T>
  static T* Find() {
    return platform::Object::FindObjectOfType<T>(true);
  }
  // Searches by object name and keeps a button only if it and its parents are active, so a start
  // button inside a hidden panel does not count.
  static std::vector<platform::Button*> ShownStartButtons() {
    std::vector<platform::Button*> shown;
    for (platform::Button* button : platform::Object::FindObjectsOfType<platform::Button>())
      if (button->gameObject()->name() == "StartButton" && button->gameObject()->activeInHierarchy()) shown.push_back(button);
    return shown;
  }
};

TEST_F(HomeAndLobbyPiecesTest, TheHomeSceneShowsTheBannerAndTheRankedRewardsTheServerLeft) {
  // Set before the servers start, so that the login already carries it. The checks below expect
  // this value to light entry 3 of the six.
  home.loginPopup = 603;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(testserver::ScriptedGameOptions{}));
  ASSERT_TRUE(Pump([&] { return HasLine("scene: HomeScene"); })) << Dump();
  LoginPopupRankedRewardsController* rewards = nullptr;
  // The lambda stores what it finds, so `rewards` is set once the wait succeeds; a timeout ends
  // the test here, before the pointer is used.
  ASSERT_TRUE(Pump([&] { return (rewards = Find<LoginPopupRankedRewardsController>()) != nullptr; })) << Dump();
  ASSERT_EQ(rewards->rankedRewardsList.size(), 6u);
  // Exactly one entry may be lit: index 3 is active, and 0, 1, 2, 4 and 5 must be off.
  for (size_t level = 0; level < rewards->rankedRewardsList.size(); ++level)
    EXPECT_EQ(rewards->rankedRewardsList[level]->activeSelf(), level == 3) << level;
  EXPECT_TRUE(rewards->mainPanel->activeSelf());
  EXPECT_FALSE(Service::Home().UserService().LoginPopup.has_value()) << "shown once, then cleared";

  HomeBannerController* banner = Find<HomeBannerController>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->usernameText->text(), "LocalPlayer");
  // Used only in the failure message. The check itself looks for the digits 500, whatever wording
  // the string table puts round them.
  const std::string points = Service::Home().LocalizationService().GetLocalizedString("GUI_TP_AMT");
  EXPECT_NE(banner->zeraPointText->text().find("500"), std::string::npos) << banner->zeraPointText->text() << " from " << points;

  // No frame runs between the call and the check, so closing has to hide the popup at once; the
  // object is still there to be asked.
  rewards->OnClose();
  EXPECT_FALSE(rewards->gameObject()->activeSelf());
}

TEST_F(HomeAndLobbyPiecesTest, TheHomeFacadeCountsNamesAndPicturesShopItemsFromTheLoadedCatalogs) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(testserver::ScriptedGameOptions{}));
  ASSERT_TRUE(Pump([&] { return HasLine("scene: HomeScene") && Homewise::AreServicesInitialized(); })) << Dump();
  UserInventory& inventory = Service::Home().UserService().Inventory();
  // Empties whatever the login brought, so that the counts below come only from the amounts set
  // here.
  inventory.ResetInventory();
  inventory.SetAmount(Category::AccountItem, 1, 4);  // blessed scroll slots
  inventory.SetAmount(Category::AccountItem, 2, 1);  // cursed ones
  inventory.SetAmount(Category::CharacterSkin, 101, 1);
  inventory.SetAmount(Category::Scroll, 3, 2);

  // The default limit is 1, yet the first case owns 4 and is expected not to be maxed: the limit
  // for slots does not come from MaxQuantity.
  const auto item = [](Category category, int32_t id, int32_t product = 0, int32_t packId = 0, int32_t packInfo = 0,
                       int32_t max = 1) {
    CommonItemData d;
    d.Category = category;
    d.id = id;
    d.TPProductId = product;
    d.PackId = packId;
    d.PackInfoId = packInfo;
    d.MaxQuantity = max;
    return d;
  };
  struct Case {
    const char* name;
    CommonItemData item;
    int32_t owned;
    bool maxed;
  };
  // The slot limit is 5 and 4 blessed slots are owned: a pack adding 2 would make 6, so it is
  // maxed although the pack itself counts as 0 owned, while a pack adding 1 makes 5 and fits. One
  // overflowing kind is enough, since the cursed slots would only reach 3. A limit of -1 means
  // none, and cursed scroll 3 reads the amount stored under Scroll 3.
  const Case cases[] = {
      {"a blessed slot, 4 of 5 owned", item(Category::AccountFeature, 7, 10200125), 4, false},
      {"a cursed slot, 1 of 5 owned", item(Category::AccountFeature, 7, 10200200), 1, false},
      {"another feature by its own id", item(Category::AccountFeature, 7, 555), 0, false},
      {"a pack of 2 slots each overflows the blessed", item(Category::Pack, 9, 0, 3, 1), 0, true},
      {"a pack of 1 slot each still fits", item(Category::Pack, 9, 0, 8, 1), 0, false},
      {"the starter pack, nothing of it owned", item(Category::Pack, 9, 0, 2, 1), 0, false},
      {"an owned skin at its limit", item(Category::CharacterSkin, 101, 0, 0, 0, 1), 1, true},
      {"an owned skin without a limit", item(Category::CharacterSkin, 101, 0, 0, 0, -1), 1, false},
      {"a cursed scroll counts as a scroll", item(Category::CursedScroll, 3, 0, 0, 0, 5), 2, false},
  };
  for (const Case& c : cases) {
    // Names the row in a failure; the checks do not stop the loop, so one wrong row leaves the
    // others tested.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Homewise::GetItemOwnedCount(c.item), c.owned);
    EXPECT_EQ(Homewise::IsMaxOwned(c.item), c.maxed);
  }
  // Raises the blessed slots from 4 to 5, which leaves no room. The product id differs from the
  // one in the table, so both must lead to the same slot count.
  inventory.SetAmount(Category::AccountItem, 1, 5);
  EXPECT_TRUE(Homewise::IsMaxOwned(item(Category::AccountFeature, 7, 10200100))) << "the sixth blessed slot";
  // The starter pack holds character 2, pet 2 and house 2: owning the pet makes it owned.
  inventory.SetAmount(Category::Pet, 2, 1);
  // The same item gave 0 and not maxed in the table; the pet alone turns all three answers,
  // without the character or the house.
  EXPECT_TRUE(Homewise::OwnsAnyNonConsumableItemInPack(item(Category::Pack, 9, 0, 2, 1)));
  EXPECT_EQ(Homewise::GetItemOwnedCount(item(Category::Pack, 9, 0, 2, 1)), 1);
  EXPECT_TRUE(Homewise::IsMaxOwned(item(Category::Pack, 9, 0, 2, 1)));
  EXPECT_FALSE(Homewise::OwnsAnyNonConsumableItemInPack(item(Category::Pack, 9, 0, 2, 99))) << "no such pack";
  // Pet 2 is owned at this point, so the answer is false because of the category and not because
  // of a missing amount.
  EXPECT_FALSE(Homewise::OwnsAnyNonConsumableItemInPack(item(Category::Pet, 2))) << "not a pack";

  struct Picture {
    Category category;
    int32_t id;
    std::string sprite;  // empty: none
  };
  for (const Picture& p : {Picture{Category::Pack, 1, "Shop/Packs/Starter.png"}, Picture{Category::Map, 0, "Decorations/Icons/Map_0.png"},
                           Picture{Category::Scroll, 1, "Scrolls/Blessed1.png"}, Picture{Category::Pack, 99, ""},
                           Picture{Category::Potion, 1, ""}}) {
    SCOPED_TRACE(std::to_string(static_cast<int32_t>(p.category)) + "/" + std::to_string(p.id));
    const auto sprite = Homewise::GetHeadshot(p.category, p.id);
    // A missing picture becomes an empty name, so rows with and without a picture go through one
    // comparison.
    EXPECT_EQ(sprite ? sprite->name() : std::string(), p.sprite);
  }

  HomeLocalizationService& texts = Service::Home().LocalizationService();
  // Names and pictures are looked up separately: map 0 and pack 1 both had a picture above, yet
  // their names fall back to "Missing", the category and the id.
  EXPECT_EQ(Homewise::GetDisplayName(Category::Map, 0), "Missing Map 0") << "a map has no name of its own";
  EXPECT_EQ(Homewise::GetDisplayName(Category::Pack, 1), "Missing Pack 1");
  EXPECT_EQ(Homewise::GetDisplayName(Category::Scroll, 9999), "Missing Scroll 9999");
  EXPECT_EQ(Homewise::GetDisplayName(Category::DeathAnimation, 1), texts.GetLocalizedString("DEATH_ANIMATION_1"));
  EXPECT_EQ(Homewise::GetDisplayName(Category::CharacterSkin, 101), texts.GetLocalizedString("SKIN_101"));
  // Checks only that the placeholder is gone, not which role took its place.
  EXPECT_EQ(Homewise::GetDisplayName(Category::Scroll, 1).find("%role%"), std::string::npos) << "the role is filled in";
  // The program's own cast answers for its skins and pets; an id it does not know keeps the
  // "Missing" name.
  EXPECT_EQ(Homewise::GetDisplayName(Category::Pet, 1), texts.GetLocalizedString("PET_1"));
  EXPECT_EQ(Homewise::GetDisplayName(Category::Pet, 99), "Missing Pet 99");
  // Has to be fatal, because the next line dereferences the picture.
  ASSERT_NE(Homewise::GetHeadshot(Category::CharacterSkin, 101), nullptr);
  EXPECT_EQ(Homewise::GetHeadshot(Category::CharacterSkin, 101)->name(), "Cast/Skin101");

  // With a cast that knows its models: a simple model's picture comes through the shop record's
  // model id (0 for every shipped item), its name through the item's own id.
  struct Cast final : ICastSkinsSeam {
    // Skin 101 and character 1 point to each other here; other ids give 0 in this direction and -1
    // in the other, which lets the checks follow a translation both ways.
    int32_t GetCharacterIdBySkinId(int32_t skin) const override { return skin == 101 ? 1 : 0; }
    int32_t GetBaseCharacterSkinId(int32_t character) const override { return character == 1 ? 101 : -1; }
    // Answers for every id and puts that id into both the key and the sprite name, so a result
    // shows which id the facade asked for. For account item 1 the picture is "Simple0" and the
    // name key "SIMPLE_1".
    std::optional<CastSimpleCharacter> GetSimpleCharacter(int32_t id) const override {
      return CastSimpleCharacter{"SIMPLE_" + std::to_string(id), platform::Sprite::Create("Simple" + std::to_string(id), {64, 64})};
    }
    std::shared_ptr<platform::Sprite> GetPetHeadshot(int32_t id) const override {
      return platform::Sprite::Create("Pet" + std::to_string(id), {64, 64});
    }
    std::optional<std::string> GetPetNameKey(int32_t id) const override { return "PET_" + std::to_string(id); }
  } cast;
  CatalogSeams::SetCastSkins(&cast);
  // The seam holds a bare pointer to the local `cast`. This guard is declared after it and so is
  // destroyed first, also when a fatal check returns early; without it the seam would keep
  // pointing at a dead object.
  struct PutBack {
    ~PutBack() { CatalogSeams::SetCastSkins(nullptr); }
  } putBack;
  EXPECT_EQ(Homewise::GetHeadshot(Category::AccountItem, 1)->name(), "Simple0");
  EXPECT_EQ(Homewise::GetDisplayName(Category::AccountItem, 1), texts.GetLocalizedString("SIMPLE_1"));
  EXPECT_EQ(Homewise::GetHeadshot(Category::Pet, 2)->name(), "Pet2");
  EXPECT_EQ(Homewise::GetDisplayName(Category::Pet, 2), texts.GetLocalizedString("PET_2"));
  // Character 1 leads to its base skin 101, whose text supplies the name.
  EXPECT_EQ(Homewise::GetDisplayName(Category::Character, 1), texts.GetLocalizedString("SKIN_101")) << "named after its own skin";
  // The item's id 101 is a skin id, which the cast turns into character 1. Skin 101 has been owned
  // since the start, but only the amount under Character 1 counts: 0 here, and 1 after the next
  // line.
  EXPECT_EQ(Homewise::GetItemOwnedCount(item(Category::Character, 101)), 0) << "counted under the skin's character";
  inventory.SetAmount(Category::Character, 1, 1);
  EXPECT_EQ(Homewise::GetItemOwnedCount(item(Category::Character, 101)), 1);
}

// The test never presses the start button; all its checks need the lobby to stay open.
TEST_F(HomeAndLobbyPiecesTest, TheHostsLobbyHasOneStartButtonAndItsHudPiecesFollowTheGame) {
  game.userLevel = 3;
  testserver::ScriptedGameOptions options;
  options.bots = 3;
  options.seed = 5;
  options.SetAllPhaseSeconds(0.7);
  options.hostStart.enabled = true;
  // Three bots and the signed-in player make exactly four.
  options.hostStart.minPlayers = 4;
  options.hostStart.botsAtStart = 3;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(Pump([&] { return HasLine("login: completed"); })) << Dump();
  HomeUserService& user = Service::Home().UserService();
  // Subscribed before the request goes out, so that the server's answer finds the handler in
  // place.
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Custom, false);
  // The log line, the host role and the options column need not come in the same frame, so all
  // three are awaited together. The column lookup further down relies on this.
  ASSERT_TRUE(Pump([&] { return HasLine("phase: LOBBY") && Gamewise::AmIHost() && Find<GameOptions>() != nullptr; })) << Dump();
  ASSERT_TRUE(Pump([&] { return ShownStartButtons().size() == 1; })) << Dump();
  // Gives a second start button time to show up; the wait above would already be content with a
  // single frame that had one.
  for (int i = 0; i < 10; ++i) app->RunFrame();
  EXPECT_EQ(ShownStartButtons().size(), 1u) << "the deck view's start button is the lobby's one";
  GameOptions* column = Find<GameOptions>();
  EXPECT_EQ(column->startButton.Get(), ShownStartButtons().front()) << "the column follows the same button";
  HostElements* hostElements = Find<HostElements>();
  ASSERT_NE(hostElements, nullptr);
  ASSERT_NE(hostElements->optionsPanel.Get(), nullptr);

  // The achievement commands take their words and do nothing more.
  HudDebugPanel* console = Find<HudDebugPanel>();
  ASSERT_NE(console, nullptr);
  // The local figure may still be walking to its spot, and its moves go to the server meanwhile.
  const auto sentBesidesMoves = [&] {
    size_t n = 0;
    // The list keeps growing, so only the difference between two counts means anything. The
    // comparison adds 1 for each message that is not a move and 0 for a move.
    for (const auto& m : gameServer->ReceivedMessages()) n += m.type != MessageType::MOVE;
    return n;
  };
  const size_t received = sentBesidesMoves();
  for (const char* line : {"/purgeAchievements", "/grantAchievement 4"}) console->RunCommandLine(line);
  // The server is polled after each frame so that a message caused by the commands would be read
  // before the counts are compared; otherwise they could match merely because it was still on its
  // way.
  for (int i = 0; i < 10; ++i) {
    app->RunFrame();
    gameServer->Poll();
  }
  EXPECT_EQ(sentBesidesMoves(), received) << "nothing goes to the server";

  // A character of the local seat wears the seat's name from the game.
  platform::GameObject& character = platform::GameObject::Create("Character");
  auto* tag = character.AddComponent<HxmCharacterNametag>();
  // The seat number ties this bare character to a player: the tag's text is expected to carry the
  // local account's name.
  tag->position = Gamewise::GetMyPosition();
  // Read afresh on each call because the HUD tag appears only after some frames; the cast gives
  // null both while it is absent and if it is of another type.
  const auto hudTag = [&] { return dynamic_cast<HudNametag*>(tag->hudNametag.Get()); };
  ASSERT_TRUE(Pump([&] { return hudTag() && !hudTag()->nameTagText->text().empty(); })) << Dump();
  EXPECT_NE(hudTag()->nameTagText->text().find(user.UserInfo().AccountName), std::string::npos)
      << hudTag()->nameTagText->text();
  EXPECT_TRUE(hudTag()->gameObject()->activeSelf()) << "shown in the lobby";

  // A stackable notification on the running HUD hides its parts under a full-screen overlay.
  platform::GameObject* made = platform::Templates::Instantiate(HudStackableNotification::TemplateKey);
  ASSERT_NE(made, nullptr);
  auto* notification = made->GetComponent<HudStackableNotification>();
  app->RunFrame();
  StackableNotificationData data;
  data.text = "A friend is online";
  notification->Initialize(data);
  // Fixes the starting state, so that the inactive parts below can be put down to the overlay.
  EXPECT_TRUE(notification->GlowGO->activeSelf());
  // No real overlay is needed, null will do. The parts must be hidden by the time the call
  // returns, as no frame runs in between.
  GameServices::Instance().Interface().FullScreenUIAdded(nullptr);
  EXPECT_FALSE(notification->GlowGO->activeSelf());
  EXPECT_FALSE(notification->TextLabelGO->activeSelf());
  // Withdraws the overlay announced above, which the shared interface service would otherwise
  // still count.
  GameServices::Instance().Interface().FullScreenUIRemoveAll();
}

// Once the player is a ghost, a dead bot challenges it, and the challenge reaches the
// client's bets as the ghost play window lists them.
TEST_F(HomeAndLobbyPiecesTest, ADeadBotsChallengeReachesTheGhostsBets) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 5;
  options.SetAllPhaseSeconds(0.7);
  options.votingDays = 2;
  // A challenge needs two ghosts: guilty verdicts supply a dead bot, and the first night's kill
  // makes the player the other.
  options.botsJudgeGuilty = true;
  options.killHumanAtFirstNight = true;
  options.ghostBets.enabled = true;
  options.ghostBets.botChallengeChance = 1;
  // Shorter than the 0.7-second phases, so a challenge fits within one of them.
  options.ghostBets.botChallengeSeconds = 0.5;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(Pump([&] { return HasLine("login: completed"); })) << Dump();
  HomeUserService& user = Service::Home().UserService();
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Classic, false);
  const auto challenged = [] {
    const GameSimulation* sim = Gamewise::GetCurrentGameSim();
    // There is no simulation until the game has been joined; false simply keeps the pump going.
    if (!sim) return false;
    // The guids are not known beforehand, so every bet is looked at and empty entries are skipped.
    // With the player in seat 2, a bet owned by seat 4 against 2 matches, while one owned by 2
    // against 4 is the player's own and does not.
    for (const auto& [guid, observation] : sim->observations->betObservationsByGuid)
      if (observation && observation->Data && observation->Data->opponentPosition == Gamewise::GetMyPosition() &&
          observation->Data->ownerPosition != Gamewise::GetMyPosition())
        return true;
    return false;
  };
  // The long limit leaves time for joining, the deaths and the bot's delay, all of which must
  // happen first.
  ASSERT_TRUE(Pump(challenged, 60000)) << Dump();
  // The condition above looks only at seats, so this confirms that the challenged player is really
  // dead.
  EXPECT_FALSE(Gamewise::GetMyDiscussionPlayer()->alive);
}

}  // namespace
