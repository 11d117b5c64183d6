// The game scene's interface controller on the manual clock: the start after the service wait,
// the phase-driven friend status and review prompt, the notification and purchase dialogs, the
// invite sounds, Escape, low memory and the clean-up when the scene goes.

#include "client/game/GameSceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/shell/account/HomeUserService.h"
#include "tests/client/game/SceneControllersFixture.h"

namespace {

using scenecontrollers::Level;
using Key = platform::input::KeyCode;

// The fixture puts a GameSceneController on its own object and fills its hooks with lambdas that
// count calls or record arguments, so a test reads what the controller did from plain members.
// Tests drive it from outside: Show changes the phase, service events are raised by hand, and the
// engine is stepped for key presses and for destruction. Ready ends the start-up wait; before that
// the controller has no listeners, so a test that wants reactions goes through Started first.
class GameSceneControllerTest : public scenecontrollers::SceneControllersFixture {
 protected:
  // The hooks are filled before the first frame is stepped, so the controller's start finds them
  // in place. They capture the fixture, and a test may swap one later, as long as it does so
  // before the call it wants to see.
  GameSceneControllerTest() {
    controllerObject = &platform::GameObject::Create("GameSceneControllers");
    controller = controllerObject->AddComponent<GameSceneController>();
    controller->enableHeartbeat = [this] { ++heartbeats; };
    controller->sendFriendStatus = [this](FriendStatus s) { statuses.push_back(s); };
    controller->shouldShowReviewPrompt = [this] {
      ++reviewAsks;
      return reviewDue;
    };
    controller->launchReviewFlow = [this] { ++reviewLaunches; };
    controller->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
    // This hook and localize read the same map, so a test decides which texts exist by filling
    // strings alone. A missing key is reported as absent here and comes back unchanged from
    // localize.
    controller->stringExists = [this](std::string_view k) { return strings.count(std::string(k)) == 1; };
    controller->localize = [this](std::string_view k) {
      auto it = strings.find(std::string(k));
      return it == strings.end() ? std::string(k) : it->second;
    };
    // An ID without an entry gives null, which is how the purchase test plays a product that the
    // shop's data does not hold.
    controller->commonItem = [this](int32_t id) -> std::shared_ptr<const CommonItemData> {
      auto it = items.find(id);
      return it == items.end() ? nullptr : it->second;
    };
    // The director and the controller start; the controller waits for start-up.
    env.engine.StepFrames(1);
  }

  // A phase given here is shown before Ready, so the controller meets it as the record already
  // held at its start and not as a later change. With NONE no record is shown at all.
  void Started(GamePhase phase = GamePhase::NONE) {
    if (phase != GamePhase::NONE) Show(phase);
    env.engine.StepFrames(1);
    Ready();
  }
  // The press and the release get a frame apiece, so the controller sees the key go down and come
  // up again. Without the second frame a following call could look like one long hold.
  void PressEscape() {
    input.Press(Key::Escape);
    env.engine.StepFrames(1);
    input.Release(Key::Escape);
    env.engine.StepFrames(1);
  }
  // Adds up the handlers on the five events the controller listens to. Other objects may hold
  // handlers on them too, so tests compare the sum with one taken earlier and do not expect a
  // fixed total.
  size_t ListenerCount() {
    HomeServices& home = Service::Home();
    return LowMemoryWarning().HandlerCount() + Store().gameInfo.OnDataChanged.HandlerCount() +
           home.UserService().OnGeneralNotification.HandlerCount() + home.Friends().OnNotificationsUpdated.HandlerCount() +
           home.Shop().OnProductPurchaseResult.HandlerCount();
  }

  // Neither pointer owns what it points to. Once a test has destroyed the object and stepped a
  // frame, both must be left alone.
  platform::GameObject* controllerObject = nullptr;
  GameSceneController* controller = nullptr;
  int heartbeats = 0, reviewAsks = 0, reviewLaunches = 0;
  bool reviewDue = false;
  std::vector<FriendStatus> statuses;
  std::vector<std::string> sounds;
  std::map<std::string, std::string> strings;
  std::map<int32_t, std::shared_ptr<const CommonItemData>> items;
};

TEST_F(GameSceneControllerTest, WaitsForStartUpThenTurnsTheHeartbeatOnListensAndHandlesTheCurrentPhase) {
  const size_t before = ListenerCount();
  Show(GamePhase::LOBBY);
  // Five seconds pass on the manual clock without Ready, which shows that the wait depends on the
  // services and does not simply run out.
  env.engine.RunFor(5.0);
  EXPECT_EQ(heartbeats, 0);
  EXPECT_FALSE(controller->AreListenersInitialized());
  EXPECT_FALSE(gameLog.Has(Level::Info, "Initializing GameSceneController listeners."));
  EXPECT_TRUE(statuses.empty());

  // The start's order: the heartbeat, then the listeners, then the current record.
  std::vector<std::string> order;
  // The two replacements still feed heartbeats and statuses, so the later expectations on those
  // members hold. Asking AreListenersInitialized at the moment of the call turns the order into
  // text: the pair "heartbeat", "status" can come about only if the listeners were set between the
  // two calls.
  controller->enableHeartbeat = [&] {
    ++heartbeats;
    order.push_back(controller->AreListenersInitialized() ? "heartbeat after listeners" : "heartbeat");
  };
  controller->sendFriendStatus = [&](FriendStatus s) {
    statuses.push_back(s);
    order.push_back(controller->AreListenersInitialized() ? "status" : "status before listeners");
  };
  Ready();
  EXPECT_EQ(order, (std::vector<std::string>{"heartbeat", "status"}));
  EXPECT_EQ(heartbeats, 1);
  EXPECT_TRUE(controller->AreListenersInitialized());
  // The lines are counted, since a plain search would not notice listeners being set up twice.
  EXPECT_EQ(std::count_if(gameLog.lines.begin(), gameLog.lines.end(),
                          [](const testsupport::LogLine& l) { return l.text == "Initializing GameSceneController listeners."; }),
            1);
  EXPECT_EQ(ListenerCount(), before + 5);
  // The lobby the game was already in counts as a change from NONE.
  EXPECT_EQ(statuses, std::vector<FriendStatus>{FriendStatus::IN_LOBBY});
  EXPECT_EQ(controller->gamePhase, GamePhase::LOBBY);

  platform::Object::Destroy(controllerObject);
  // The destruction is carried out in the next frame, so the handlers are counted after a step.
  env.engine.StepFrames(1);
  EXPECT_EQ(ListenerCount(), before);
  EXPECT_TRUE(gameLog.Has(Level::Info, "GameSceneController destroyed."));
  // Raised once more after the controller has gone: a handler left behind would log the warning.
  LowMemoryWarning().Raise();
  EXPECT_FALSE(gameLog.Has(Level::Warning, "<color=red>Low memory warning received.</color>"));
}

TEST_F(GameSceneControllerTest, DestroyedBeforeStartUpEndsItsWaitAndNeverListens) {
  const size_t before = ListenerCount();
  env.engine.StepFrames(2);
  platform::Object::Destroy(controllerObject);
  env.engine.StepFrames(1);
  // The services become ready after the object has gone. A wait that outlived its object would
  // finish here and show up as a heartbeat or as extra handlers.
  Ready();
  env.engine.StepFrames(2);
  EXPECT_EQ(heartbeats, 0);
  EXPECT_EQ(ListenerCount(), before);
}

TEST_F(GameSceneControllerTest, PhaseChangesSendTheFriendStatusOnceAndAskForTheReviewPromptOnEachLobby) {
  reviewDue = true;
  Started();
  const std::vector<GamePhase> phases{GamePhase::LOBBY,   GamePhase::LOBBY,   GamePhase::PICK_NAMES, GamePhase::ROLE_REVEAL,
                                      GamePhase::PLAY,    GamePhase::PLAY,    GamePhase::RESULTS,    GamePhase::LOBBY};
  // The second LOBBY repeats the first and adds neither a status nor a review question. The phases
  // from PICK_NAMES to RESULTS share one ACTIVE_GAME, and the last LOBBY is a real change again,
  // so eight records give three statuses and two questions.
  for (GamePhase phase : phases) Show(phase);
  EXPECT_EQ(statuses, (std::vector<FriendStatus>{FriendStatus::IN_LOBBY, FriendStatus::ACTIVE_GAME, FriendStatus::IN_LOBBY}));
  EXPECT_EQ(reviewAsks, 2);
  EXPECT_EQ(reviewLaunches, 2);

  reviewDue = false;
  // RESULTS has to come in between, or the LOBBY after it would be a repeat and ask nothing. The
  // question is then put a third time, but with the answer false the launches stay at two.
  Show(GamePhase::RESULTS);
  Show(GamePhase::LOBBY);
  EXPECT_EQ(reviewAsks, 3);
  EXPECT_EQ(reviewLaunches, 2);
}

TEST_F(GameSceneControllerTest, AGeneralNotificationShowsItsTextWithTheSoundAndIconOfItsCode) {
  Started();
  struct Case {
    int32_t code;
    const char* sound;
    DialogIcon icon;
  };
  // Codes 3 and 2 have a sound and icon of their own. Code 1 gets the normal pair, and 0 and 7
  // show that other codes fall back to that same pair.
  const Case cases[] = {{3, "Audio/UI/Warning.wav", DialogIcon::WARNING},
                        {2, "Audio/UI/Error.wav", DialogIcon::ERROR},
                        {1, "Audio/UI/Normal.wav", DialogIcon::INFORMATION},
                        {0, "Audio/UI/Normal.wav", DialogIcon::INFORMATION},
                        {7, "Audio/UI/Normal.wav", DialogIcon::INFORMATION}};
  // The number in the key is the event's second argument. The first one, the code, selects the
  // sound and the icon and appears in the log line.
  strings["GUI_GENERAL_NOTIFICATION_MESSAGE_12"] = "The servers restart soon.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    sounds.clear();
    Service::Home().UserService().OnGeneralNotification.Raise(c.code, 12);
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    const DialogRequest* dialog = controller->OpenDialogRequest();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message, "The servers restart soon.");
    EXPECT_EQ(dialog->icon, c.icon);
    EXPECT_EQ(dialog->buttonId, 1);
    EXPECT_TRUE(testsupport::HasLine(logs, "HandleOnGeneralNotification - " + std::to_string(c.code) +
                                               ": The servers restart soon."));
    // Each dialog replaces the one before.
    EXPECT_EQ(context->dialogs.size(), 1u);
  }
  // Its button closes it.
  ASSERT_TRUE(context->PressDialogButton(0));
  // The controller must report no request once the player has closed the dialog, or it would go on
  // pointing at one that is gone.
  EXPECT_EQ(controller->OpenDialogRequest(), nullptr);
}

TEST_F(GameSceneControllerTest, AGeneralNotificationWithoutTextIsDroppedAndLeavesTheOpenDialog) {
  Started();
  strings["GUI_GENERAL_NOTIFICATION_MESSAGE_1"] = "First.";
  Service::Home().UserService().OnGeneralNotification.Raise(1, 1);
  sounds.clear();
  // Message 99 has no text in strings. The text must be looked up before anything else happens:
  // playing the sound or closing the old dialog first would leave the player with an error sound
  // or without "First.".
  Service::Home().UserService().OnGeneralNotification.Raise(2, 99);
  EXPECT_TRUE(sounds.empty());
  ASSERT_NE(controller->OpenDialogRequest(), nullptr);
  EXPECT_EQ(controller->OpenDialogRequest()->message, "First.");
}

TEST_F(GameSceneControllerTest, ANewDialogClosesTheOldOneAndHidesTheTransitionOverlay) {
  Started();
  strings["GUI_GENERAL_NOTIFICATION_MESSAGE_5"] = "Hello.";
  // The overlay is switched on first, so that its being off after the notification is a change the
  // dialog caused.
  context->EnableTransitionOverlay(true, true, "");
  ASSERT_TRUE(overlay->NormalTransitionContainer);
  Service::Home().UserService().OnGeneralNotification.Raise(1, 5);
  EXPECT_FALSE(overlay->NormalTransitionContainer);
  // A dialog the player already closed is not looked for again; other screens' dialogs stay.
  ASSERT_TRUE(context->PressDialogButton(0));
  // This dialog is opened directly on the context, so the controller holds no claim to it. A
  // CloseDialog that closed whatever was open, and not just its own request, would take it away.
  DialogRequest other;
  other.message = "someone else's";
  context->OpenDialog(other);
  controller->CloseDialog();
  ASSERT_EQ(context->dialogs.size(), 1u);
  EXPECT_EQ(context->dialogs[0].message, "someone else's");
}

TEST_F(GameSceneControllerTest, APurchaseResultShowsTheFailureOfItsCodeOrTheCongratulationsWithTheItemsName) {
  Started();
  // Failure texts are found by the number of the result code. The success text has its %name%
  // replaced by the item's localized name: product 70 leads to the key ITEM_PACK_7, that to "the
  // Lantern Pack", and the message becomes "You bought the Lantern Pack."
  strings = {{"GUI_ERROR", "Error"},
             {"GUI_FAILURE_PURCHASE_1", "You already own this."},
             {"GUI_FAILURE_PURCHASE_4", "Not enough points."},
             {"GUI_CONGRATULATIONS", "Congratulations!"},
             {"GUI_SUCCESS_PURCHASE_PACK", "You bought %name%."},
             {"ITEM_PACK_7", "the Lantern Pack"}};
  auto pack = std::make_shared<CommonItemData>();
  pack->id = 70;
  pack->l10nNameKey = "ITEM_PACK_7";
  items[70] = pack;

  struct Case {
    Home::Shop::ResultCode code;
    int32_t product;
    const char* title;
    const char* message;
    DialogIcon icon;
  };
  const Case cases[] = {
      {Home::Shop::ResultCode::AlreadyOwned, 70, "Error", "You already own this.", DialogIcon::ERROR},
      {Home::Shop::ResultCode::InsufficientFunds, 70, "Error", "Not enough points.", DialogIcon::ERROR},
      {Home::Shop::ResultCode::Eligible, 70, "Congratulations!", "You bought the Lantern Pack.", DialogIcon::INFORMATION},
      // A success for a product the shop's data does not hold is still a success.
      {Home::Shop::ResultCode::Eligible, 71, "Congratulations!", "You bought .", DialogIcon::INFORMATION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.code) + " " + std::to_string(c.product));
    Home::Shop::ProductPurchaseResult result;
    result.ProductID = c.product;
    result.Code = c.code;
    Service::Home().Shop().OnProductPurchaseResult.Raise(result);
    const DialogRequest* dialog = controller->OpenDialogRequest();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, c.title);
    EXPECT_EQ(dialog->message, c.message);
    EXPECT_EQ(dialog->icon, c.icon);
    EXPECT_EQ(context->dialogs.size(), 1u);
  }
  // For product 71 commonItem returned null, so the name is empty and the message reads "You
  // bought ." The warning is what tells a maintainer about the missing item.
  EXPECT_TRUE(gameLog.Has(Level::Warning, "Purchased product 71 is not in the shop's data"));
}

TEST_F(GameSceneControllerTest, InviteAndFriendRequestSoundsPlayUnlessThePlayerIsAliveInPlay) {
  Started();
  struct Case {
    GamePhase phase;
    bool alive;
    NotificationType type;
    std::vector<std::string> sounds;
  };
  // Both conditions are needed for silence: dead in PLAY, or alive in LOBBY or RESULTS, lets the
  // sound through. Message and Other have no sound, even in the lobby where nothing else would
  // hold one back.
  const std::vector<Case> cases{
      {GamePhase::PLAY, true, NotificationType::GameInvite, {}},
      {GamePhase::PLAY, false, NotificationType::GameInvite, {"Audio/UI/GameInviteSound.wav"}},
      {GamePhase::LOBBY, true, NotificationType::GameInvite, {"Audio/UI/GameInviteSound.wav"}},
      {GamePhase::PLAY, true, NotificationType::FriendRequest, {}},
      {GamePhase::RESULTS, true, NotificationType::FriendRequest, {"Audio/UI/FriendRequestSound.wav"}},
      {GamePhase::LOBBY, false, NotificationType::Message, {}},
      {GamePhase::LOBBY, false, NotificationType::Other, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.phase) + (c.alive ? " alive " : " dead ") + ToString(c.type));
    Show(c.phase);
    // The flag is written straight into the held record and raises no change, so the controller
    // has to read it when the notification arrives. A copy kept from an earlier event would be out
    // of date.
    Store().myDiscussionPlayer.Data->alive = c.alive;
    sounds.clear();
    Service::Home().Friends().OnNotificationsUpdated.Raise(c.type);
    EXPECT_EQ(sounds, c.sounds);
  }
  // An inactive controller plays nothing.
  Show(GamePhase::LOBBY);
  // In the lobby an invite would be heard, so the silence here comes from the inactive object
  // alone.
  controllerObject->SetActive(false);
  sounds.clear();
  Service::Home().Friends().OnNotificationsUpdated.Raise(NotificationType::GameInvite);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(GameSceneControllerTest, EscapeClosesOneOpenPanelPerPressInOrderThenTogglesTheSettings) {
  Started();
  GameInterfaceService& ui = GameServices::Instance().Interface();
  std::vector<InterfaceTrigger> triggers;
  platform::Subscription sub = ui.OnTrigger.Subscribe([&](InterfaceTrigger t) { triggers.push_back(t); });
  // With four panels open, each press must close the first one still open, in the order last will,
  // notes, death note, report popup. The fifth press finds none left and raises TOGGLE_SETTINGS.
  ui.IsLastWillOpen.Set(true);
  ui.IsNotesOpen.Set(true);
  ui.IsDeathNoteOpen.Set(true);
  ui.IsReportPlayerPopupOpen.Set(true);

  PressEscape();
  EXPECT_FALSE(ui.IsLastWillOpen.Data());
  EXPECT_TRUE(ui.IsNotesOpen.Data());
  PressEscape();
  EXPECT_FALSE(ui.IsNotesOpen.Data());
  EXPECT_TRUE(ui.IsDeathNoteOpen.Data());
  PressEscape();
  EXPECT_FALSE(ui.IsDeathNoteOpen.Data());
  EXPECT_TRUE(ui.IsReportPlayerPopupOpen.Data());
  EXPECT_TRUE(triggers.empty());
  PressEscape();
  EXPECT_FALSE(ui.IsReportPlayerPopupOpen.Data());
  EXPECT_TRUE(triggers.empty());
  PressEscape();
  EXPECT_EQ(triggers, std::vector<InterfaceTrigger>{InterfaceTrigger::TOGGLE_SETTINGS});
  // Holding the key is one press.
  input.Press(Key::Escape);
  // Five frames with the key down raise one more trigger, from one to two. Reacting to the held
  // state would raise one per frame.
  env.engine.StepFrames(5);
  input.Release(Key::Escape);
  env.engine.StepFrames(1);
  EXPECT_EQ(triggers.size(), 2u);
}

TEST_F(GameSceneControllerTest, EscapeLeavesAnOpenSettingsPopupToCloseItself) {
  Started();
  GameInterfaceService& ui = GameServices::Instance().Interface();
  std::vector<InterfaceTrigger> triggers;
  platform::Subscription sub = ui.OnTrigger.Subscribe([&](InterfaceTrigger t) { triggers.push_back(t); });
  ui.IsSettingsPopupOpen.Set(true);
  ui.IsNotesOpen.Set(true);
  PressEscape();
  EXPECT_TRUE(triggers.empty());
  EXPECT_TRUE(ui.IsNotesOpen.Data()) << "the popup is on top: the press is its";
  // The test clears the flag itself, in the popup's place. The next press then reaches the notes,
  // so it was the flag that held the first one back.
  ui.IsSettingsPopupOpen.Set(false);
  PressEscape();
  EXPECT_FALSE(ui.IsNotesOpen.Data());
}

TEST_F(GameSceneControllerTest, EscapeChangesNothingWhileACommandWindowOrAMentionsListIsOpen) {
  Started();
  GameInterfaceService& ui = GameServices::Instance().Interface();
  int triggers = 0;
  platform::Subscription sub = ui.OnTrigger.Subscribe([&](InterfaceTrigger) { ++triggers; });
  for (StateProperty<bool>* blocker : {&ui.IsDevCommandWindowOpen, &ui.IsChatMentionsListOpen,
                                       &ui.IsLastWillMentionsListOpen, &ui.IsDeathNoteMentionsListOpen}) {
    // The last will is opened again in each round, so a round does not depend on the one before,
    // and the blockers are set one at a time to show that each suffices alone.
    ui.IsLastWillOpen.Set(true);
    blocker->Set(true);
    PressEscape();
    EXPECT_TRUE(ui.IsLastWillOpen.Data());
    blocker->Set(false);
  }
  ui.IsLastWillOpen.Set(false);
  ui.IsNotepadMentionsListOpen.Set(true);  // not one of them
  PressEscape();
  // The counter has run since before the loop, so a total of one also proves that the four blocked
  // presses raised nothing.
  EXPECT_EQ(triggers, 1);
}

TEST_F(GameSceneControllerTest, ALowMemoryWarningIsLoggedAsAWarningThroughTheGameLog) {
  LowMemoryWarning().Raise();
  EXPECT_EQ(gameLog.Count(Level::Warning), 0u);  // not listening before start-up
  Started();
  LowMemoryWarning().Raise();
  // One and not two: the warning raised before start-up is lost and is not made up for later.
  EXPECT_EQ(gameLog.Count(Level::Warning), 1u);
  EXPECT_TRUE(gameLog.Has(Level::Warning, "<color=red>Low memory warning received.</color>"));
}

}  // namespace
