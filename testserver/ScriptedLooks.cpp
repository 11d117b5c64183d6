// The looks of the scripted game's seats and its dead in town: each bot's skin, pet, house,
// lawn, interior props and gallows from a small table of our content's ids (the human clients keep the
// defaults until they change them in the wardrobe), and for every death a body where the seat
// stood and a silhouette of its role that walks: a bot's wanders, a client's follows its MOVEs.

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/Customization.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

namespace {

constexpr int32_t kSilhouetteGuidBase = 2000;  // a seat's silhouette guid: the base plus the seat

// The ids of content/CastOfCharactersFlatpacked.json and CatalogOfDecorationsFlatpacked.json
// the bots choose from; 0 is "none" for the decorations.
constexpr int32_t kSkins = 8;  // skin n belongs to character n + 1
constexpr int32_t kPets[] = {0, 1};
constexpr int32_t kHouses[] = {1, 2, 3, 4};
constexpr int32_t kPathways[] = {0, 1};
constexpr int32_t kLawns[] = {0, 1};
constexpr int32_t kGallows[] = {1, 2, 3};
constexpr int32_t kInteriorProps[] = {0, 1};

// Seat by seat the pick changes every `every` seats, so the looks do not all change together.
template <size_t N>
int32_t Pick(const int32_t (&ids)[N], int32_t position, int32_t every) {
  return ids[static_cast<size_t>(position / every) % N];
}

}  // namespace

PlayerCustomizationSelections ScriptedLookOf(int32_t position, bool isBot) {
  PlayerCustomizationSelections look;
  look.playerPosition = position;
  // A client's own selections live on the home server, which this game does not ask: the
  // defaults stand in for them (the first skin, no pet, the plain gallows).
  look.characterId = 1;
  look.deathAnimation = 1;
  // Every account starts with the first wallpaper, trim and floor.
  look.wallSelection = look.trimSelection = look.floorSelection = 1;
  if (!isBot) return look;
  look.floorDecoration = look.wallDecorationA = look.cornerA = Pick(kInteriorProps, position, 2);
  look.skinId = position % kSkins;
  look.characterId = look.skinId + 1;
  look.petId = Pick(kPets, position, 1);
  // Next-door neighbours live in different houses.
  look.houseId = Pick(kHouses, position, 1);
  look.pathwaySelection = Pick(kPathways, position, 2);
  look.lawnDecorationA = Pick(kLawns, position, 3);
  look.deathAnimation = Pick(kGallows, position, 1);
  return look;
}

void ScriptedGame::SendLook(const ScriptedSeat& seat, ObservationStatus status) {
  SendObservation<PlayerCustomizationSelectionsObservation>(status, wardrobe_.LookOf(seat));
}

void ScriptedGame::ShowDeath(const ScriptedSeat& seat, KillType kind) {
  bodies_[seat.position] = kind;
  SendObservation<DeadBodyObservation>(ObservationStatus::STARTED, DeadBodyState(static_cast<int8_t>(seat.position), kind));
  // The living character leaves; its ghost rises where it stood.
  const auto avatar = avatars_.find(seat.position);
  if (avatar != avatars_.end()) {
    AvatarState gone;
    gone.playerPosition = seat.position;
    gone.guid = avatar->second.guid;
    gone.location = avatar->second.location;
    SendObservation<AvatarObservation>(ObservationStatus::STOPPED, gone);
  }
  AvatarSpot ghost;
  ghost.guid = kSilhouetteGuidBase + seat.position;
  if (avatar != avatars_.end()) ghost.location = ghost.target = avatar->second.location;
  ghost.location.y = ghost.target.y = 2.0f;
  silhouettes_[seat.position] = ghost;
  // Only the ghost's own client walks it.
  ToEachHuman([&](const ScriptedSeat& viewer) { SendSilhouette(seat, ObservationStatus::STARTED, viewer.position == seat.position); });
}

void ScriptedGame::SendTheDead(const ScriptedSeat& seat, int32_t viewer) {
  const auto body = bodies_.find(seat.position);
  SendObservation<DeadBodyObservation>(ObservationStatus::STARTED,
                                       DeadBodyState(static_cast<int8_t>(seat.position), body == bodies_.end() ? KillType::DEFAULT : body->second));
  SendSilhouette(seat, ObservationStatus::STARTED, seat.position == viewer);
}

void ScriptedGame::SendSilhouette(const ScriptedSeat& seat, ObservationStatus status, bool isMe) {
  const auto spot = silhouettes_.find(seat.position);
  if (spot == silhouettes_.end()) return;
  SilhouetteAvatarState silhouette;
  silhouette.silhouetteRole = seat.role;
  silhouette.isMe = isMe;
  silhouette.guid = spot->second.guid;
  silhouette.location = spot->second.location;
  silhouette.moving = spot->second.moving;
  SendObservation<SilhouetteAvatarObservation>(status, silhouette);
}

void ScriptedGame::ClearTheDead() {
  for (const auto& [position, spot] : silhouettes_)
    if (const ScriptedSeat* seat = SeatAt(position)) SendSilhouette(*seat, ObservationStatus::STOPPED, false);
  for (const auto& [position, kind] : bodies_)
    SendObservation<DeadBodyObservation>(ObservationStatus::STOPPED, DeadBodyState(static_cast<int8_t>(position), kind));
  silhouettes_.clear();
  bodies_.clear();
}

void ScriptedGame::RelaySilhouette(int32_t position, int32_t exceptSeat) {
  const ScriptedSeat* seat = SeatAt(position);
  const auto spot = silhouettes_.find(position);
  if (seat == nullptr || spot == silhouettes_.end()) return;
  auto observation = std::make_shared<SilhouetteAvatarObservation>();
  SilhouetteAvatarState& silhouette = *observation->Data;
  silhouette.silhouetteRole = seat->role;
  silhouette.guid = spot->second.guid;
  silhouette.location = spot->second.location;
  silhouette.moving = spot->second.moving;
  observation->observationStatus = ObservationStatus::UPDATED;
  ObservationMessage message(ObservationStatus::UPDATED, observation);
  SendSequencedToAllBut(message, exceptSeat);
}

}  // namespace testserver
