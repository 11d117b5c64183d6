/*
 * Ties message types about games to the payloads their handlers receive. The payloads list their
 * own JSON fields and are read directly, with no pod between. Leaving the ranked queue and
 * accepting the ranked popup carry no data, so their arrival is the whole message.
 */
#pragma once
// Messages the home server sends about finding and playing games: the custom-game browser, the
// ranked queue and its results, game time-outs and the mode of the day.

#include <cstdint>
#include <vector>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessageKinds.h"
#include "rules/records/GamePhases.h"

namespace Home::Messages::Incoming {

struct GameBrowserInfoPayload {
  // An empty vector is a valid value and means that no games were listed.
  std::vector<Data::GameBrowserGameEntry> Games;
  ZIRE_JSON_FIELDS(Games)
  bool operator==(const GameBrowserInfoPayload&) const = default;
};
using GameBrowserInfoMessage = IncomingMessageOf<IncomingMessageType::GameBrowserInfo, GameBrowserInfoPayload>;

struct GameTimeoutPayload {
  int32_t Reason = 0;
  int32_t Time = 0;
  ZIRE_JSON_FIELDS(Reason, Time)
  bool operator==(const GameTimeoutPayload&) const = default;
};
using GameTimeoutMessage = IncomingMessageOf<IncomingMessageType::GameTimeout, GameTimeoutPayload>;

using LeaveRankedQueueMessage = IncomingEmptyMessageOf<IncomingMessageType::LeaveRankedQueue>;
using AcceptRankedPopupMessage = IncomingEmptyMessageOf<IncomingMessageType::AcceptRankedPopup>;

struct StartRankedQueuePayload {
  bool IsAutoRequeue = false;
  ZIRE_JSON_FIELDS(IsAutoRequeue)
  bool operator==(const StartRankedQueuePayload&) const = default;
};
using StartRankedQueueMessage = IncomingMessageOf<IncomingMessageType::StartRankedQueue, StartRankedQueuePayload>;

struct RankedResultsInfoPayload {
  // Signed, so a drop in rating can be carried as a negative number.
  int32_t ELOChange = 0;
  int32_t CurrentELO = 0;
  int32_t SeasonHighELO = 0;
  // Carried as its own flag; nothing here derives it from the rating fields or checks it against
  // them.
  bool RankedUp = false;
  int32_t SeasonGamesPlayed = 0;
  int32_t PlacementGamesRequired = 0;
  ZIRE_JSON_FIELDS(ELOChange, CurrentELO, SeasonHighELO, RankedUp, SeasonGamesPlayed, PlacementGamesRequired)
  bool operator==(const RankedResultsInfoPayload&) const = default;
};
using RankedResultsInfoMessage = IncomingMessageOf<IncomingMessageType::RankedResultsInfo, RankedResultsInfoPayload>;

// A game type the client does not know stays its number.
struct ActiveDailyGameModeMessagePayload {
  ::GameType GameType{};
  // GameType here is the member, which hides the global type of the same name inside the struct;
  // that is why the declaration above spells the type with a leading ::.
  ZIRE_JSON_FIELDS(GameType)
  bool operator==(const ActiveDailyGameModeMessagePayload&) const = default;
};
using ActiveDailyGameModeMessage =
    IncomingMessageOf<IncomingMessageType::ActiveDailyGameMode, ActiveDailyGameModeMessagePayload>;

}  // namespace Home::Messages::Incoming
