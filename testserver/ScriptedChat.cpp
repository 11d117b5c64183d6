// The scripted game's chat: the client's chats, whispers and elder tells, taken and answered
// or refused by the player's chat stages; the bots' lines; and the chat-log variety of the
// first day.

#include "testserver/ScriptedGame.h"

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"

namespace testserver {

// Decides whether a message may be taken at this moment; it sends and logs nothing. HandleMessage
// passes target -1 for a public chat, so the target seat only matters for the private types. With
// chatByPhase off a public chat is open in every phase, while a private one still needs the play
// phase and another seat.
bool ScriptedGame::ChatAllowedNow(int32_t speaker, MessageType type, int32_t target) const {
  auto find = [this](int32_t position) -> const ScriptedSeat* {
    for (const ScriptedSeat& seat : seats_)
      if (seat.position == position) return &seat;
    return nullptr;
  };
  const ScriptedSeat* me = find(speaker);
  const ScriptedSeat* to = find(target);
  if (type != MessageType::CHAT) {
    // Private messages belong to the play phase and go to another seat of the game.
    if (gamePhase_ != GamePhase::PLAY || to == nullptr || target == speaker) return false;
    if (type == MessageType::ELDER_TELL || !options_.chatByPhase) return true;
  }
  if (!options_.chatByPhase) return true;
  // A speaker without stages of its own is judged by the standard ones. The lookup uses find,
  // because this method is const and must not create an entry, and kStandard is static, so a
  // reference taken from it stays valid.
  static const ChatAvailableStagesObservation kStandard;
  const auto own = chatStages_.find(speaker);
  const ActiveChatStagesInfo& stages = *(own == chatStages_.end() ? kStandard : own->second).Data;
  switch (gamePhase_) {
    case GamePhase::LOBBY:
    case GamePhase::RESULTS:
      return true;
    case GamePhase::PICK_NAMES:
      return me != nullptr && !me->gameName.empty();
    case GamePhase::PLAY:
      if (type == MessageType::WHISPER) {
        // The target was checked against null above for every private type, so it can be read
        // here. In the phases not named in this block, such as the voting, a living pair falls
        // through to the speaker's own play stages below.
        if (me == nullptr || !me->alive || !to->alive || playPhase_ == PlayPhase::NIGHT) return false;
        if (playPhase_ == PlayPhase::WHO_DIED_AND_HOW || playPhase_ == PlayPhase::TRIAL) return true;
      }
      if (playPhase_ == PlayPhase::TRIAL) return stages.usableTrialStages.Contains(trialPhase_);
      return stages.usablePlayStages.Contains(playPhase_);
    default:
      return false;
  }
}

// A refusal is only counted and logged; this method sends the client nothing about it. A taken
// message is recorded in takenChats_ before it goes out, with target -1 for a public chat whatever
// the caller passed.
void ScriptedGame::HandleClientChat(int32_t speaker, MessageType type, int32_t target, const std::string& text) {
  const std::string kind(MessageTypeName(type));
  const std::string who = speaker == humanSeat_ ? "the player" : "seat " + std::to_string(speaker);
  if (!ChatAllowedNow(speaker, type, target)) {
    ++chatsRefused_;
    logger_.LogWarning("ScriptedGame: refused " + kind + " from " + who + ": its chat is closed now");
    return;
  }
  takenChats_.push_back({type, type == MessageType::CHAT ? -1 : target, text, speaker});
  logger_.Log("ScriptedGame: took " + kind + " from " + who);
  if (type == MessageType::WHISPER) {
    SendWhisperLine(speaker, target, text);
    return;
  }
  const ScriptedSeat* seat = SeatAt(speaker);
  if (type == MessageType::CHAT) {
    ChatLogMessage line(std::make_shared<ChatLogChatMessageEntry>(speaker, seat && seat->alive, text));
    Send(line);
    return;
  }
  // An elder's tell reaches its teller and its target, no one else.
  ChatLogMessage line(std::make_shared<ChatLogElderTellFeedbackEntry>(speaker, target, text));
  for (int32_t end : {speaker, target})
    if (IsHumanSeat(end) && (end == speaker || target != speaker)) ToSeat(end, [&] { Send(line); });
}

// Every human learns that the whisper took place and between whom, but only its two ends get the
// words; the others get an empty text. That is why a line is built for each viewer instead of one
// for all.
void ScriptedGame::SendWhisperLine(int32_t from, int32_t to, const std::string& text) {
  ToEachHuman([&](const ScriptedSeat& viewer) {
    const bool end = viewer.position == from || viewer.position == to;
    ChatLogMessage line(std::make_shared<ChatLogWhisperMessageEntry>(from, to, end ? text : std::string()));
    Send(line);
  });
}

void ScriptedGame::SendChatLine(int32_t speaker, const std::string& text) {
  const ScriptedSeat* seat = SeatAt(speaker);
  ChatLogMessage line(std::make_shared<ChatLogChatMessageEntry>(speaker, seat != nullptr && seat->alive, text));
  Send(line);
}

void ScriptedGame::SendChatLogVariety(PlayPhase phase) {
  std::vector<int32_t> bots;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && seat.alive) bots.push_back(seat.position);
  // The entries below name two different seats, bots[0] and bots[1], so with fewer than two living
  // bots nothing is sent. The schedule gives the first night day 1 as well, which is how the NIGHT
  // branch gets past this check.
  if (bots.size() < 2 || day_ != 1) return;
  auto send = [this](std::shared_ptr<ChatLogEntryBase> entry) {
    entry->showInChat = true;
    entry->showInChatLog = true;
    ChatLogMessage line(std::move(entry));
    Send(line);
  };
  if (phase == PlayPhase::NIGHT) {
    ClearChatMessage clear;
    Send(clear);
    return;
  }
  if (phase != PlayPhase::FIRST_DISCUSSION) return;
  send(std::make_shared<ChatLogCustomTextEntry>("The town gathers.", "system"));
  send(std::make_shared<ChatLogCustomLookupEntry>("GUI_CUSTOM_LOOKUP_TOWN"));
  auto game = std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(5));
  game->gameMessageType = ChatLogGameMessageType::STANDARD;
  game->playerNumber1 = bots[0];
  send(game);
  auto vote = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  vote->menuChoiceType = MenuChoiceType::Vote;
  vote->playerNumber1 = bots[0];
  vote->playerNumber2 = bots[1];
  send(vote);
  send(std::make_shared<ChatLogWhisperMessageEntry>(bots[0], bots[1], ""));
  if (humanSeat_ >= 0) SendWhisperLine(bots[1], humanSeat_, "a word with you");
  send(std::make_shared<ChatLogTrialsRemainingEntry>(2));
  // The mute goes out before the muted seat's line, so the client has already been told of it when
  // the line arrives.
  PlayerMuteState mutes;
  mutes.chatMutedPlayers.Add(bots[0]);
  SendObservation<PlayerMuteObservation>(ObservationStatus::UPDATED, mutes);
  SendChatLine(bots[0], "a muted line");
}

}  // namespace testserver
