#pragma once
// The headless client's view of a game: joining, phase changes, chat-log lines, the results
// and leaving, one line each.
//
//   game: joined lobby <code> as player <id>        LOGIN from the game server
//   phase: <GamePhase>[ <PlayPhase>]                the game or play phase changed
//   chat: <text>                                    a line of the HUD's chat window, as shown
//   log: <chat type>                                any other chat-log entry
//   results: <faction> wins (<win type>)            the game's results
//   game: left (<transport reason>[, <removal reason>])   the connection ended
//   hud: + <canvas> / hud: - <canvas>               a HUD canvas was made / destroyed
//   banner: <text>                                  a banner message was sent
//   card: <role> attack <n> defense <n> [uses ..] [[dead]]   the local role card changed
//   end: <text>                                     the results banner of the finished game
//   wrap-up: <text>                                 a wrap-up's title as it starts, each line as it ends
//
// The sources: the game connection's messages today. The Print* calls are the hooks for the
// simulation's state properties (phases, chat lists, results), which can call them from their
// change events in place of reading the messages here.

#include <cstdint>
#include <map>
#include <string>

#include "apps/client/PrintedLines.h"
#include "platform/core/Event.h"
#include "rules/records/GamePhases.h"

class CinematicService;
class GameMessage;
class HudMessageService;
class NetworkService;
struct GameResults;

namespace clientapp {

class GamePrinter {
 public:
  explicit GamePrinter(LineWriter write) : write_(std::move(write)) {}

  // Follows the connection's messages and its end.
  void FollowNetwork(NetworkService& network);
  // Follows the HUD canvases as they come and go, the banner messages and the role card.
  void FollowHud(HudMessageService& messages);

  // A "cinematic:" line when a cinematic starts and ends, a "who-died:" line per tombstone line.
  void FollowCinematics(CinematicService& cinematics);

  void PrintPhase(GamePhase gamePhase, PlayPhase playPhase);
  // A line of the chat window, its mark-up left out.
  void PrintChatWindowLine(const std::string& richText);
  void PrintResults(const GameResults& results);

  // The game name last heard for a seat; "player <n>" (counted from 1) when none.
  std::string NameOf(int32_t position) const;

 private:
  void HandleMessage(GameMessage& message);

  LineWriter write_;
  std::map<int32_t, std::string> names_;
  GamePhase lastGamePhase_ = GamePhase::NONE;
  PlayPhase lastPlayPhase_ = PlayPhase::NONE;
  platform::SubscriptionSet subscriptions_;
};

}  // namespace clientapp
