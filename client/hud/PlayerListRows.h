#pragma once
// What the lobby's player list shows, as pure rules: the seats that have a player, in seat
// order; the two tab captions with their counts; the label of a recent player's row; and the
// table of player-number icons other panels read.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameRecentPlayers.h"
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "rules/observations/PlayerObservations.h"

namespace PlayerListRows {

// The positions of the valid seats, in seat order.
std::vector<int32_t> CurrentSeats(const std::vector<DiscussionPlayerState>& seats);

// "%x%" in `localized` replaced by `count`.
std::string Caption(std::string localized, size_t count);

// The player name, or the account name in brackets while there is none.
std::string RecentLabel(const GameRecentPlayers::Entry& entry);

enum class TriggerAction { None, Show, Hide };

// What an interface trigger does to the list: the player-list trigger toggles it; on a desktop
// the wardrobe closes it, on a phone every other right-side panel does, so one of them shows at
// a time.
TriggerAction OnTrigger(InterfaceTrigger trigger, bool mobilePlatform, bool isOpen,
                        const std::vector<InterfaceTrigger>& rightSideUIs);

}  // namespace PlayerListRows

// The editor-filled player-number icons: entry i is the icon of player number i.
class PlayerNumberIconData final : public platform::Component {
 public:
  struct PlayerNumberIcons {
    int32_t playerNumber = 0;  // descriptive only
    std::shared_ptr<platform::Sprite> playerNumberIcon;
  };
  std::vector<PlayerNumberIcons> playerNumberIcons;

  PlayerNumberIconData();
  ~PlayerNumberIconData() override;

  // None for a number outside 0 to 15, or past the end of the table.
  std::shared_ptr<platform::Sprite> GetPlayerNumberIcon(int32_t playerNum) const;

  // The scene's table (the last made of those not destroyed, active or not), or none. The tables
  // keep their own list, so the rows that ask for one as they are built (fifteen at once at the
  // first day) do not each search every object of the town for it.
  static const PlayerNumberIconData* Find();
};
