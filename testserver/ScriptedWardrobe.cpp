/*
 * Checks the wardrobe messages of a seat's client and keeps the accepted choices by seat position.
 * Handle tests the phase first, then branches on the message type; looks go on to TakeLook, while
 * scrolls and trinkets are stored and echoed at once. Refusals run through Refuse, which counts
 * and logs them. Seats without a stored look fall back to the scripted one in LookOf, which
 * TakeLook also uses to see which characters are taken.
 */
#include "testserver/ScriptedWardrobe.h"

#include <algorithm>

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

namespace {

// Our cast: skin n (0 to 7) belongs to character n + 1, as ScriptedLooks.cpp dresses the bots.
constexpr int32_t kSkins = 8;
constexpr int32_t kPets = 2;  // 0 is "no pet"

// Skins 0 to 7 give characters 1 to 8, so skin 3 is character 4. The skin must be range-checked
// before this is called.
int32_t CharacterOfSkin(int32_t skinId) { return skinId + 1; }

}  // namespace

PlayerCustomizationSelections ScriptedWardrobe::LookOf(const ScriptedSeat& seat) const {
  const auto chosen = looks_.find(seat.position);
  return chosen != looks_.end() ? chosen->second : ScriptedLookOf(seat.position, seat.isBot);
}

// Looks up with find rather than operator[], which keeps the method const and adds no entry for a
// seat that never equipped anything.
std::array<int32_t, 10> ScriptedWardrobe::ScrollsOf(int32_t seat) const {
  const auto it = scrolls_.find(seat);
  return it == scrolls_.end() ? std::array<int32_t, 10>{} : it->second;
}

int32_t ScriptedWardrobe::TrinketOf(int32_t seat) const {
  const auto it = trinkets_.find(seat);
  return it == trinkets_.end() ? 0 : it->second;
}

// Returns false in every case, so a caller can refuse and leave in one return statement.
bool ScriptedWardrobe::Refuse(int32_t seat, const std::string& why) {
  ++refused_;
  game_.logger_.LogWarning("ScriptedGame: refused a wardrobe change of seat " + std::to_string(seat) + ": " + why);
  return false;
}

bool ScriptedWardrobe::Handle(const ReceivedGameMessage& received, int32_t seat) {
  const std::string kind(MessageTypeName(received.type));
  if (game_.gamePhase_ != GamePhase::LOBBY) return Refuse(seat, kind + " outside the lobby");
  GameMessage& message = *received.message;
  switch (received.type) {
    case MessageType::PLAYER_CUSTOMIZATION: {
      // The cast is unchecked: it relies on received.type matching the class of the message
      // object.
      const auto& pick = static_cast<const PlayerCustomizationsMessage&>(message);
      return TakeLook(seat, pick.skinId, pick.petId);
    }
    case MessageType::SCROLL_EQUIP: {
      auto& equip = static_cast<ScrollEquipMessage&>(message);
      const auto negative = [](int32_t id) { return id < 0; };
      // The sizes are checked before the copies below, which write into a fixed array of ten
      // without bounds checks. A sixth increase id would run into the decrease half. An id of 0
      // passes; only negative ones are refused.
      if (equip.IncreaseScrollsEquipped.size() != 5 || equip.DecreaseScrollsEquipped.size() != 5 ||
          std::any_of(equip.IncreaseScrollsEquipped.begin(), equip.IncreaseScrollsEquipped.end(), negative) ||
          std::any_of(equip.DecreaseScrollsEquipped.begin(), equip.DecreaseScrollsEquipped.end(), negative))
        return Refuse(seat, "SCROLL_EQUIP does not hold five increase and five decrease scroll ids");
      // Reached only after validation, so a refused message leaves the earlier slots in place. A
      // first equip creates the entry here. Increase ids fill slots 0 to 4 and decrease ids slots
      // 5 to 9.
      std::array<int32_t, 10>& slots = scrolls_[seat];
      std::copy(equip.IncreaseScrollsEquipped.begin(), equip.IncreaseScrollsEquipped.end(), slots.begin());
      std::copy(equip.DecreaseScrollsEquipped.begin(), equip.DecreaseScrollsEquipped.end(), slots.begin() + 5);
      game_.logger_.Log("ScriptedGame: seat " + std::to_string(seat) + " equips its scrolls");
      game_.ToSeat(seat, [&] { game_.Send(equip); });
      return true;
    }
    case MessageType::TRINKET_EQUIP: {
      auto& trinket = static_cast<TrinketEquipMessage&>(message);
      if (trinket.TrinketEquipSelection < 0) return Refuse(seat, "TRINKET_EQUIP names no role");
      trinkets_[seat] = trinket.TrinketEquipSelection;
      game_.logger_.Log("ScriptedGame: seat " + std::to_string(seat) + " picks the trinket role " +
                        std::to_string(trinket.TrinketEquipSelection));
      game_.ToSeat(seat, [&] { game_.Send(trinket); });
      return true;
    }
    // Other message types return false without being counted or logged as a refusal.
    default:
      return false;
  }
}

// Validates the pick, looks for a rival holder of the character and only then stores the look.
// Each refusal leaves looks_ untouched.
bool ScriptedWardrobe::TakeLook(int32_t seat, int32_t skinId, int32_t petId) {
  const ScriptedSeat* me = game_.SeatAt(seat);
  if (me == nullptr) return Refuse(seat, "the seat is empty");
  if (skinId < 0 || skinId >= kSkins) return Refuse(seat, "skin " + std::to_string(skinId) + " is not in the cast");
  if (petId < 0 || petId >= kPets) return Refuse(seat, "pet " + std::to_string(petId) + " is not in the cast");
  const int32_t character = CharacterOfSkin(skinId);
  for (const ScriptedSeat& other : game_.seats_) {
    // The seat itself is skipped, so a client can keep its skin and change only the pet. Seats
    // that have not joined block nothing. LookOf covers both chosen and scripted looks: skin 2 is
    // refused if a joined bot's scripted look has character 3.
    if (other.position == seat || !other.joined || LookOf(other).characterId != character) continue;
    Refuse(seat, "character " + std::to_string(character) + " is held by seat " + std::to_string(other.position));
    // The sender's rows are marked from its look, so it hears the look that stands.
    game_.ToSeat(seat, [&] { game_.SendLook(*me, ObservationStatus::UPDATED); });
    return false;
  }
  // Starts from the look as it stands, so the fields that the message does not carry keep their
  // values.
  PlayerCustomizationSelections look = LookOf(*me);
  look.skinId = skinId;
  look.characterId = character;
  look.petId = petId;
  looks_[seat] = look;
  game_.logger_.Log("ScriptedGame: seat " + std::to_string(seat) + " wears skin " + std::to_string(skinId) + " with pet " +
                    std::to_string(petId));
  game_.SendLook(*me, ObservationStatus::UPDATED);
  return true;
}

}  // namespace testserver
