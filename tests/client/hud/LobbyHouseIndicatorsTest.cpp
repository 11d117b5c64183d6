// The markers over the lobby's houses on their canvases in a live game: when the indicators show
// by phase, life, zone and play phase; owners and occupants as players come, go and walk between
// houses; the placement over a house spot through a camera onto an unevenly scaled canvas; and
// the owner panel that shows only inside a house.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/MapService.h"
#include "client/hud/LobbyHouseIndicators.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/client/hud/NametagTestSupport.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// Puts markers over fifteen houses and an owner panel through the changes that move them: game
// phase, own life, own zone and other players' updates. Seat() and Me() write straight into the
// stores, which tells nobody; a panel hears of it when a test raises or broadcasts an event
// afterwards. Two kinds of zone are in play: the local player's, set through sim()->zoning,
// decides what shows, while those of the avatars, raised by Avatar(), decide who is listed at a
// house. Zone -1 is outside, 0 to 14 are the houses and 101 is the jail.
struct LobbyHouseTest : hudtest::HudFixture {
  LobbyHouseTest() {
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    camera = hudtest::MakeOnePixelMainCamera(input);
    localization->Set("GUI_LOBBY_HOUSE_OWNER", "House of %name%");
  }
  // The camera service is shared beyond this test, so the pointer to this test's camera is not
  // left behind in it.
  ~LobbyHouseTest() override { GameServices::Instance().Camera().mainCamera = nullptr; }

  // Puts a fresh state object in the slot and raises nothing, so a panel already made learns of it
  // only through an event raised by the caller. The name is P and the position, such as P2 for
  // position 2.
  void Seat(int32_t position, bool valid, bool alive = true) {
    auto state = std::make_shared<DiscussionPlayerState>();
    state->position = position;
    state->valid = valid;
    state->alive = alive;
    state->gameName = "P" + std::to_string(position);
    store().discussionPlayers[static_cast<size_t>(position)].Data = state;
    store().playerCustomizationSelectionsObservations[static_cast<size_t>(position)].Data->playerPosition = position;
  }
  // The position is kept in two places, the simulation and the store, and both have to agree.
  // Nothing is broadcast, so the change counts from the next event that makes a panel decide.
  void Me(int32_t position, bool alive) {
    sim()->myPosition = position;
    store().myDiscussionPlayer.Data->position = position;
    store().myDiscussionPlayer.Data->alive = alive;
  }
  // Gives null when there is no root or no T under it, so callers assert before use. The Frame()
  // in between lets the new canvas start up first.
  template <typename T>
  T* Make(HudCanvas canvas) {
    GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    Frame();
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  void Avatar(int32_t position, int32_t zone) {
    AvatarState avatar;
    avatar.playerPosition = position;
    avatar.zoneId = zone;
    store().OnUiAvatarChangedZone.Raise(avatar);
  }
  // A null pointer counts as not shown, so an expected false also passes when the part is missing
  // altogether.
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }

  platform::Camera* camera = nullptr;
};

TEST_F(LobbyHouseTest, IndicatorsShowOutsideInTheLobbyAndToTheDeadInSomePlayPhases) {
  struct Case {
    const char* what;
    GameType type;
    GamePhase phase;
    PlayPhase play;
    bool alive;
    int32_t zone;
    bool shown;
  };
  // Being outside is needed in every shown row. In the lobby the living see the markers too, save
  // in the ranked row; in play only the dead do, and not while voting.
  const std::vector<Case> cases = {
      {"lobby outside", GameType::Classic, GamePhase::LOBBY, PlayPhase::NONE, true, -1, true},
      {"lobby in a house", GameType::Classic, GamePhase::LOBBY, PlayPhase::NONE, true, 3, false},
      {"lobby in the jail", GameType::Classic, GamePhase::LOBBY, PlayPhase::NONE, true, 101, false},
      {"first ranked lobby", GameType::Ranked, GamePhase::LOBBY, PlayPhase::NONE, true, -1, false},
      {"alive by day", GameType::Classic, GamePhase::PLAY, PlayPhase::DAY, true, -1, false},
      {"dead by day", GameType::Classic, GamePhase::PLAY, PlayPhase::DAY, false, -1, true},
      {"dead in discussion", GameType::Classic, GamePhase::PLAY, PlayPhase::DISCUSSION, false, -1, true},
      {"dead at night start", GameType::Classic, GamePhase::PLAY, PlayPhase::NIGHT_START, false, -1, true},
      {"dead at night", GameType::Classic, GamePhase::PLAY, PlayPhase::NIGHT, false, -1, true},
      {"dead at night's end", GameType::Classic, GamePhase::PLAY, PlayPhase::NIGHT_WRAP_UP, false, -1, true},
      {"dead while voting", GameType::Classic, GamePhase::PLAY, PlayPhase::VOTING, false, -1, false},
      {"dead in a house at night", GameType::Classic, GamePhase::PLAY, PlayPhase::NIGHT, false, 4, false},
  };
  EnterLobby(GameType::Classic, 0, 0, false);
  auto* panel = Make<HudLobbyHouseIndicatorPanel>(HudCanvas::LobbyHouseIndicatorElementsCanvas);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->houseIndicatorPanels.size(), 15u);
  EXPECT_EQ(panel->houseIndicatorPanels[14]->gameObject()->name(), "owner indicator 14");
  // One panel runs through all the rows, so each row sets every input again; the phase comes last,
  // with the game type and zone already in place when it is raised.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Me(0, c.alive);
    store().gameMode.Data->gameType = c.type;
    store().gameMode.Broadcast();
    sim()->zoning.SetZone(c.zone);
    SetGamePhase(c.phase, c.play);
    EXPECT_EQ(panel->panelCanvas->alpha(), c.shown ? 1 : 0);
    EXPECT_EQ(panel->panelCanvas->interactable(), c.shown);
  }
  SetGamePhase(GamePhase::LOBBY);
  store().gameMode.Data->gameType = GameType::Classic;
  sim()->zoning.SetZone(2);
  EXPECT_EQ(panel->panelCanvas->alpha(), 0);
  sim()->zoning.SetZone(-1);
  EXPECT_EQ(panel->panelCanvas->alpha(), 1) << "a zone change alone re-decides";
}

TEST_F(LobbyHouseTest, OwnersAndOccupantsFollowThePlayers) {
  // Players 0 to 3 are in the game and player 1 is dead from the start, which the halo checks
  // below rely on.
  for (int32_t p = 0; p < 4; ++p) Seat(p, true, p != 1);
  Me(0, true);
  EnterLobby(GameType::Classic, 0, 0, false);
  auto* panel = Make<HudLobbyHouseIndicatorPanel>(HudCanvas::LobbyHouseIndicatorElementsCanvas);
  ASSERT_NE(panel, nullptr);
  const auto indicator = [panel](int32_t i) -> LobbyHouseIndicator& { return *panel->houseIndicatorPanels[static_cast<size_t>(i)]; };
  for (int32_t p = 0; p < 15; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Shown(&indicator(p)), p < 4) << "an indicator for every player in the game";
  }
  for (int32_t p = 0; p < 4; ++p) {
    // With no number pictures of the scene's own, the atlas's serve (a blank square before).
    const platform::Image* number = indicator(p).ownerPlayerNumber.Get();
    ASSERT_NE(number, nullptr);
    ASSERT_NE(number->sprite(), nullptr);
    // Pictures count from one and positions from zero: position 0 gets PlayerNumbers_1 and
    // position 3 gets PlayerNumbers_4.
    EXPECT_EQ(number->sprite()->name(), "PlayerNumbers/PlayerNumbers_" + std::to_string(p + 1));
  }
  EXPECT_TRUE(Shown(indicator(1).ownerHalo.Get())) << "the dead owner's marker";
  EXPECT_FALSE(Shown(indicator(2).ownerHalo.Get()));
  EXPECT_FALSE(Shown(indicator(2).occupantContainer.Get()));

  Avatar(2, 1);
  Avatar(2, -1);
  Avatar(2, 1);
  Avatar(3, 1);
  Avatar(2, 1);  // seen entering the same house again: listed once
  ASSERT_EQ(indicator(1).occupantsList.size(), 2u);
  EXPECT_TRUE(indicator(1).HasOccupant(2));
  EXPECT_TRUE(indicator(1).HasOccupant(3));
  EXPECT_TRUE(Shown(indicator(1).occupantContainer.Get()));

  Avatar(0, 3);  // the local player never becomes an occupant
  Avatar(2, 101);  // the jail has no indicator
  Avatar(2, 3);  // straight into another house: still listed in the one left
  EXPECT_FALSE(indicator(3).HasOccupant(0));
  EXPECT_TRUE(indicator(3).HasOccupant(2));
  EXPECT_TRUE(indicator(1).HasOccupant(2));
  Avatar(2, -1);  // seen outside: gone from every house
  EXPECT_FALSE(indicator(1).HasOccupant(2));
  EXPECT_FALSE(indicator(3).HasOccupant(2));
  EXPECT_FALSE(Shown(indicator(3).occupantContainer.Get())) << "an empty row hides";

  // Player 3 leaves: no indicator, and out of every house.
  Seat(3, false);
  // The seat is already marked invalid in the store; this event is what makes the panel take the
  // marker down and the occupant out.
  store().OnDiscussionPlayerUpdated.Raise(3, *store().discussionPlayers[3].Data);
  EXPECT_FALSE(Shown(&indicator(3)));
  EXPECT_FALSE(indicator(1).HasOccupant(3));
  // The list is right at once, but the occupant objects are looked for only after a frame, when
  // the destroy has been carried out.
  Frame();
  std::vector<int32_t> listed;
  for (const auto& occupant : platform::Object::FindObjectsOfType<LobbyHouseIndicatorOccupant>()) listed.push_back(occupant->position);
  EXPECT_TRUE(listed.empty()) << "removed occupants are destroyed";

  // The owner's marker follows the last owner update.
  Seat(2, true, false);
  store().OnDiscussionPlayerUpdated.Raise(2, *store().discussionPlayers[2].Data);
  EXPECT_TRUE(Shown(indicator(2).ownerHalo.Get()));
}

TEST_F(LobbyHouseTest, AnIndicatorHangsOverItsHouseOnAnUnevenlyScaledCanvas) {
  EnterLobby(GameType::Classic, 0, 0, false);
  GameObject& spotsObject = GameObject::Create("HouseSpots");
  auto* spots = spotsObject.AddComponent<HouseSpots>();
  HouseSpot spot;
  spot.spotId = 0;
  spot.position = {300, 100, 0};
  spot.forward = {0, 0, 1};
  spots->houseSpots = std::vector<HouseSpot>{spot};
  GameServices::Instance().Map().RegisterHouseSpots(spots);

  GameObject& root = GameObject::Create("Root");
  root.AddComponent<platform::RectTransform>();
  root.AddComponent<platform::Canvas>();
  GameObject& uneven = GameObject::Create("Uneven", *root.transform());
  // The two axes get different scales here, so a placement using one factor for both would miss on
  // x or y.
  uneven.AddComponent<platform::RectTransform>()->SetSizeDelta({2000, 300});
  uneven.AddComponent<platform::Canvas>();
  GameObject& object = GameObject::Create("Indicator", *uneven.transform());
  auto* rect = object.AddComponent<platform::RectTransform>();
  auto* indicator = object.AddComponent<LobbyHouseIndicator>();
  indicator->Init();
  indicator->position = 0;
  Frame();
  // The spot plus twice its forward direction plus (-7, 25, 0) is screen (293, 125): x by
  // 2000/1000 and y by 300/500.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 586);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 75);

  // A value away from the computed (586, 75), so a rewrite in the next frame would show.
  rect->SetAnchoredPosition({1, 1});
  Frame();
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{1, 1})) << "not moved while the house stays put on screen";
  // The answer moves from 586 to 606: 20 canvas units at 2 to the pixel, so the spot is now 10
  // pixels further right, at screen x 303.
  camera->transform()->SetPosition({490, 250, 10});
  Frame();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 606);

  indicator->position = 9;  // a slot the map has no spot for: stays where it was
  Frame();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 606);

  platform::Object::Destroy(camera->gameObject());
  Frames(2);
  EXPECT_TRUE(testsupport::HasLine(engineLog, "My Camera is null!"));
  EXPECT_EQ(platform::Object::FindObjectOfType<LobbyHouseIndicator>(), nullptr);
}

TEST_F(LobbyHouseTest, TheOwnerPanelShowsOnlyInsideAHouse) {
  for (int32_t p = 0; p < 3; ++p) Seat(p, true);
  Me(0, true);
  EnterLobby(GameType::Classic, 0, 0, false);
  auto* panel = Make<HudLobbyHouseOwnerPanel>(HudCanvas::LobbyHouseOwnerElementsCanvas);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panelCanvas->alpha(), 0);
  EXPECT_FALSE(Shown(panel->owner.Get()));
  struct Case {
    int32_t zone;
    bool shown;
  };
  // Houses run from 0 to 14, so 14 tries the upper end; 100 and 101 lie past it and -1 is outside,
  // and all three hide the panel.
  for (const Case c : {Case{2, true}, Case{-1, false}, Case{1, true}, Case{101, false}, Case{100, false}, Case{14, true}}) {
    SCOPED_TRACE(c.zone);
    sim()->zoning.SetZone(c.zone);
    EXPECT_EQ(panel->panelCanvas->alpha(), c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(panel->ownerID, c.zone);
    }
  }
  sim()->zoning.SetZone(1);
  EXPECT_EQ(panel->ownerLabel->text(), "House of " + sim()->GetDisplayName(1));
  EXPECT_EQ(panel->ownerID, 1) << "nowhere and the jail never become an owner";
  // The name is changed in place, and the broadcast of player 1's customisation alone brings the
  // label up to date, with no zone change.
  store().discussionPlayers[1].Data->gameName = "<b>New</b>";
  store().playerCustomizationSelectionsObservations[1].Broadcast();
  EXPECT_EQ(panel->ownerLabel->text().find("<b>"), std::string::npos) << "the name is shown, never parsed";
  EXPECT_NE(panel->ownerLabel->text().find("New"), std::string::npos) << "a changed owner shows at once";
}

}  // namespace
