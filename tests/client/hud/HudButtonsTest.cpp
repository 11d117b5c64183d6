// The small HUD buttons: the host's start, the game options badge, the portrait, the chat
// button, the options menu opener and the button that stays pressed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HudButtons.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/input/InputService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionsProvider.h"
#include "protocol/game/LobbyMessages.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "tests/support/ScreenFixture.h"

namespace {

using platform::GameObject;

// The tests build a component on a bare GameObject, wire its public fields by hand and run a frame
// so that its start work is done before anything is checked. Results are read from outside:
// messages kept by the fixture's recorder, the animator's State integer or current state name, and
// counted engine log lines. The two controller builders supply the parameters and states that the
// components drive. The fixture starts a game before each test body, and where the phase matters a
// test sets it before the component's first frame.
std::shared_ptr<platform::AnimatorController> StateController() {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->parameters.push_back({"State", platform::AnimatorControllerParameterType::Int, 0});
  controller->states.push_back({"Idle"});
  return controller;
}

// One state per trigger, entered from anywhere when its trigger fires.
std::shared_ptr<platform::AnimatorController> TriggerController(const std::vector<std::string>& triggers) {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->states.push_back({"Idle"});
  for (const std::string& name : triggers) {
    controller->parameters.push_back({name, platform::AnimatorControllerParameterType::Trigger, 0});
    controller->states.push_back({name});
    platform::AnimatorTransition into;
    // The state was pushed just above, so its index is the size minus one. Idle takes index 0, so
    // the first trigger's state makes the size 2 and `to` becomes 1.
    into.to = static_cast<int>(controller->states.size()) - 1;
    into.conditions.push_back({platform::AnimatorConditionMode::If, name, 0});
    controller->transitions.push_back(into);
  }
  return controller;
}

struct HudButtonsTest : testsupport::ScreenFixture {
  HudButtonsTest() { StartGame(); }
};

TEST_F(HudButtonsTest, TheHostStartButtonAsksTheServerToStart) {
  SetGamePhase(GamePhase::LOBBY);
  auto* start = GameObject::Create("StartButton").AddComponent<HudHostStartButton>();
  Frame();
  // Drops anything the phase change or the first frame may have sent, so the count of one below
  // belongs to StartGame alone.
  gameMessages.Clear();
  start->StartGame();
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  GamePhaseMessage play(GamePhase::PLAY);
  // The expected bytes come from the message's own Write, so the phase it carries is compared as
  // well as its type.
  EXPECT_EQ(gameMessages.sent[0].bytes, play.Write());
  EXPECT_TRUE(gameMessages.sent[0].reliable);
}

TEST_F(HudButtonsTest, TheOptionsBadgeFollowsHostChangesWhileThePanelIsClosedAndGoesAfterTheLobby) {
  SetGamePhase(GamePhase::LOBBY);
  GameObject& optionsObject = GameObject::Create("GameOptions");
  optionsObject.SetActive(false);  // only the panel flag matters here
  auto* options = optionsObject.AddComponent<GameOptions>();
  GameObject& optionsPanel = GameObject::Create("GameOptionsPanel");
  optionsPanel.SetActive(false);
  options->GameOptionsPanel = &optionsPanel;

  GameObject& button = GameObject::Create("GameOptionsButton");
  auto* animator = button.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(StateController());
  button.AddComponent<HudGameOptionsButtonController>()->gameOptions = options;
  Frame();
  // Stores a newly made HostOptions on each call. Its contents are the same defaults every time,
  // so the badge has to react to the write itself and not to an option that differs.
  const auto changeHostOptions = [&] { GameModelWrites::Of(sim()->hostOptions).Set(std::make_shared<HostOptions>()); };
  EXPECT_EQ(animator->GetInteger("State"), 0);
  changeHostOptions();
  EXPECT_EQ(animator->GetInteger("State"), 1);
  // Puts the badge out by hand, so that the 0 after the next change shows the controller left it
  // alone while the panel was open.
  animator->SetInteger("State", 0);
  optionsPanel.SetActive(true);
  changeHostOptions();
  EXPECT_EQ(animator->GetInteger("State"), 0) << "the open panel shows the change itself";
  optionsPanel.SetActive(false);
  // Two changes in a row still give 1: State is set, not counted up or flipped.
  changeHostOptions();
  changeHostOptions();
  EXPECT_EQ(animator->GetInteger("State"), 1);
  // Announces the lobby a second time. A phase notice alone must not clear the badge, only one
  // that leaves the lobby.
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_EQ(animator->GetInteger("State"), 1) << "still in the lobby";
  SetGamePhase(GamePhase::PICK_NAMES);
  EXPECT_EQ(animator->GetInteger("State"), 0);
}

// Keeps the flag of each Build call and builds nothing, so a test can compare exactly which
// rebuilds were asked for.
struct RecordingMentions final : MentionsProvider {
  void Build(RebuildMentionTypesFlag flags) override { builds.push_back(flags); }
  std::vector<RebuildMentionTypesFlag> builds;
};

TEST_F(HudButtonsTest, ThePortraitFollowsTheOwnRecordAndOwnMentionOnly) {
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  const int32_t me = sim()->myPosition;
  GameObject& object = GameObject::Create("Portrait");
  auto* portrait = object.AddComponent<HudPortraitController>();
  portrait->image = object.AddComponent<platform::Image>();
  auto* mentions = GameObject::Create("Mentions").AddComponent<RecordingMentions>();
  portrait->mentionsProvider = mentions;
  Frame();
  // The full line matches the local player's portrait only, while the shorter prefix used below
  // counts a portrait set for anyone. A portrait set for the wrong seat would therefore raise the
  // second count.
  const std::string line = "Set portrait for player " + std::to_string(me) + ".";
  EXPECT_EQ(EngineLogCount(line), 1u) << "set at start";
  EXPECT_EQ(mentions->builds, std::vector<RebuildMentionTypesFlag>{RebuildMentionTypesFlag::PLAYERS});

  mentions->OnPlayersUpdated.Raise(me + 1);
  EXPECT_EQ(EngineLogCount("Set portrait for player"), 1u) << "another player's mention";
  mentions->OnPlayersUpdated.Raise(me);
  EXPECT_EQ(EngineLogCount(line), 2u);
  // The position is written before the broadcast because the portrait compares it with the local
  // player's seat when it is told of the record.
  store().myDiscussionPlayer.Data->position = me;
  store().myDiscussionPlayer.Broadcast();
  EXPECT_EQ(EngineLogCount(line), 3u) << "the own record";
  // Calls the handler directly with a seat that is not the local one; the total has to stay at
  // three.
  portrait->HandlePlayerChanged(me + 2);
  EXPECT_EQ(EngineLogCount("Set portrait for player"), 3u);
}

TEST_F(HudButtonsTest, TheChatButtonStartsClosedAndOpensWithTheCaretInItsField) {
  SetGamePhase(GamePhase::LOBBY);
  GameObject& panel = GameObject::Create("ChatPanel");
  auto* field = GameObject::Create("ChatInput", *panel.transform()).AddComponent<FWK_InputField>();
  GameObject& object = GameObject::Create("ChatButton");
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(StateController());
  auto* chat = object.AddComponent<HudChatButton>();
  chat->ChatPanel = &panel;
  chat->inputField = field;
  Frame();
  // The test never deactivates the panel, so the closed state comes from the button's own start.
  EXPECT_FALSE(chat->IsOpen());
  // hudChatButtonType still has its default here, and that kind is active in the lobby. The Game
  // kind set further down is not.
  EXPECT_TRUE(chat->ShouldBeActive());
  chat->SetDingle(true);
  EXPECT_EQ(animator->GetInteger("State"), 1);

  chat->OpenChatPanel();
  EXPECT_TRUE(chat->IsOpen());
  EXPECT_EQ(animator->GetInteger("State"), 0) << "opening clears the marker";
  // Focus is checked two frames after opening, which leaves time for the field to be selected and
  // then to start editing.
  Frames(2);
  EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());
  EXPECT_TRUE(field->isFocused());
  chat->CloseChatPanel();
  EXPECT_FALSE(chat->IsOpen());

  chat->hudChatButtonType = HudChatButton::HudChatButtonType::Game;
  EXPECT_FALSE(chat->ShouldBeActive());
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_TRUE(HudChatButton::IsNight());
  EXPECT_FALSE(HudChatButton::IsLobby());
}

TEST_F(HudButtonsTest, TheCloseKeyOpensTheOptionsMenuUnlessAClaimBlocksTheGameLayer) {
  InputService& input = Service::Home().InputService();
  input.LoadHotKeys();
  GameObject& menu = GameObject::Create("OptionsMenu");
  menu.SetActive(false);
  auto* opener = GameObject::Create("HudOptionMenu").AddComponent<HudOptionMenu>();
  opener->optionsMenu = &menu;
  Frame();
  // Stands in for a focused text field: it sits on the UI layer and blocks the GAME layer, where
  // the opener listens. It is a local object registered by address, so it has to be removed before
  // the test ends.
  struct Typing final : IInputMask {
    InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
    InputLayer GetInputLayer() const override { return InputLayer::UI; }
  } typing;
  input.AddMask(&typing);
  Tap(platform::input::KeyCode::Escape);
  Frames(2);
  EXPECT_FALSE(menu.activeSelf()) << "the player is typing";
  input.RemoveMask(&typing);
  // The same key and the same number of frames as before, so the removed mask is the only
  // difference.
  Tap(platform::input::KeyCode::Escape);
  Frames(2);
  EXPECT_TRUE(menu.activeSelf());
  opener->CloseMenu();
  EXPECT_FALSE(menu.activeSelf());
}

TEST_F(HudButtonsTest, APressedButtonPlaysItsPressedTriggersUntilUnpressed) {
  GameObject& object = GameObject::Create("Toggle");
  auto* button = object.AddComponent<platform::Button>();
  // Set before ButtonPressedTriggers is added, because that component looks at the transition as
  // it is added and logs a warning for ColorTint, as the end of this test shows.
  button->SetTransition(platform::Selectable::Transition::Animation);
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(TriggerController({"Normal", "Pressed", "On", "OnPressed"}));
  auto* toggler = object.AddComponent<ButtonPressedTriggers>();
  toggler->pressedTriggers.normalTrigger = "On";
  toggler->pressedTriggers.pressedTrigger = "OnPressed";
  std::vector<bool> raised;
  platform::Subscription sub = toggler->OnPressed.Subscribe([&](bool p) { raised.push_back(p); });
  Frame();

  toggler->SetPressed(true);
  // The second call asks for the state the button already has, so it must raise no event.
  toggler->SetPressed(true);
  EXPECT_EQ(raised, std::vector<bool>{true}) << "pressed once";
  EXPECT_EQ(button->animationTriggers().normalTrigger, "On");
  // Firing a trigger only sets a parameter. Evaluate runs the transitions by hand, so the state
  // name can be read without waiting for a frame.
  animator->Evaluate();
  EXPECT_EQ(animator->currentStateName(), "OnPressed") << "the pressed look's pressed trigger";
  toggler->Toggle();
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_FALSE(toggler->IsPressed());
  EXPECT_EQ(button->animationTriggers().normalTrigger, "Normal") << "its own triggers back";
  animator->Evaluate();
  EXPECT_EQ(animator->currentStateName(), "Normal");
  // Writes the field without SetPressed, as an editor would, and then calls OnValidate so that the
  // component takes the value over.
  toggler->pressed = true;
  toggler->OnValidate();
  EXPECT_TRUE(toggler->IsPressed()) << "an outside edit of the flag";

  GameObject& tinted = GameObject::Create("Tinted");
  tinted.AddComponent<platform::Button>();
  // A plain Button uses ColorTint, so adding the component is enough to log the warning, with no
  // frame run. The count of one also shows that the animated button above logged none.
  tinted.AddComponent<ButtonPressedTriggers>();
  EXPECT_EQ(EngineLogCount("ButtonToggler should be used with animation transitions, not ColorTint"), 1u);
}

}  // namespace
