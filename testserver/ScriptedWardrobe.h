#pragma once
// The lobby wardrobe's server side in the scripted game. A client's PLAYER_CUSTOMIZATION (a skin
// and a pet) becomes its seat's look in every client's customization observation, unless the
// skin's character is held by another seat (a bot's or another client's): that pick is refused
// with a log line and the sender hears its seat's look as it stands. SCROLL_EQUIP and
// TRINKET_EQUIP are kept for the seat and echoed to its client alone, which takes the echo in as
// the account's choice. All three only while the lobby waits; malformed ones are logged and
// dropped.

#include <array>
#include <cstdint>
#include <map>

#include "protocol/game/GameMessage.h"
#include "rules/records/Customization.h"
#include "testserver/GameTestServer.h"

namespace testserver {

class ScriptedGame;
struct ScriptedSeat;

class ScriptedWardrobe {
 public:
  explicit ScriptedWardrobe(ScriptedGame& game) : game_(game) {}

  // One wardrobe message of `seat`'s client; false when it was refused.
  bool Handle(const ReceivedGameMessage& received, int32_t seat);
  // The seat's look: what its client chose in the wardrobe, else the scripted one.
  PlayerCustomizationSelections LookOf(const ScriptedSeat& seat) const;
  // The seat's ten scroll slots and trinket role as last taken (all 0 until then).
  std::array<int32_t, 10> ScrollsOf(int32_t seat) const;
  int32_t TrinketOf(int32_t seat) const;
  int Refused() const { return refused_; }

 private:
  bool TakeLook(int32_t seat, int32_t skinId, int32_t petId);
  bool Refuse(int32_t seat, const std::string& why);

  ScriptedGame& game_;
  std::map<int32_t, PlayerCustomizationSelections> looks_;
  std::map<int32_t, std::array<int32_t, 10>> scrolls_;
  std::map<int32_t, int32_t> trinkets_;
  int refused_ = 0;
};

}  // namespace testserver
