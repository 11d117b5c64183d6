// Usable props and lobby props: who may use a prop when, the bed's occupant, the totem's
// cycle, the teleporters' jump, nothing sent without a guid, and lobby taps that ask only for a
// state the server does not show yet.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "client/ui/AnimatorControllerBuilder.h"
#include "foundation/extensions/PhysicsQueries.h"
#include "client/world/props/InteractableDecoration.h"
#include "client/world/props/LobbyProps.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/LobbyMessages.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::GameObject;

// One prop request as the network hook records it. The defaulted equality lets a test compare a
// whole vector of these, so order and count are checked along with the values.
struct Sent {
  int32_t guid, state;
  bool operator==(const Sent&) const = default;
};

// Three rules are checked without any scene: usability from a set of flags, the allowed game
// phases, and the wrap-around of cycled states.
TEST(InteractableRules, UsableOnlyByTheLivingLocalPlayerInTheTriggerOrInTheBed) {
  struct Case {
    const char* name;
    InteractableUsability u;
    bool usable;
  };
  // The base is the usable situation, and each row below changes only what its name says. A
  // failing row therefore points to a single rule.
  InteractableUsability base;
  base.canInteractThisPhase = base.hasMainCharacter = base.mainCharacterIsInTrigger = true;
  // The change is applied to a copy, so one row's edit never leaks into the next.
  auto with = [&](auto change) {
    InteractableUsability u = base;
    change(u);
    return u;
  };
  // The last two rows belong together: lying in the prop replaces standing in the trigger, but it
  // does not lift the ban on ghosts.
  const Case cases[] = {
      {"in the trigger", base, true},
      {"editor-only prop", with([](auto& u) { u.isDevInteractable = true; }), false},
      {"wrong phase", with([](auto& u) { u.canInteractThisPhase = false; }), false},
      {"someone else uses it", with([](auto& u) { u.isInteractableBusy = true; }), false},
      {"no main character", with([](auto& u) { u.hasMainCharacter = false; }), false},
      {"a ghost", with([](auto& u) { u.mainCharacterIsGhost = true; }), false},
      {"outside the trigger", with([](auto& u) { u.mainCharacterIsInTrigger = false; }), false},
      {"outside but lying in it", with([](auto& u) { u.mainCharacterIsInTrigger = false, u.mainCharacterIsUsingIt = true; }), true},
      {"a ghost lying in it", with([](auto& u) { u.mainCharacterIsGhost = u.mainCharacterIsUsingIt = true; }), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShouldBeInteractable(c.u), c.usable) << c.name;

  struct Phase {
    GamePhase game;
    PlayPhase play;
    bool allowed;
  };
  // NIGHT is allowed and NIGHT_START is not, so the rule depends on the exact play phase and not
  // merely on it being dark.
  const Phase phases[] = {
      {GamePhase::LOBBY, PlayPhase::NONE, true},     {GamePhase::PLAY, PlayPhase::NIGHT, true},
      {GamePhase::PLAY, PlayPhase::DISCUSSION, false}, {GamePhase::PLAY, PlayPhase::NIGHT_START, false},
      {GamePhase::PICK_NAMES, PlayPhase::NONE, false}, {GamePhase::RESULTS, PlayPhase::NONE, false},
  };
  for (const Phase& p : phases)
    EXPECT_EQ(CanInteractThisGamePhase(p.game, p.play), p.allowed) << ToString(p.game) << " " << ToString(p.play);

  // The second argument is the highest state itself, not a count: with 1 the states are 0 and 1,
  // and 1 wraps to 0.
  EXPECT_EQ(NextCycledState(0, 1), 1);
  EXPECT_EQ(NextCycledState(1, 1), 0);
  std::vector<int32_t> cycle{0};
  // Each call starts from the previous result, so four calls with a maximum of 3 run through 1, 2
  // and 3 and come back to 0.
  for (int i = 0; i < 4; ++i) cycle.push_back(NextCycledState(cycle.back(), 3));
  EXPECT_EQ(cycle, (std::vector<int32_t>{0, 1, 2, 3, 0}));
}

// Position 0 is the local player throughout. Props are bound to an owner and a location, the
// server's side is played by fed observations, and what the client asks for is read back from the
// recorded messages.
class PropsTest : public worldtest::WorldFixture {
 protected:
  std::vector<Sent> sent;
  std::vector<std::pair<int, int>> lobbySent;

  PropsTest() {
    interactables.SetCast(&cast);
    // Only these two message types are recorded, so an empty list means that no such request went
    // out, not that the network was silent.
    network.onSend = [this](GameMessage& message) {
      if (auto* m = dynamic_cast<PlayerInteractionMessage*>(&message)) sent.push_back({m->interactableGuid, m->extraData});
      if (auto* m = dynamic_cast<LobbyInteractionMessage*>(&message)) lobbySent.emplace_back(m->id, m->state);
    };
    Phase(GamePhase::LOBBY);
    Me(0);
    Seat(0, 100, 0, 1, {0, 0, 0});
    Seat(1, 101, 1, 0, {200, 0, 0});
    env.engine.Step();
  }

  // The controller has one state and no transitions; the tests read back the "State" parameter
  // that the prop writes, not a playing animation.
  platform::Animator* Animated(GameObject& object) {
    return AnimatorControllerBuilder("Prop").Int("State").Trigger("Enter").Trigger("Exit").State("Idle").AddTo(object);
  }

  // The owner and location are bound before the prop component is added, but the animator is set
  // after it. Callers therefore step the engine once before they use the prop.
  template <typename T>
  T& Prop(const char* name, int32_t owner, InteractableLocation location, platform::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform()->SetPosition(at);
    object.AddComponent<PropInteractable>()->BindToPlayer(owner, location);
    T* prop = object.AddComponent<T>();
    prop->animator = Animated(object);
    return *prop;
  }

  // Owner and location together decide which prop an observation reaches; the guid is what the
  // prop then puts in its requests.
  void State(int32_t guid, InteractableType type, int32_t owner, InteractableLocation location, int32_t state,
             ObservationStatus status = ObservationStatus::UPDATED) {
    Feed<InteractableObservation>(status, [&](InteractableState& d) {
      d.guid = guid;
      d.interactableType = type;
      d.playerPosition = owner;
      d.location = location;
      d.state = state;
    });
  }
  // The trigger handlers are called directly with the local player's collider, so nobody has to
  // stand inside the prop. In return, moving the character changes nothing here: a test must call
  // Exit itself.
  void Enter(InteractableDecoration& prop) { prop.OnTriggerEnter(*At(0)->GetComponent<platform::Collider>()); }
  void Exit(InteractableDecoration& prop) { prop.OnTriggerExit(*At(0)->GetComponent<platform::Collider>()); }
};

// The popup over a usable prop says its key's text with the key bound to it in every place
// the text asks for it; a binding that reads like the placeholder is shown as it is.
TEST_F(PropsTest, ThePopupsTextNamesTheBoundKeyWhereverItAsksForIt) {
  auto& popupObject = GameObject::Create("Popup");
  auto* popup = popupObject.AddComponent<InteractablePopupController>();
  popup->_text = GameObject::Create("Text", *popupObject.transform()).AddComponent<platform::TextLabel>();
  // The row whose binding equals the placeholder guards against scanning replaced text again,
  // which would never come to an end. An empty binding simply removes the placeholder.
  const struct {
    const char* text;
    const char* keybind;
    const char* shown;
  } cases[] = {
      {"Press %hotkey% to sleep", "E", "Press E to sleep"},
      {"%hotkey%: in, %hotkey% again: out", "F", "F: in, F again: out"},
      {"No key here", "E", "No key here"},
      {"Press %hotkey%", "%hotkey%", "Press %hotkey%"},
      {"Press %hotkey%", "", "Press "},
  };
  for (const auto& c : cases) {
    popup->SetText(c.text, c.keybind);
    EXPECT_EQ(popup->_text->text(), c.shown) << c.text << " with " << c.keybind;
  }
}

TEST_F(PropsTest, TheBedFollowsTheServersOccupantAndAsksToGetInOrOut) {
  auto& bed = Prop<InteractableDecorationBed>("Bed", 0, InteractableLocation::WallA);
  env.engine.Step();

  // Nothing seen yet: no guid, so a request sends nothing.
  Enter(bed);
  // Usability does not depend on the server having reported the prop; the missing guid stops only
  // the sending.
  EXPECT_TRUE(bed.isInteractable);
  bed.RequestInteraction();
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(testsupport::HasLine(logs, "failed to find inteactable state."));

  // From here the bed has guid 7. State 0 means nobody is in it, so the request asks for 1.
  State(7, InteractableType::Bed, 0, InteractableLocation::WallA, 0);
  bed.RequestInteraction();
  EXPECT_EQ(sent, (std::vector<Sent>{{7, 1}})) << "not in it: get in";

  // The server puts the local player in: the character lies there, the bed shows it is used.
  State(7, InteractableType::Bed, 0, InteractableLocation::WallA, 1 << 0);
  // The bed's state is a set of bits, one for each player position, so 1 << 0 is the local player
  // at position 0. The animator gets 1 for "occupied", not the bits.
  EXPECT_EQ(bed.animator->GetInteger("State"), 1);
  EXPECT_TRUE(At(0)->IsInteractingWith(7));
  // Leaving the trigger takes away the usual ground for using the bed, so what remains is that the
  // player lies in it.
  Exit(bed);
  EXPECT_TRUE(bed.isInteractable) << "the one lying in it can always get out";
  bed.RequestInteraction();
  EXPECT_EQ(sent.back(), (Sent{7, 0}));

  // Several bits: the lowest position lies there; someone else in it makes it busy for us.
  State(7, InteractableType::Bed, 0, InteractableLocation::WallA, (1 << 1) | (1 << 4));
  // The state is 2 + 16 = 18, whose lowest set bit is bit 1, so position 1 is the occupant and
  // position 4 is passed over.
  EXPECT_EQ(bed.occupant, 1);
  EXPECT_FALSE(At(0)->IsInteractingWith(7)) << "the server took us out";
  EXPECT_TRUE(At(1)->IsInteractingWith(7));
  // The player re-enters the trigger, so the refusal below can only come from the bed being busy.
  Enter(bed);
  EXPECT_TRUE(bed.isInteractableBusy);
  EXPECT_FALSE(bed.isInteractable);

  // A stopped observation empties the bed.
  State(7, InteractableType::Bed, 0, InteractableLocation::WallA, 1 << 1, ObservationStatus::STOPPED);
  // The fed state still has bit 1 set; the STOPPED status overrides it, and -1 stands for no
  // occupant.
  EXPECT_EQ(bed.occupant, -1);
  EXPECT_EQ(bed.animator->GetInteger("State"), 0);
  EXPECT_FALSE(At(1)->IsInteractingWith(7));
  // The player has been in the trigger since the last Enter, so the bed becomes usable as soon as
  // it is free.
  EXPECT_TRUE(bed.isInteractable);

  // Another player's prop at the same wall is not ours.
  State(9, InteractableType::Bed, 1, InteractableLocation::WallA, 1 << 0);
  // Bit 0 in the other bed would name the local player, so a match by location alone would show
  // here as occupant 0.
  EXPECT_EQ(bed.occupant, -1);
}

TEST_F(PropsTest, ATotemCyclesItsStatesAndIsUsableOnlyInTheLobbyAndAtNight) {
  auto& totem = Prop<InteractableDecorationTotem>("Totem", 0, InteractableLocation::CornerB);
  // The maximum is included in the cycle, so this totem has the four states 0 to 3.
  totem.MaxState = 3;
  env.engine.Step();
  Enter(totem);
  // The server's state is shown first and the request then asks for the one after it: 0 gives 1,
  // and 3 gives 0. Sending alone does not advance the totem.
  for (int32_t state : {0, 1, 2, 3}) {
    State(12, InteractableType::Totem, 0, InteractableLocation::CornerB, state);
    EXPECT_EQ(totem.animator->GetInteger("State"), state);
    totem.RequestInteraction();
  }
  EXPECT_EQ(sent, (std::vector<Sent>{{12, 1}, {12, 2}, {12, 3}, {12, 0}}));

  Phase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_FALSE(totem.isInteractable);
  // The totem still has a valid guid and the player is still in its trigger, so the phase alone
  // drops this request.
  totem.RequestInteraction();
  EXPECT_EQ(sent.size(), 4u) << "nothing by day";
  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_TRUE(totem.isInteractable);

  // A guid of 0 is no prop of the server's.
  State(0, InteractableType::Totem, 0, InteractableLocation::CornerA, 0);
  auto& unseen = Prop<InteractableDecorationTotem>("Unseen", 0, InteractableLocation::CornerA);
  env.engine.Step();
  // Calling the sending step directly passes by the usability check, so the false result is due to
  // the guid alone.
  EXPECT_FALSE(unseen.SendInteractionRequest(1));
  EXPECT_TRUE(testsupport::HasLine(logs, "SendInteractionRequest had no valid guid"));
  EXPECT_EQ(sent.size(), 4u);
}

TEST_F(PropsTest, TeleportersJumpToTheOtherOneAndOneAloneDoesNothing) {
  auto& first = Prop<InteractableDecorationTeleport>("TeleporterA", 0, InteractableLocation::WallB, {50, 0, 0});
  env.engine.Step();
  State(20, InteractableType::Teleporter, 0, InteractableLocation::WallB, 0);
  Enter(first);
  first.RequestInteraction();
  EXPECT_TRUE(sent.empty()) << "no other teleporter";

  // The second teleporter belongs to another player, so the pair is not limited to one owner's
  // props.
  auto& second = Prop<InteractableDecorationTeleport>("TeleporterB", 1, InteractableLocation::WallB, {-80, 0, 30});
  env.engine.Step();
  State(21, InteractableType::Teleporter, 1, InteractableLocation::WallB, 0);
  first.RequestInteraction();
  // One use sends two requests in a fixed order: state 1 for the teleporter being used, then state
  // 2 for the one arrived at.
  EXPECT_EQ(sent, (std::vector<Sent>{{20, 1}, {21, 2}}));
  // The character is moved locally at once, with neither an engine step nor an answer from the
  // server in between.
  EXPECT_NEAR(At(0)->transform()->position().x, -80, 0.01);

  sent.clear();
  // The jump does not call the trigger handlers in this test, so the change from one teleporter to
  // the other is made by hand.
  Exit(first);
  Enter(second);
  second.RequestInteraction();
  EXPECT_EQ(sent, (std::vector<Sent>{{21, 1}, {20, 2}}));
}

TEST_F(PropsTest, TotemsFlipWithThePreviewSwitchOutsideTheGameScene) {
  // The scene kind is set before the totem exists, so the totem's first step already takes the
  // preview path. No observation is fed, so the state 1 below is not the server's.
  town.gameScene = false;
  auto& totem = Prop<InteractableDecorationTotem>("Totem", -1, InteractableLocation::CornerB);
  env.engine.Step();
  EXPECT_EQ(totem.animator->GetInteger("State"), 1) << "the preview shows props switched on";
  totem.PreviewToggleInteraction(false);
  EXPECT_EQ(totem.animator->GetInteger("State"), 0);
  EXPECT_TRUE(sent.empty());
}

class LobbyPropsTest : public PropsTest {
 protected:
  // Both pointers stay null until the test builds its scene; TapOn uses them unchecked.
  LobbyInteractionClicker* clicker = nullptr;
  platform::Camera* camera = nullptr;

  // The requested state is what a tap on this prop asks for, while the id names the server state
  // it shows. Several props may share one id.
  LobbyInteractable& Lamp(const char* name, int32_t id, int32_t requested, platform::Vector3 at, bool lobbyLayer = true) {
    GameObject& object = GameObject::Create(name);
    object.transform()->SetPosition(at);
    object.SetLayer(lobbyLayer ? platform::render::LayerMask::NameToLayer("LobbyGame") : 0);
    auto* box = object.AddComponent<platform::BoxCollider>();
    // The boxes reach 5 units from their centres and the props stand at least 60 apart, so a tap
    // on one centre cannot hit a neighbour.
    box->size = {10, 10, 10};
    auto* prop = object.AddComponent<LobbyInteractable>();
    prop->animator = Animated(object);
    prop->lobbyInteractionId = id;
    prop->animatorTargetState = requested;
    return *prop;
  }
  void Server(std::vector<std::pair<int32_t, int32_t>> states) {
    Feed<LobbyInteractionObservation>(ObservationStatus::UPDATED, [&](LobbyIneractions& d) {
      for (auto [id, state] : states) d.states.Set(id, state);
    });
  }
  // The tap takes the real way from world position through the camera to a screen point. The
  // result tells whether a request was sent.
  bool TapOn(const LobbyInteractable& prop) {
    const platform::Vector3 p = camera->WorldToScreenPoint(prop.transform()->position());
    return clicker->Tap({p.x, p.y});
  }
};

TEST_F(LobbyPropsTest, ATapAsksOnlyForAStateTheServerDoesNotShowAndPropsFollowTheServer) {
  // The physics world and the layer table are global, so both are put back by the guard below.
  PhysicsUtils::SetWorld(&physics);
  std::ifstream table(testsupport::ShippedContentRoot() / "Data/RenderLayers.json");
  ASSERT_TRUE(platform::render::LoadRenderLayers(std::string(std::istreambuf_iterator<char>(table), {})));
  // As a destructor, the clean-up also runs when a failed ASSERT below leaves the test early.
  struct Restore {
    ~Restore() {
      PhysicsUtils::SetWorld(nullptr);
      platform::render::ResetRenderLayers();
    }
  } restore;
  // The lamps are put on this layer by name, so the table must know it before any of them is
  // created.
  ASSERT_GE(platform::render::LayerMask::NameToLayer("LobbyGame"), 0);
  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope useScreen(screen);
  auto& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 100, 0});
  cameraObject.transform()->SetRotation(platform::Quaternion::Euler(-90, 0, 0));
  camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetOrthographicSize(300);
  town.camera.mainCamera = camera;
  // The first two props share id 3 but ask for 1 and 0, like the on and off halves of one switch.
  auto& on = Lamp("LampOn", 3, 1, {0, 0, 0});
  auto& off = Lamp("LampOff", 3, 0, {60, 0, 0});
  auto& sign = Lamp("Sign", 5, 2, {-60, 0, 0});
  auto& wall = Lamp("Wall", 6, 1, {0, 0, 60}, false);
  GameObject& clickerObject = GameObject::Create("Clicker");
  clicker = clickerObject.AddComponent<LobbyInteractionClicker>();
  // The wall is listed like the others and asks for 1 while showing 0, so only its layer can make
  // the tap on it fail.
  clicker->primaryInteractables = {&on, &off, &sign, &wall};
  env.engine.Step();
  env.engine.Step();
  EXPECT_EQ(on.targetState(), 0) << "a prop the server's map does not hold shows state 0";

  EXPECT_TRUE(TapOn(on));
  EXPECT_EQ(lobbySent, (std::vector<std::pair<int, int>>{{3, 1}}));
  EXPECT_EQ(on.animator->GetInteger("State"), 0) << "nothing changes before the server answers";

  Server({{3, 1}});
  EXPECT_EQ(on.animator->GetInteger("State"), 1);
  EXPECT_EQ(off.animator->GetInteger("State"), 1) << "both props of one id show the shared state";
  // With the shared state at 1, the first lamp asks for what is already shown and sends nothing,
  // while the second asks for 0 and does send.
  EXPECT_FALSE(TapOn(on)) << "already shown";
  EXPECT_TRUE(TapOn(off));
  Server({{3, 0}});
  EXPECT_TRUE(TapOn(on)) << "the two props toggle the shared state";
  EXPECT_EQ(lobbySent, (std::vector<std::pair<int, int>>{{3, 1}, {3, 0}, {3, 1}}));

  EXPECT_FALSE(TapOn(wall)) << "scenery on another layer";
  EXPECT_FALSE(clicker->Tap({1, 1})) << "nothing there";
  EXPECT_EQ(lobbySent.size(), 3u);
  // Id 5 was in neither map the server sent, so the sign is set to the fallback state 0.
  EXPECT_TRUE(testsupport::HasLine(logs, "HandleLobbyInteractionsChanged setting clickable to state Sign - 0"));
}

}  // namespace
