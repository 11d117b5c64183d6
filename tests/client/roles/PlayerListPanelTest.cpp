// The player list on the ability-menu canvas in a game without a server: its rows, target
// buttons, filters, tally and effect icons, and the menu choices its taps send.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/KeywordService.h"
#include "client/game/PlayerEffectsService.h"
#include "platform/ui/RectTransform.h"
#include "client/roles/HxmAbilityPanel.h"
#include "client/roles/PlayerEffectPopup.h"
#include "client/ui/Tooltips.h"
#include "client/ui/UiPalette.h"
#include "tests/client/roles/RolesTestSupport.h"
#include "tests/support/CapturingLogger.h"

namespace {

using rolestest::SentChoice;
using Filter = PlayerListRules::FilterType;

// Builds the ability panel in a local game, writes what a server would send into the fixture's
// store and simulation, moves the phase, taps buttons, and reads back the rows, the recorded menu
// choices and the sounds. Most state reaches the rows through change notices or a phase change, so
// a test that writes data silently has to raise the matching event itself. Panels with viewer
// votes refer to the test's own vote counts and connection flag instead of copies, so both must
// stay alive while the panel can still read them.
struct PlayerListPanelTest : rolestest::RolesFixture {
  HxmAbilityPanel* MakePanel() {
    return Make<HxmAbilityPanel>(HudCanvas::AbilityMenuCanvas,
                                 [](HxmAbilityPanel& p) { p.uiRoleData = rolestest::ShippedRoleTable(); });
  }
  // A missing button counts as hidden. The button's own active flag is read, not its parents', so
  // a button can count as shown while its row is filtered out of view.
  static bool Shows(const platform::Ref<FWK_Button>& button) { return button && button->gameObject()->activeSelf(); }
  // Viewers' hang votes during a vote: two for seat 2 and one for seat 4.
  static void CountViewerVotes(TwitchHangVoteStats& stats) {
    testsupport::CapturingLogger log;
    // The vote count takes the state of the game as an argument. This window describes a living
    // player at seat 0 during voting, with seats 0 to 4 open to votes.
    TwitchTallyWindow window;
    window.connected = true;
    window.alive = true;
    window.gamePhase = GamePhase::PLAY;
    window.playPhase = PlayPhase::VOTING;
    window.myPosition = 0;
    window.seatValidAndAlive = [](int32_t seat) { return seat >= 0 && seat < 5; };
    // Three different viewers vote, so the shares are 2/3 for seat 2 and 1/3 for seat 4.
    // ASSERT_TRUE leaves just this helper, not the test that called it; callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that they stop too.
    for (auto [viewer, seat] : {std::pair{"a", 2}, {"b", 2}, {"c", 4}}) ASSERT_TRUE(stats.HandleVote(viewer, seat, window, log));
  }
  // The player list reading those votes, with a streamer link connected while `connected` holds.
  HxmAbilityPanel* MakePanelWithViewerVotes(TwitchHangVoteStats& stats, const bool& connected) {
    return Make<HxmAbilityPanel>(HudCanvas::AbilityMenuCanvas, [&](HxmAbilityPanel& p) {
      p.uiRoleData = rolestest::ShippedRoleTable();
      p.hangVoteStats = &stats;
      // The flag is captured by reference, so the panel sees the caller's variable change later
      // on.
      p.streamerLinkConnected = [&connected] { return connected; };
    });
  }
  // The seats whose first (or second) button shows.
  static std::vector<int32_t> WithButton(const HxmAbilityPanel& panel, bool first) {
    std::vector<int32_t> seats;
    for (const auto& row : panel.playerListPlayers)
      if (Shows(first ? row->choice1Button : row->choice2Button)) seats.push_back(row->characterPosition);
    return seats;
  }
};

TEST_F(PlayerListPanelTest, RowsShowTheSeatsAndTheirButtonsFollowTheServersListsByPhase) {
  store().discussionPlayers[4].Data->gameName = "<b>Eve</b>";
  // All three lists are in place before the panel exists and stay there through the first two
  // phases. The rows must therefore choose by phase and not show whichever list came last.
  SetChoices(MenuChoiceType::NightAbility, {1, 2});
  SetChoices(MenuChoiceType::Vote, {3, 4});
  SetChoices(MenuChoiceType::NightAbility2, {2});
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->playerListPlayers.size(), 5u);
  HxmAbilityPanelListItem& eve = *panel->playerListPlayers[4];
  // Seats count from 0 and the shown numbers from 1, so seat 4 reads "5.".
  EXPECT_EQ(eve.playerNumber->text(), "5.");
  // A name from the server never becomes mark-up.
  EXPECT_EQ(eve.playerName->text().find("<b>"), std::string::npos);

  EnterPhase(PlayPhase::NIGHT);
  // At night NightAbility feeds the first button and NightAbility2 the second, independently: seat
  // 2 is in both lists and has both buttons.
  EXPECT_EQ(WithButton(*panel, true), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(WithButton(*panel, false), (std::vector<int32_t>{2}));
  // The Sheriff's own verb on the first button.
  EXPECT_EQ(panel->playerListPlayers[1]->choice1Face.verbKey, "GUI_ROLE_ABILITY_VERB_" + std::to_string(int(Role::SHERIFF)));

  EnterPhase(PlayPhase::VOTING);
  // The vote list now owns the first button, so seats 1 and 2 lose theirs although their night
  // list is unchanged.
  EXPECT_EQ(WithButton(*panel, true), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(panel->playerListPlayers[3]->choice1Face.verbKey, "GUI_VOTE_VERB");

  // A stopped night list shows no first buttons at night.
  SetChoices(MenuChoiceType::NightAbility, {1, 2}, ObservationStatus::STOPPED);
  EnterPhase(PlayPhase::NIGHT);
  EXPECT_TRUE(WithButton(*panel, true).empty());
}

TEST_F(PlayerListPanelTest, VotesAndNightPicksSendTheirMenuChoicesAndASecondTapCancels) {
  SetChoices(MenuChoiceType::Vote, {0, 1, 2, 3, 4});
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EnterPhase(PlayPhase::VOTING);
  auto& rows = panel->playerListPlayers;
  // The first tap picks seat 2 and the second takes it back. The tap on seat 3 leaves a pick
  // standing, which the phase change below has to drop.
  TapButton(*rows[2]->choice1Button);
  TapButton(*rows[2]->choice1Button);
  TapButton(*rows[3]->choice1Button);
  // Forgets the clicks of the taps so far, so the comparison below covers the tap on the player's
  // own row alone.
  sounds.Clear();
  // One's own row clicks and toggles, but sends nothing.
  TapButton(*rows[0]->choice1Button);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_TRUE(rows[0]->choice1Button->selected());

  SetChoices(MenuChoiceType::NightAbility, {1, 4});
  bool specialDropped = false;
  // The flag remembers any true that passes, so the check still holds if the value falls back to
  // false before it is read.
  auto dropped = sim()->deselectSpecialAbility.OnChanged.Subscribe([&](bool v) { specialDropped = specialDropped || v; });
  EnterPhase(PlayPhase::NIGHT);
  // The phase change dropped every pick on the buttons.
  EXPECT_FALSE(rows[0]->choice1Button->selected());
  EXPECT_FALSE(rows[3]->choice1Button->selected());
  TapButton(*rows[4]->choice1Button);
  EXPECT_TRUE(specialDropped);
  // Another seat of the same group takes the pick over, without a cancel for the first.
  TapButton(*rows[1]->choice1Button);
  EXPECT_FALSE(rows[4]->choice1Button->selected());
  TapButton(*rows[1]->choice1Button);

  // The complete list also proves what was not sent: nothing for the player's own row, no cancel
  // for seat 3 when the phase changed, and no cancel for seat 4 when seat 1 took over. A change of
  // target is a single message with the new seat.
  EXPECT_EQ(SentChoices(), (std::vector<SentChoice>{
                               {MenuChoiceType::Vote, MenuChoiceMode::TargetPosition, 2},
                               {MenuChoiceType::Vote, MenuChoiceMode::Cancel, 2},
                               {MenuChoiceType::Vote, MenuChoiceMode::TargetPosition, 3},
                               {MenuChoiceType::NightAbility, MenuChoiceMode::TargetPosition, 4},
                               {MenuChoiceType::NightAbility, MenuChoiceMode::TargetPosition, 1},
                               {MenuChoiceType::NightAbility, MenuChoiceMode::Cancel, 1},
                           }));
}

// A pick shows on the row it went to: the chosen seat's button in the accent, the others as
// they were, until the pick is cancelled or moves to another seat.
TEST_F(PlayerListPanelTest, ThePickedSeatsButtonShowsItIsChosen) {
  SetChoices(MenuChoiceType::Vote, {1, 2, 3});
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EnterPhase(PlayPhase::VOTING);
  auto& rows = panel->playerListPlayers;
  // Reads the colour afresh from the button's graphic at each call, so one helper serves before
  // and after a tap.
  auto tint = [&](int seat) { return rows[seat]->choice1Button->targetGraphic()->tintColor(); };
  EXPECT_EQ(tint(2), UiPalette::Button);
  TapButton(*rows[2]->choice1Button);
  EXPECT_EQ(tint(2), UiPalette::Accent);
  EXPECT_EQ(tint(3), UiPalette::Button);
  TapButton(*rows[3]->choice1Button);
  EXPECT_EQ(tint(3), UiPalette::Accent);
  EXPECT_EQ(tint(2), UiPalette::Button);
  TapButton(*rows[3]->choice1Button);
  // This rules out the accent without requiring a particular resting colour.
  EXPECT_NE(tint(3), UiPalette::Accent) << "a second tap cancels the pick";
}

TEST_F(PlayerListPanelTest, TheSpecialAbilityButtonDropsTheNightPickWithoutAMessage) {
  SetRole(Role::ENCHANTER, FactionType::COVEN);
  SetChoices(MenuChoiceType::NightAbility, {3});
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EnterPhase(PlayPhase::NIGHT);
  HxmAbilityPanelListItem& row = *panel->playerListPlayers[3];
  TapButton(*row.choice1Button);
  // The Enchanter marks the seat and keeps its special ability.
  EXPECT_EQ(sim()->playerSelectedForAltering.Data(), 3);
  EXPECT_FALSE(sim()->deselectSpecialAbility.Data());
  // Counted after the tap, so the message of the pick itself is already included and any increase
  // would come from the drop.
  const size_t sent = SentChoices().size();
  // The value works as a one-time signal. By the time Set returns, the row has dropped its pick
  // and the value is false again, so the next request counts as a change too.
  GameModelWrites::Of(sim()->deselectNightTarget).Set(true);
  EXPECT_FALSE(row.choice1Button->selected());
  EXPECT_FALSE(sim()->deselectNightTarget.Data());
  EXPECT_EQ(SentChoices().size(), sent);
}

TEST_F(PlayerListPanelTest, FiltersShowTheirRowsAndFallBackToTheLivingWhenTheirRowsGo) {
  SetRole(Role::HEXMASTER, FactionType::COVEN);
  SetAlive(2, false);
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->selectedFilter, Filter::SHOW_LIVING);
  // The living are the starting filter, and seat 2, killed before the panel was built, is missing
  // from it.
  EXPECT_EQ(panel->ShownSeats(), (std::vector<int32_t>{0, 1, 3, 4}));
  // Both seats are known to be Coven, but seat 4's role is still HIDDEN. The faction filter below
  // lists seat 3 alone, so a known faction without a known role is not enough.
  GameModelWrites::Of(sim()->knownRolesAndFactions).Set({{3, {Role::POISONER, FactionType::COVEN}}, {4, {Role::HIDDEN, FactionType::COVEN}}});
  SetChoices(MenuChoiceType::NightAbility, {4});
  EXPECT_TRUE(panel->factionFilterBtn->interactable());
  EXPECT_TRUE(panel->targetFilterBtn->interactable());
  EXPECT_TRUE(panel->graveyardFilterBtn->interactable());

  // Seat 2 is the one dead seat and seat 4 the one target, so each of these filters has a list of
  // its own and a mix-up between two buttons shows.
  struct Case {
    FWK_Button* button;
    Filter filter;
    std::vector<int32_t> seats;
  } cases[] = {{panel->allFilterBtn.Get(), Filter::SHOW_ALL, {0, 1, 2, 3, 4}},
               {panel->graveyardFilterBtn.Get(), Filter::SHOW_DEAD, {2}},
               {panel->factionFilterBtn.Get(), Filter::SHOW_FACTION, {3}},
               {panel->targetFilterBtn.Get(), Filter::SHOW_TARGETABLE, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.filter));
    TapButton(*c.button);
    EXPECT_EQ(panel->selectedFilter, c.filter);
    EXPECT_EQ(panel->ShownSeats(), c.seats);
  }
  // The targets go: the list returns to the living at the next rebuild.
  SetChoices(MenuChoiceType::NightAbility, {});
  // An empty list disables the button and also moves the selection, since a filter left on without
  // rows would show an empty list that its own button could no longer explain.
  EXPECT_FALSE(panel->targetFilterBtn->interactable());
  EXPECT_EQ(panel->selectedFilter, Filter::SHOW_LIVING);
  EXPECT_TRUE(panel->livingFilterBtn->selected());
  EXPECT_EQ(panel->ShownSeats(), (std::vector<int32_t>{0, 1, 3, 4}));
  // Night picks the targets even with none to show; voting the living.
  EnterPhase(PlayPhase::NIGHT);
  EXPECT_EQ(panel->selectedFilter, Filter::SHOW_TARGETABLE);
  EXPECT_TRUE(panel->ShownSeats().empty());
  EnterPhase(PlayPhase::VOTING);
  EXPECT_EQ(panel->selectedFilter, Filter::SHOW_LIVING);
}

TEST_F(PlayerListPanelTest, TheTallyCountsVoteWeightsAndGoesAtTheResults) {
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  // Seats 1 and 2 both vote for seat 3, with weights 1 and 3. The tally must read 4; counting
  // voters would give 2.
  store().playerVotingObservations[1].Data = std::make_shared<PlayerVotingState>(PlayerVotingState{1, 3, 1});
  store().playerVotingObservations[2].Data = std::make_shared<PlayerVotingState>(PlayerVotingState{2, 3, 3});
  // The votes were put straight into Data, so this event is what tells the rows to count again.
  sim()->onSomeoneVoted.Raise();
  HxmAbilityPanelListItem& row = *panel->playerListPlayers[3];
  EXPECT_TRUE(row.voteTally->gameObject()->activeSelf());
  EXPECT_EQ(row.voteTally->text(), "4");
  // Seat 1 cast a vote but received none, so its tally stays hidden.
  EXPECT_FALSE(panel->playerListPlayers[1]->voteTally->gameObject()->activeSelf());
  SetGamePhase(GamePhase::RESULTS);
  EXPECT_FALSE(row.voteTally->gameObject()->activeSelf());
  // The text is emptied as well as hidden, so an old count cannot reappear when the label is next
  // shown.
  EXPECT_EQ(row.voteTally->text(), "");
}

TEST_F(PlayerListPanelTest, ThreeEffectsFoldIntoOneIconThatListsThemAll) {
  PlayerEffectsService& effects = GameServices::Instance().PlayerEffects();
  CatalogOfPlayerEffects catalog;
  // The first number orders the icons: Hexed has 1, Plagued 2 and Doused 3, deliberately listed
  // out of order. The collapsed entry supplies the picture that stands for a folded group.
  catalog.collapsedEffect = {0, EffectType::NONE, "Effects/Many"};
  catalog.playerEffects = {{3, EffectType::DOUSED, "Effects/Doused"},
                           {1, EffectType::HEXED, "Effects/Hexed"},
                           {2, EffectType::PLAGUED, "Effects/Plagued"}};
  effects.catalog = catalog;
  // The lookup by effect type is filled by hand next to the catalog, and the two must agree.
  for (const PlayerEffectInfo& info : catalog.playerEffects) effects.effectByType[info.effectType] = info;
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  HxmAbilityPanelListItem& row = *panel->playerListPlayers[2];
  // Makes a new record for seat 2 at each call and stores it with SetData, so every call replaces
  // the whole set of effects instead of adding to it.
  auto setEffects = [&](std::vector<EffectType> types) {
    auto data = std::make_shared<PlayerEffects>();
    data->playerPosition = 2;
    data->effects = std::move(types);
    store().playerEffects[2].SetData(data);
  };
  // An active image without a sprite is reported as hidden too, because nothing would be drawn.
  auto icon = [](const platform::Ref<platform::Image>& image) {
    return image->gameObject()->activeSelf() && image->sprite() ? image->sprite()->name() : std::string("hidden");
  };

  setEffects({EffectType::DOUSED, EffectType::HEXED});
  // Hexed comes first although it was given second, because its number 1 is below Doused's 3.
  EXPECT_EQ(icon(row.effectImage1), "Effects/Hexed");
  EXPECT_EQ(icon(row.effectImage2), "Effects/Doused");
  // The 2 in the key is not Hexed's order number, which is 1 in this catalog; the two numberings
  // are separate.
  EXPECT_EQ(row.effectImage1->gameObject()->GetComponent<TooltipTrigger>()->LookupKey, "GUI_ABILITY_EFFECT_TOOLTIP_2");

  setEffects({EffectType::DOUSED, EffectType::HEXED, EffectType::PLAGUED});
  // With three effects the first icon becomes the collapsed one, and the second still shows an
  // effect of its own. Doused and Hexed lose their icons but remain in the popup, which lists
  // three badges.
  EXPECT_EQ(icon(row.effectImage1), "Effects/Many");
  EXPECT_EQ(icon(row.effectImage2), "Effects/Plagued");
  row.ShowEffectPopup();
  ASSERT_NE(panel->playerEffectPopup, nullptr);
  EXPECT_TRUE(panel->playerEffectPopup->gameObject()->activeSelf());
  EXPECT_EQ(panel->playerEffectPopup->effectImages.size(), 3u);

  // One effect after two shows one icon.
  setEffects({EffectType::PLAGUED});
  EXPECT_EQ(icon(row.effectImage1), "Effects/Plagued");
  EXPECT_EQ(icon(row.effectImage2), "hidden");
}

TEST_F(PlayerListPanelTest, ANecromancerAtNightKeepsBothButtonsInPlaceAndHidesTheUnusableOne) {
  SetRole(Role::NECROMANCER, FactionType::COVEN);
  // Seat 1 can be used with the first ability and seat 2 with the second, so on seat 1's row the
  // second button has nothing to do.
  SetChoices(MenuChoiceType::NightAbility, {1});
  SetChoices(MenuChoiceType::NightAbility2, {2});
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EnterPhase(PlayPhase::NIGHT);
  HxmAbilityPanelListItem& row = *panel->playerListPlayers[1];
  EXPECT_TRUE(Shows(row.choice1Button));
  // The unusable button stays active, which keeps its place in the row. It is the canvas group
  // that makes it invisible and deaf to taps, so the active flag alone does not tell whether a
  // button can be used.
  EXPECT_TRUE(Shows(row.choice2Button));
  EXPECT_TRUE(row.choice1ButtonCanvasGroup->interactable());
  EXPECT_FALSE(row.choice2ButtonCanvasGroup->interactable());
  EXPECT_EQ(row.choice2ButtonCanvasGroup->alpha(), 0);
  // While voting the usual rule holds for it too.
  SetChoices(MenuChoiceType::Vote, {3});
  EnterPhase(PlayPhase::VOTING);
  // Outside the night the button is switched off outright, since seat 1 is not in the vote list.
  EXPECT_FALSE(Shows(row.choice1Button));
  EXPECT_TRUE(Shows(panel->playerListPlayers[3]->choice1Button));
}

TEST_F(PlayerListPanelTest, NameAndRoleClicksBroadcastTheirRecordsAndAnUnknownRoleRefuses) {
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  std::vector<PlayerClickData> players;
  std::vector<RoleClickData> roles;
  auto p = hub.OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData& c) { players.push_back(c); });
  auto r = hub.OnRoleClicked.OnChanged.Subscribe([&](const RoleClickData& c) { roles.push_back(c); });
  HxmAbilityPanelListItem& row = *panel->playerListPlayers[2];

  // The middle button is ignored; the single record found below comes from the right click that
  // follows.
  row.OnClickPlayer(PointerButton::Middle, {});
  row.OnClickPlayer(PointerButton::Right, {true, false, false, false});
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].discussionPlayerState.position, 2);
  EXPECT_EQ(players[0].button, PointerButton::Right);
  EXPECT_TRUE(players[0].isShift);
  EXPECT_FALSE(players[0].isMention);  // the left shift asks for a mention only with the left button

  sounds.Clear();
  // The role of seat 2 is not known yet, so the click is answered with the error sound. Nothing is
  // broadcast either, as the single record after the second click shows.
  row.OnClickRoleButton(PointerButton::Left, {});
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
  // Making the role known updates the open row at once, without rebuilding the panel.
  GameModelWrites::Of(sim()->knownRolesAndFactions).Set({{2, {Role::SHERIFF, FactionType::ZERA}}});
  EXPECT_TRUE(row.playerRoleText->gameObject()->activeSelf());
  EXPECT_NE(row.playerRoleText->text().find("GUI_ROLENAME_"), std::string::npos);
  row.OnClickRoleButton(PointerButton::Left, {true, false, false, false});
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0].role, Role::SHERIFF);
  // On the role a left click with the left shift means adding, not mentioning; on a player's name
  // the same modifier asks for a mention.
  EXPECT_TRUE(roles[0].allowAdd);
  EXPECT_FALSE(roles[0].isMention);
}

TEST_F(PlayerListPanelTest, ABadgeOpensTheKeywordWhoseTitleMatchesItsEffectIgnoringCase) {
  HxmAbilityPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  PlayerEffectPopup& popup = *panel->playerEffectPopup;
  // The localisation keys end in the effect type's number, 8 for Doused. Hexed gets no entry here
  // on purpose.
  localization->Set({{"GUI_ABILITY_EFFECT_KEYWORD_8", "Doused"}, {"GUI_ABILITY_EFFECT_TOOLTIP_8", "Doused in oil"}});
  // The keyword is found by comparing the effect's localised keyword with these titles. "Doused"
  // meets "DOUSED" and leads to id 7; the "hexed" title exists but has no localised text to be
  // compared with.
  GameServices::Instance().Keyword().keywordInfo = {{"hexed", 4, "K_HEX", "T_HEX"}, {"DOUSED", 7, "K_DOUSE", "T_DOUSE"}};
  std::vector<KeywordClickData> clicks;
  auto k = GameServices::Instance().Interface().OnKeywordClicked.OnChanged.Subscribe(
      [&](const KeywordClickData& c) { clicks.push_back(c); });

  popup.gameObject()->SetActive(true);
  popup.ClearEffects();
  popup.AddEffect({1, EffectType::DOUSED, ""});
  popup.AddEffect({2, EffectType::HEXED, ""});
  ASSERT_EQ(popup.effectImages.size(), 2u);
  auto* label = popup.effectImages[0].second->GetComponentInChildren<platform::TextLabel>();
  EXPECT_EQ(label->text(), "Doused in oil");
  // The label is made as wide as its text needs plus 5, so a longer tooltip widens its badge.
  EXPECT_FLOAT_EQ(label->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta().x, label->preferredWidth() + 5);
  // A second fill replaces the badges.
  popup.ClearEffects();
  popup.AddEffect({1, EffectType::DOUSED, ""});
  Frame();
  EXPECT_EQ(popup.effectImages.size(), 1u);

  popup.ShowKeywordPopup(PointerButton::Left, static_cast<int32_t>(EffectType::DOUSED));
  popup.ShowKeywordPopup(PointerButton::Left, static_cast<int32_t>(EffectType::HEXED));  // no keyword text
  // Two calls, one record: an effect without a matching keyword is dropped quietly and does not
  // open some other keyword.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].id, 7);
  EXPECT_EQ(clicks[0].keywordKey, "K_DOUSE");
  EXPECT_FALSE(clicks[0].isMention);
}

// The viewers' hang-vote bars show the streamer link's counts only while that link is connected.
TEST_F(PlayerListPanelTest, ViewerHangVoteBarsShowOnlyWhileTheStreamerLinkIsConnected) {
  TwitchHangVoteStats stats;
  ASSERT_NO_FATAL_FAILURE(CountViewerVotes(stats));
  bool connected = true;
  HxmAbilityPanel* panel = MakePanelWithViewerVotes(stats, connected);
  ASSERT_NE(panel, nullptr);
  auto bars = [panel] {
    std::vector<float> out;
    for (const auto& row : panel->playerListPlayers) out.push_back(row->TwitchVoteShare());
    return out;
  };
  EnterPhase(PlayPhase::VOTING);
  // A share is a seat's votes over all votes counted: 2 of 3 and 1 of 3. The vectors are compared
  // exactly, so the panel has to arrive at the same float as this division.
  EXPECT_EQ(bars(), (std::vector<float>{0, 0, 2.0f / 3, 0, 1.0f / 3}));
  // Changing a plain bool notifies nobody. The phase change after it makes the panel ask again,
  // and the shares fall to zero although the counts in stats are untouched.
  connected = false;
  EnterPhase(PlayPhase::DISCUSSION);
  EXPECT_EQ(bars(), (std::vector<float>(5, 0.0f)));
}

// Each row draws its share as a bar along its bottom edge, grown from nothing towards the
// share of the row's width over a few frames, and gone when the share is.
TEST_F(PlayerListPanelTest, ARowsViewerBarGrowsToItsShareOfTheRowAndGoesWithIt) {
  TwitchHangVoteStats stats;
  ASSERT_NO_FATAL_FAILURE(CountViewerVotes(stats));
  bool connected = true;
  HxmAbilityPanel* panel = MakePanelWithViewerVotes(stats, connected);
  ASSERT_NE(panel, nullptr);
  ASSERT_GE(panel->playerListPlayers.size(), 5u);
  EnterPhase(PlayPhase::VOTING);
  // The bars grow over several frames, so their widths are meaningful only after this second has
  // passed.
  RunFor(1);
  const auto bar = [panel](size_t seat) { return panel->playerListPlayers[seat].Get(); };
  // The full width is what the row itself recorded. It has to be above zero, or all the expected
  // widths would be 0 and the comparison below would prove nothing.
  const float full = bar(2)->_twitchVoteBarStartWidth;
  EXPECT_GT(full, 0) << "the row's own width";
  struct Expected {
    size_t seat;
    bool shown;
    float share;
  };
  // For a full width of 300 the bars would be 0, 200 and 100 wide, with half a unit of tolerance
  // for the end of the animation. Seat 0 received no votes, so its bar is switched off as well as
  // empty.
  for (const Expected e : {Expected{0, false, 0}, Expected{2, true, 2.0f / 3}, Expected{4, true, 1.0f / 3}}) {
    SCOPED_TRACE(e.seat);
    EXPECT_EQ(bar(e.seat)->twitchVoteBar->activeSelf(), e.shown);
    EXPECT_NEAR(bar(e.seat)->_twitchVoteBarRect->sizeDelta().x, full * e.share, 0.5f);
  }
  connected = false;
  EnterPhase(PlayPhase::DISCUSSION);
  // The bar disappears at once, without waiting for the width to shrink.
  EXPECT_FALSE(bar(2)->twitchVoteBar->activeSelf());
  // The width still has to return to nothing behind the hidden bar, so that the next showing grows
  // from zero again.
  RunFor(1);
  EXPECT_NEAR(bar(2)->_twitchVoteBarRect->sizeDelta().x, 0, 0.5f);
}

}  // namespace
