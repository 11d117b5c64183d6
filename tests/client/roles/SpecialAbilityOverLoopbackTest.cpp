// The special's uses reach the local game server over loopback byte for byte, and the scripted
// game deals the local player the chosen role, lists the special's phases and targets, and
// counts the uses it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/NetworkService.h"
#include "client/roles/DuelPopup.h"
#include "client/roles/SpecialAbilityPopupDayConfirm.h"
#include "client/roles/SpecialAbilityPopupDoomsayer.h"
#include "client/roles/SpecialAbilityPopupEnchanter.h"
#include "client/roles/SpecialAbilityPopupPotionMaster.h"
#include "client/roles/SpecialAbilityPopupRitualist.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "client/ui/FWK_InputField.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"
#include "tests/support/GameServerLoopback.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using testsupport::Hex;
using testsupport::ToHex;

// Runs the special's panel and popups from the client fixture against a local test server, in one
// process and on one thread. What a click or confirm sends waits in the network until Pump turns
// both ends, after which the tests compare the bytes the server recorded or the state the scripted
// game kept. A test that needs only frames leaves game null; one that needs a dealt role, phases
// or a duel creates it before sending its ReadyMessage.
struct SpecialAbilityOverLoopbackTest : roletest::SpecialAbilityFixture {
  SpecialAbilityOverLoopbackTest() {
    // A failed login is reported with EXPECT because the fatal ASSERT macros cannot be used in a
    // constructor; the test body still runs after it.
    EXPECT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, "6a1e2f3d-4b5c-4d6e-8f70-1a2b3c4d5e6f"));
    // The context is reachable only as const, so the cast is what lets the fixture plug its own
    // NetworkService in; the client's sends then go to this server.
    const_cast<GameSimulationContext&>(sim()->context()).network = &network;
  }
  // The MENU_CHOICE frame the server reads next, without its tick bytes.
  std::string NextMenuChoice() { return Next(MessageType::MENU_CHOICE); }
  // The next frame of the type the server reads, without its tick bytes.
  std::string Next(MessageType type) {
    // Only messages past this count are looked at, so an older frame of the same type is never
    // returned. The call must therefore come after the action that sends, but before the server
    // has read its frame; a frame already counted here would be passed over and the wait would
    // fail.
    const size_t before = server.ReceivedMessages().size();
    std::string frame;
    EXPECT_TRUE(Pump([&] {
      const auto& got = server.ReceivedMessages();
      // Frames of other types are skipped, and the scan stops at the first match. The list is
      // fetched and scanned again from the same start on each round, so growth of the list does no
      // harm.
      for (size_t i = before; i < got.size() && frame.empty(); ++i)
        if (got[i].type == type) frame = testsupport::FrameWithoutTicks(*got[i].message->Bytes);
      return !frame.empty();
    }));
    // After a timeout this is an empty string, so the caller's byte comparison fails as well as
    // the expectation above.
    return frame;
  }
  // Turns both ends until done holds and returns false if that does not happen in time. In one
  // round the server reads what the client sent, the game reacts to it, and then the client takes
  // in what has arrived. Game time does not move here: the scripted games run on a ManualClock
  // that the tests advance themselves.
  bool Pump(const std::function<bool()>& done) {
    return testsupport::PumpUntil(
        [&] {
          server.Poll();
          if (game) game->Update();
          network.Update();
        },
        done);
  }

  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  NetworkService network;
  // Declared last because it is built on server and serverLog: members are destroyed in reverse
  // order, so the game goes before both.
  std::unique_ptr<testserver::ScriptedGame> game;
};

// Frames are compared without their eight tick bytes, yet the length still counts them: 0b 00 is
// the type, 13 00 00 00 is 19, which is 2 + 4 + 8 and a body of five. In the body 04 is
// SpecialAbility, then come the mode (02 picks, 01 cancels) and the seat.
TEST_F(SpecialAbilityOverLoopbackTest, TheServerReadsTheToggleAndTheTargetListChoices) {
  SetRole(Role::JAILOR);
  SetUsableStages({PlayPhase::NIGHT});
  SpecialAbilityPanel& panel = MakePanel();
  panel.SetData(nullptr, Card(Role::JAILOR, 1, 1));
  ClickUse(panel);
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 02 02 00 00")));
  // With no scripted game to answer, no new card arrives to rebuild the button, so it is still
  // selected and this click withdraws the choice at the same seat.
  ClickUse(panel);
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 01 02 00 00")));

  // A row of the target list: its seat, then its withdrawal.
  DiscussionPlayerState& target = *store().discussionPlayers[9].Data;
  target.position = 9;
  target.valid = target.alive = true;
  auto& choices = store().menuChoiceObservations[MenuChoiceType::SpecialAbility];
  // Indexing the map adds an empty pointer when the type has no entry yet, so the observation must
  // be made before its Data is used.
  if (!choices) choices = std::make_unique<MenuChoiceObservation>();
  // The single target has to be in place before the frame below, in which the popup starts and
  // builds one row for it.
  choices->Data->choices = {9};
  platform::GameObject& object = platform::GameObject::Create("Popup");
  object.AddComponent<platform::RectTransform>();
  auto* popup = object.AddComponent<SpecialAbilityPopupPirate>();
  // The template is assigned before the first frame too, since the rows are made from it.
  popup->playerListItemTemplate = platform::Templates::Instantiate<SpecialAbilityPopupGenericListItem>(
      "SpecialAbilityTest/Row", object.transform());
  Frame();
  ASSERT_EQ(popup->playerListPlayers.size(), 1u);
  popup->playerListPlayers[0]->choiceButton->ForceButtonClick();
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 02 09 00 00")));
  // The row's button is sticky and takes no new click for a moment; without this wait the
  // withdrawal could be swallowed.
  RunFor(0.5);
  popup->playerListPlayers[0]->choiceButton->ForceButtonClick();
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 01 09 00 00")));

  // The confirming popups: the day confirm's marked seat, the mayor's seat 0.
  platform::GameObject& confirmObject = platform::GameObject::Create("DayConfirm");
  confirmObject.AddComponent<platform::RectTransform>();
  auto* confirm = confirmObject.AddComponent<SpecialAbilityPopupDayConfirm>();
  // The mark is set directly in place of a pick from a list; confirming sends that seat, 09 in the
  // frame.
  confirm->selectedPlayer = 9;
  confirm->OnConfirmClick();
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 02 09 00 00")));
  confirmObject.AddComponent<SpecialAbilityPopupMayor>()->OnConfirmClick();
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 02 00 00 00")));
}

TEST_F(SpecialAbilityOverLoopbackTest, TheScriptedGameDealsTheRoleListsTheTargetsAndCountsTheUses) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.special.role = Role::JAILOR;
  options.special.uses = 2;
  options.special.usableStages = {PlayPhase::NIGHT};
  // The game's phases follow this clock alone, so however long Pump waits, the night cannot run
  // out under the test.
  platform::ManualClock gameClock;
  game = std::make_unique<testserver::ScriptedGame>(server, serverLog, gameClock, options);

  // The handler below stores copies of the data, in order of arrival, so they outlive their
  // messages; front is the first state sent and back the latest.
  std::vector<RoleCardData> cards;
  std::vector<std::vector<int32_t>> targets;
  std::vector<std::vector<PlayPhase>> stages;
  auto heard = network.MessageReceived.Subscribe([&](GameMessage& message, platform::net::DeliveryMethod) {
    // This check makes the static_cast below valid; the dynamic casts then sort the observations
    // by kind.
    if (message.MessageId != MessageType::OBSERVATION) return;
    const IObservation* o = static_cast<ObservationMessage&>(message).observation.get();
    if (const auto* card = dynamic_cast<const RoleCardObservation*>(o)) cards.push_back(*card->Data);
    if (const auto* menu = dynamic_cast<const MenuChoiceObservation*>(o);
        menu && menu->Data->choiceType == MenuChoiceType::SpecialAbility)
      targets.push_back(menu->Data->choices);
    if (const auto* special = dynamic_cast<const SpecialAbilityObservation*>(o)) stages.push_back(special->Data->usableStages);
  });
  // Sent only after the handler is subscribed, so the cards and target lists that follow are all
  // recorded.
  ReadyMessage ready;
  network.Send(ready);
  ASSERT_TRUE(Pump([&] { return game->Phase() == GamePhase::LOBBY; }));
  // At most 4000 steps of 0.1, or 400 seconds of game time, so a game that never reaches the night
  // fails the assertion below instead of hanging. Neither the server nor the client network is
  // turned in this loop; the client reads the observations in the Pump after it.
  for (int i = 0; i < 4000 && game->CurrentPlayPhase() != PlayPhase::NIGHT; ++i) {
    gameClock.Advance(0.1);
    game->Update();
  }
  ASSERT_EQ(game->CurrentPlayPhase(), PlayPhase::NIGHT);
  const int32_t me = game->HumanSeat();
  // The first list is empty, so waiting for any list would be too early; the last one must have
  // seats in it.
  ASSERT_TRUE(Pump([&] { return !targets.empty() && !targets.back().empty(); }));
  EXPECT_EQ(game->Seats()[static_cast<size_t>(me)].role, Role::JAILOR);
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.front().roleId, static_cast<int32_t>(Role::JAILOR));
  EXPECT_TRUE(cards.front().specialAbilityAvailable);
  EXPECT_EQ(cards.front().specialAbilityTotal, 2);
  EXPECT_EQ(cards.front().specialAbilityRemaining, 2);
  EXPECT_EQ(stages.back(), std::vector<PlayPhase>{PlayPhase::NIGHT});
  EXPECT_EQ(targets.front(), std::vector<int32_t>{}) << "no targets outside the special's phases";
  std::vector<int32_t> others;
  for (const auto& seat : game->Seats())
    if (seat.position != me && seat.alive) others.push_back(seat.position);
  // Vectors compare in order, so the list must name the other living seats in seat order, without
  // the player's own.
  EXPECT_EQ(targets.back(), others);

  // The client's use at its own seat is kept and counts down the card.
  sim()->myPosition = me;
  // The handler only records and does not feed the simulation, so the role, the stages and the
  // last card are put into the client by hand.
  SetRole(Role::JAILOR);
  SetUsableStages({PlayPhase::NIGHT});
  SpecialAbilityPanel& panel = MakePanel();
  panel.SetData(nullptr, cards.back());
  ClickUse(panel);
  // Both halves of the round trip are awaited: the game has kept the choice, and a new card has
  // come back with 1 use left of 2.
  ASSERT_TRUE(Pump([&] { return game->SpecialAbilityChoices().size() == 1 && cards.back().specialAbilityRemaining == 1; }));
  const MenuChoiceMessage& got = *game->SpecialAbilityChoices()[0];
  EXPECT_EQ(got.choiceMode, MenuChoiceMode::TargetPosition);
  EXPECT_EQ(got.targetIndex, me);
}

// The extra data follows the seat in the body, and the length grows with it: the Ritualist's
// seven-byte body gives 14 + 7 = 21, or 15 in hex, against 13 for a plain choice.
TEST_F(SpecialAbilityOverLoopbackTest, TheServerReadsEachPopupsMessage) {
  SeatPlayers({1, 3, 4, 5});
  SetTargets({1, 3, 4, 5});

  // The Ritualist's guess: seat 4 is a MAYOR (11), then the withdrawal.
  SetRole(Role::RITUALIST);
  auto& ritualist = MakePopup<SpecialAbilityPopupRitualist>(SpecialAbilityPopupKind::Ritualist);
  ritualist.OnPlayerPicked(4);
  for (const auto& icon : ritualist.roleGuessButtons())
    if (icon->role == Role::MAYOR) ritualist.OnClickRoleGuess(*icon);
  ritualist.OnConfirmClicked();
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 15 00 00 00 04 02 04 01 04 0b 00")));
  ritualist.OnCancelClicked();
  // The withdrawal carries seat 0 and no guess, not the seat 4 that was picked.
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 13 00 00 00 04 01 00 00 00")));

  // The Doomsayer's three guesses at the second night: slot 1's seat leads.
  SetRole(Role::DOOMSAYER);
  store().daytime.Data->daynightNumber = 2;
  auto& doomsayer = MakePopup<SpecialAbilityPopupDoomsayer>(SpecialAbilityPopupKind::Doomsayer);
  const std::array<std::pair<int32_t, Role>, 3> guesses = {
      std::pair{3, Role::ADMIRER}, {1, Role::MAYOR}, {5, Role::RANDOM_COVEN}};
  // Slots count from 1 and the array from 0. Each slot is filled by two picks through the same
  // method: with false the number is a seat, with true it is a role.
  for (int slot = 1; slot <= 3; ++slot) {
    doomsayer.OnSelectionPicked(guesses[static_cast<size_t>(slot - 1)].first, slot, false);
    doomsayer.OnSelectionPicked(static_cast<int32_t>(guesses[static_cast<size_t>(slot - 1)].second), slot, true);
  }
  doomsayer.OnConfirmClicked();
  // The guesses follow in slot order as seat and role pairs: 03 01, 01 0b, 05 6a. The target byte
  // before them is 03, the seat of slot 1.
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 19 00 00 00 04 02 03 02 03 01 01 0b 05 6a 00")));

  // The Enchanter's forged MAYOR with the will "hello" at the player list's target.
  SetRole(Role::ENCHANTER);
  // This seat becomes the target byte 04 of the frame; the popup itself is only given the role and
  // the will.
  GameModelWrites::Of(sim()->playerSelectedForAltering).Set(4);
  auto& enchanter = MakePopup<SpecialAbilityPopupEnchanter>(SpecialAbilityPopupKind::Enchanter);
  enchanter.OnClickRoleButton();
  for (const auto& icon : enchanter.roleAlterButtons())
    if (icon->role == Role::MAYOR) enchanter.OnClickRoleGuess(*icon);
  enchanter.inputField->SetText(" hello ");
  enchanter.OnConfirmClicked();
  // The spaces around the will are trimmed: the text goes out as its length 05 00 and the five
  // letters of hello, after the role 0b.
  EXPECT_EQ(NextMenuChoice(), ToHex(Hex("0b 00 1b 00 00 00 04 02 04 03 0b 05 00 68 65 6c 6c 6f 00")));

  // The Potion Master's reveal potion, and a duel's third defence.
  SetRole(Role::POTIONMASTER);
  MakePopup<SpecialAbilityPopupPotionMaster>(SpecialAbilityPopupKind::PotionMaster).OnRevealClicked();
  EXPECT_EQ(Next(MessageType::POTION_MASTER_POTION_CHOICE), ToHex(Hex("1d 00 13 00 00 00 02 00 00 00 00")));
  platform::GameObject& canvas = platform::GameObject::Create("PirateDuelElementsCanvas");
  canvas.AddComponent<platform::RectTransform>();
  BuildSpecialAbilityPanels(HudCanvas::PirateDuelElementsCanvas, canvas);
  // Lets the newly built duel panel start before it is clicked.
  Frame();
  canvas.GetComponentInChildren<DuelPopup>(true)->OnDefenseClicked(3);
  EXPECT_EQ(Next(MessageType::PIRATE_DUEL_CHOICE), ToHex(Hex("1c 00 13 00 00 00 03 00 00 00 00")));
}

TEST_F(SpecialAbilityOverLoopbackTest, TheScriptedGameDuelsThePirateAtNightAndKeepsTheExtraDataAndTheChoices) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.special.role = Role::PIRATE;
  options.special.duel = testserver::ScriptedGameOptions::Duel::Defender;
  platform::ManualClock gameClock;
  game = std::make_unique<testserver::ScriptedGame>(server, serverLog, gameClock, options);
  // Here the messages do feed the simulation, so the duel popup opens and closes from what the
  // game sends and not by the test's hand.
  auto heard = network.MessageReceived.Subscribe(
      [this](GameMessage& message, platform::net::DeliveryMethod delivery) { sim()->HandleMessage(message, delivery); });
  platform::GameObject& canvas = platform::GameObject::Create("PirateDuelElementsCanvas");
  canvas.AddComponent<platform::RectTransform>();
  BuildSpecialAbilityPanels(HudCanvas::PirateDuelElementsCanvas, canvas);
  DuelPopup* duel = canvas.GetComponentInChildren<DuelPopup>(true);
  ASSERT_NE(duel, nullptr);
  // The popup must have started before the night's messages arrive.
  Frame();

  ReadyMessage ready;
  network.Send(ready);
  ASSERT_TRUE(Pump([&] { return game->Phase() == GamePhase::LOBBY; }));
  for (int i = 0; i < 4000 && game->CurrentPlayPhase() != PlayPhase::NIGHT; ++i) {
    gameClock.Advance(0.1);
    game->Update();
  }
  ASSERT_EQ(game->CurrentPlayPhase(), PlayPhase::NIGHT);
  // The night's effects open the defender's duel, whose default pick reaches the game.
  ASSERT_TRUE(Pump([&] { return duel->Shown() && !game->DuelChoices().empty(); }));
  EXPECT_FALSE(duel->isAttacker);
  duel->OnDefenseClicked(2);
  // The default pick was sent without a click, so the click on 2 is the second entry; the game
  // keeps both in order and does not replace the first.
  ASSERT_TRUE(Pump([&] { return game->DuelChoices().size() == 2; }));
  using Choice = PirateDuelChoiceMessage::DuelChoiceType;
  EXPECT_EQ(game->DuelChoices(), (std::vector<Choice>{Choice::Choice1, Choice::Choice2}));

  // A guess with its extra data is kept whole; a potion choice is kept.
  auto guess = std::make_shared<MenuChoicePlayerRoleGuessData>(3, Role::JESTER);
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::TargetPosition, 3, guess);
  PotionMasterPotionChoiceMessage potion(PotionMasterPotionChoiceMessage::PotionChoiceType::Choice1);
  SpecialAbilityMessages::Send(potion);
  ASSERT_TRUE(Pump([&] { return !game->SpecialAbilityChoices().empty() && !game->PotionChoices().empty(); }));
  // The extra data is held through a base pointer, so the cast checks that the server rebuilt the
  // right kind before its seat and role are compared.
  const auto* kept = dynamic_cast<const MenuChoicePlayerRoleGuessData*>(game->SpecialAbilityChoices()[0]->extraData.get());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->targetId, 3);
  EXPECT_EQ(kept->role, Role::JESTER);
  EXPECT_EQ(game->PotionChoices(), std::vector<PotionMasterPotionChoiceMessage::PotionChoiceType>{
                                       PotionMasterPotionChoiceMessage::PotionChoiceType::Choice1});

  // The night's end closes the duel.
  for (int i = 0; i < 4000 && game->CurrentPlayPhase() == PlayPhase::NIGHT; ++i) {
    gameClock.Advance(0.1);
    game->Update();
  }
  // The loop above moved only the game; the client hears of the night's end in this Pump, and the
  // popup closes then.
  ASSERT_TRUE(Pump([&] { return !duel->Shown(); }));
}

}  // namespace
