// The town's shared props end to end: the client in this process lies down in the map's bed and
// taps the lobby's lamp, the game server takes both, and a second client in the same lobby hears
// the bed taken by the first one's seat and the lamp switched on, as the first one shows them.

#include <gtest/gtest.h>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/props/InteractableDecoration.h"
#include "client/world/props/LobbyProps.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/testserver/GameTestClient.h"
#include "testserver/ScriptedProps.h"

namespace {

using testserver::ScriptedProps;
using testsupport::ObservationOf;

class TownPropsGameTest : public e2e::InProcessFixture {
 protected:
  // The second player, a bare protocol client with no scene of its own. Its events are polled only
  // inside PumpAll, so a plain Pump would leave its incoming messages waiting.
  testsupport::TestClient bob;

  // Polls bob before testing the condition, so each check of `done` already counts what has just
  // reached him.
  bool PumpAll(const std::function<bool()>& done) {
    return Pump([&] {
      bob.events.Poll(bob.manager);
      return done();
    });
  }
  // Rereads all of bob's messages and keeps the last state given for this bed. The result stays
  // empty until one arrives, so "not heard yet" never equals 0, the empty bed.
  std::optional<int32_t> BobsBed() {
    std::optional<int32_t> last;
    for (const auto& m : bob.Messages(serverLog))
      if (const auto* o = ObservationOf<InteractableObservation>(*m); o && o->Data->guid == ScriptedProps::kBedGuid)
        last = o->Data->state;
    return last;
  }
  // An observation that doesn't name the lamp is skipped and leaves the earlier answer standing.
  std::optional<int32_t> BobsLamp() {
    std::optional<int32_t> last;
    for (const auto& m : bob.Messages(serverLog))
      if (const auto* o = ObservationOf<LobbyInteractionObservation>(*m))
        if (const int32_t* s = o->Data->states.Find(ScriptedProps::kLobbyLampId)) last = *s;
    return last;
  }
};

TEST_F(TownPropsGameTest, OneClientLiesInTheBedAndSwitchesTheLampAndTheOtherSeesBoth) {
  testserver::ScriptedGameOptions options = QuickGameOptions();
  // Every step below happens in the lobby, so it has to outlast them all.
  options.lobbySeconds = 120;
  options.townProps = true;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_NO_FATAL_FAILURE(JoinLobby(GameType::Classic));

  bob.Connect(gameServer->Port(), testsupport::Bytes(ConnectMessage("uuid-second", "Second", false)));
  // READY goes out only after the server has sent bob something.
  ASSERT_TRUE(PumpAll([&] { return bob.events.Count(testsupport::RecordingListener::Kind::Receive) >= 1; }));
  ASSERT_TRUE(bob.peer->Send(testsupport::Bytes(ReadyMessage()), platform::net::DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(PumpAll([&] { return BobsBed() == 0; })) << "the second client hears the empty bed on READY";

  // The first client's town: its own character and the bed, bound to the server's prop.
  InteractableDecorationBed* bed = nullptr;
  HxmCharacter* me = nullptr;
  // Both pointers are looked up afresh on each pass, and the bed counts only once it carries the
  // server's guid.
  ASSERT_TRUE(PumpAll([&] {
    bed = platform::Object::FindObjectOfType<InteractableDecorationBed>();
    me = CastWorld::Current() ? CastWorld::Current()->GetMainCharacter() : nullptr;
    return bed && me && bed->GetGuid() == ScriptedProps::kBedGuid;
  })) << (bed ? "the bed's guid is " + std::to_string(bed->GetGuid()) : std::string("no bed")) << (me ? "" : ", no own character");
  const int32_t mySeat = me->position();

  // Enters the trigger by a direct call instead of walking there; the request below is made only
  // once the bed reports itself interactable.
  bed->OnTriggerEnter(*me->GetComponent<platform::Collider>());
  ASSERT_TRUE(bed->isInteractable) << "a living player in the lobby, in the bed's trigger";
  bed->RequestInteraction();
  // The bed's state is a bit mask of seats: seat 3 alone gives 1 << 3 = 8. Equality therefore also
  // proves that nobody else lies there.
  ASSERT_TRUE(PumpAll([&] { return BobsBed() == 1 << mySeat; })) << "the second client sees who lies there";
  ASSERT_TRUE(PumpAll([&] { return me->IsInteractingWith(ScriptedProps::kBedGuid); }));
  // Unlike the state bob hears, this is the plain seat number.
  EXPECT_EQ(bed->occupant, mySeat);

  // A tap on the lamp through the town's camera.
  platform::input::ScriptedInputSource screen;
  // Declared after `screen`, so the scope ends before the source it refers to is destroyed.
  platform::input::CurrentInputScope useScreen(screen);
  auto* clicker = platform::Object::FindObjectOfType<LobbyInteractionClicker>();
  ASSERT_NE(clicker, nullptr);
  LobbyInteractable* lamp = nullptr;
  for (auto& prop : clicker->primaryInteractables)
    if (prop && prop->lobbyInteractionId == ScriptedProps::kLobbyLampId) lamp = prop.Get();
  ASSERT_NE(lamp, nullptr);
  platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get();
  ASSERT_NE(camera, nullptr);
  // Starting from a known 0 makes the later 1 a result of the tap.
  ASSERT_TRUE(PumpAll([&] { return lamp->targetState() == 0; }));
  const platform::Vector3 at = camera->WorldToScreenPoint(lamp->transform()->position());
  ASSERT_TRUE(clicker->Tap({at.x, at.y})) << "the lamp is under the pointer";
  ASSERT_TRUE(PumpAll([&] { return BobsLamp() == 1; })) << "the second client sees the lamp on";
  ASSERT_TRUE(PumpAll([&] { return lamp->targetState() == 1; })) << "and so does the first, from the server";
  // Holds only after the wait above: the same point is tapped, but this client now knows the lamp
  // is on.
  EXPECT_FALSE(clicker->Tap({at.x, at.y})) << "already on: nothing more to ask";
}

}  // namespace
