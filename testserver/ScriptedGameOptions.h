#pragma once
// What a ScriptedGame plays: its length, its seed and the scripted events a test turns on, in
// one section per part of the script (each part's behaviour lives in the ScriptedGame source
// of the same name). Every event is off by default.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/game/LobbyMessages.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"
#include "testserver/ScriptedBets.h"

namespace testserver {

struct ScriptedGameOptions {
  int bots = 14;  // at most 14: the human and the bots fill 15 seats
  uint32_t seed = 1;
  // Phase lengths in seconds; the defaults are short, for tests.
  double lobbySeconds = 2;
  double pickNamesSeconds = 2;
  double roleRevealSeconds = 2;
  double firstDaySeconds = 1;
  double discussionSeconds = 3;
  double votingSeconds = 2;
  double defenseSeconds = 1;
  double judgmentSeconds = 2;
  double verdictSeconds = 1;
  double nightSeconds = 2;
  double whoDiedSeconds = 1;
  // The morning (play phase DAY, before who died): the living walk out of their houses to the
  // square. Not one of the phases SetAllPhaseSeconds sets: it only has to be seen.
  double daySeconds = 0.05;
  double resultsSeconds = 2;
  // Days with a vote and a trial before the results.
  int votingDays = 1;

  // ---- the lobby and names (ScriptedLobby.cpp) --------------------------------------------------
  // The host's start; off, the lobby ends on its timer. On, the lobby is a custom one that waits
  // for the client's start request (SET_GAME_PHASE PLAY): it opens with `botsAtStart` bots and
  // the others join one every `botJoinSeconds`; while fewer than `minPlayers` sit in it the game
  // mode names NOT_ENOUGH_PLAYERS and a start request is refused. An accepted request drops the
  // bots still to come and runs a countdown of `countdownSeconds` in the lobby record (isStarting
  // and its start timer) before the names are picked. The client's HOST_OPTIONS are kept and
  // sent back, as the server tells every player.
  struct HostStart {
    bool enabled = false;
    int minPlayers = 4;
    int botsAtStart = 0;
    double botJoinSeconds = 0.5;
    double countdownSeconds = 3;
  } hostStart;
  // The custom lobby, off by default: the game mode is a custom game, which waits for its host
  // (the client) to start it. The host edits the deck: each UPDATE_ROLE_DECK runs the deck rules
  // on the server's deck, and a taken edit is answered with the edit itself (as the server tells
  // every player), a refused one with the whole deck (SEND_FULL_ROLE_DECK) so the host's view
  // shows what holds; a CLEAR and a whole deck the host sends (each entry through the rules,
  // refused ones dropped) are answered with the whole deck, which also goes out with every
  // snapshot. The client's HOST_OPTIONS are kept and sent back. A custom game is not a classic
  // variant, so its players may vote to repick: each player's REPICK counts once (with
  // `botRepickVotes` bots in favour from the start) and is answered with REPICK(count, required)
  // and REPICK_ALLOWED(DISALLOWED) for the voter; at `repicksRequired` votes the lobby repicks:
  // the count starts again and voting opens (REPICK_ALLOWED ALLOWED). A REPICK outside such a
  // lobby is refused.
  struct CustomLobby {
    bool enabled = false;
    int repicksRequired = 3;
    int botRepickVotes = 0;
    std::vector<Role> roles;  // the deck the lobby opens with
  } customLobby;

  // ---- the chat (ScriptedChat.cpp) --------------------------------------------------------------
  // Chat by phase: the player's chat stages go out as CHAT_AVAILABLE_STAGES with the snapshot and
  // again at its death, and a CHAT, WHISPER or ELDER_TELL the stages do not allow is refused
  // (logged, counted, not answered). Off, every chat is taken.
  bool chatByPhase = false;
  // chat-log variety: in the first discussion a line of each further kind the chat shows (a
  // custom text, a lookup, a game message, a vote, a whisper notice and a whisper to the human,
  // the trials remaining), then the first bot is muted and its next line is dropped by the
  // client; at the first night the chat is cleared (CLEAR_CHAT) before the night line.
  bool chatLogVariety = false;

  // ---- the day and votes (ScriptedDay.cpp) ------------------------------------------------------
  // Bot chat lines in each discussion.
  int chatLinesPerDiscussion = 3;
  // The player list's road, off by default: the server's choice lists (the Vote list at
  // VOTING, the NightAbility list at NIGHT, each stopped when its phase ends), a night pick
  // answered with a target-selection line, a player effect (HEXED) on the seat the coven picks
  // each night, the defendant typing and then sending a line in the defense (CHAT_STATUS), and,
  // after a guilty verdict, the executed player's will (LAST_WILL).
  bool targetLists = false;
  std::string executedWill = "I was the town's best hope.";

  // ---- the trial (ScriptedTrial.cpp) ------------------------------------------------------------
  // Every bot judges guilty, so the trial ends in an execution.
  bool botsJudgeGuilty = false;
  // The trial and proposal scenes (ScriptedTrialScenes.cpp): `execution`, a guilty verdict moves
  // the trial on to the execution; `hangman`, every trial is the hangman's; `proposal`, at the
  // first night the first living bot proposes to the player, who answers once.
  struct TrialScenes {
    bool execution = false;
    bool hangman = false;
    bool proposal = false;
  } trialScenes;

  // ---- the night and abilities (ScriptedNight.cpp) ----------------------------------------------
  // doom notices: a sense of doom for the human at each night, and on the following day the
  // final doom notice of the first living town bot.
  bool doomNotices = false;
  // the human is the coven's victim of the first night: the who-died step reports the death
  // and an updated ROLE_CARD marks the card dead.
  bool killHumanAtFirstNight = false;
  // the night's scene (PLAY_CINEMATIC: a sequence of a visit, then an attack on the victim).
  // Off by default: it plays for twenty seconds with the game interface hidden.
  bool nightScene = false;
  // The end scenes (ScriptedWrapUp.cpp): a victory scene and a wrap-up after the results, and a
  // reported body and a bell in the first day's discussion; `ranked` makes the wrap-up the
  // ranked one. Off by default: the scenes hide the game interface.
  // `resultsAfterScenes` makes the results last the two scenes and then `resultsSeconds`, so
  // that a person sees the results with their way home once the scenes are over.
  struct EndScenes {
    bool enabled = false;
    bool ranked = false;
    bool resultsAfterScenes = false;
  } endScenes;
  // the town's shared props (ScriptedProps.h): a bed, a totem, two teleporters and the lobby's
  // tappable props, answered for every client, and the drawbridge down through each night.
  bool townProps = false;
  // The local player's special ability: off while `role` is NONE. On, the human is dealt `role`
  // (a coven role counts as coven), whose role card carries the special with `uses` uses (-1
  // unlimited). At every play phase the server sends the special's usable phases and, while the
  // phase is one of them, every other living seat as its targets (none otherwise). The client's
  // special-ability choices are kept (SpecialAbilityChoices) and each use counts down the card.
  //
  // The choices' extra data of every kind (a role guess, three guesses, a forged role and will)
  // is kept with them and logged. The potion and duel choices (POTION_MASTER_POTION_CHOICE,
  // PIRATE_DUEL_CHOICE) are kept too (PotionChoices, DuelChoices). With `duel` set, each night
  // the human duels (Attacker) or is dueled (Defender): the role-altering effects say so at
  // nightfall and are cleared as the night ends.
  enum class Duel : uint8_t { None, Attacker, Defender };
  struct Special {
    Role role = Role::NONE;
    int uses = -1;
    std::vector<PlayPhase> usableStages = {PlayPhase::NIGHT};
    Duel duel = Duel::None;
  } special;

  // ---- ghost play (ScriptedGhostPlay.cpp) -------------------------------------------------------
  // Team and ghost lines, off by default (the team's lines go out with the night, in
  // ScriptedNight.cpp): while the human sits with the coven, every night each
  // living coven bot's pick reaches it as a teammate's target line; once the human and a bot
  // are dead, that bot bets the house (a challenge, then the house's win) in lines only the
  // dead are sent.
  bool teamAndBetLines = false;
  // The ghost bets of dead players (ScriptedBets), off by default.
  GhostBetsOptions ghostBets;

  // ---- the connection (ScriptedGame.cpp) --------------------------------------------------------
  // Events that test how the client copes, each once per game:
  // the play phase whose start drops the human's connection (a dropped peer; the session and
  // seat stay, so the client can reconnect into the running game);
  PlayPhase dropPeerAt = PlayPhase::NONE;
  // the play phase whose start removes the human with REMOVE_FROM_CELL(removalCanReconnect,
  // removalReason) as the disconnect data.
  PlayPhase removeAt = PlayPhase::NONE;
  RemovedFromGameReason removalReason = RemovedFromGameReason::UNKNOWN;
  bool removalCanReconnect = false;

  // Lengths a person at the client can play along with.
  static ScriptedGameOptions Realistic();
  // Every phase of the script lasts `seconds`.
  void SetAllPhaseSeconds(double seconds);
};

}  // namespace testserver
