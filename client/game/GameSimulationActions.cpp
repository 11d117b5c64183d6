// The player's actions: each builds one game message and hands it to the game-server
// connection. The model does not predict the outcome; it changes when the server answers.
// Without a connection the message is dropped, as it is when no server peer exists.

#include <string>

#include "client/game/GameSimulation.h"

// Each send in this file except SendMove ends here, and the name and console requests use it too.
// Bet answers, the last will, the death note, host options and lobby info are written into the
// local record first and sent afterwards, so the local change stays even when there is no
// connection. The will, the note and the lobby info are compared with the stored values before
// that, and an unchanged value sends nothing. The other methods build their message from the
// arguments and leave the model as it was.
void GameSimulation::SendReliable(GameMessage& message) {
  if (context_.network) context_.network->Send(message);
}

void GameSimulation::SendPartyRequestGame(GameType gameType, int32_t gameID, const std::string& gameCode) {
  PartyRequestGameMessage message(gameCode, gameType, gameID);
  SendReliable(message);
}

void GameSimulation::SendReportPlayer(const std::string& username, ReportReason reason, const std::string& details) {
  ReportPlayerMessage message(username, reason, details);
  SendReliable(message);
}

void GameSimulation::SendMove(float x, float y, float z, bool moving) {
  // The message is built before the connection is checked, so observations and its move token must
  // exist even when nothing is sent. The zone is narrowed to 16 bits; OutsideZone stays -1.
  MoveMessage message(observations->moveToken.Data->token, static_cast<int16_t>(zoning.zoneId), x, y, z, moving);
  // Sequenced: a newer position supersedes one still on its way.
  if (context_.network) context_.network->SendUnreliable(message);
}

void GameSimulation::PlaceBet(std::shared_ptr<DeathBetInfo> betInfo) {
  BetActionMessage message(std::move(betInfo));
  SendReliable(message);
}

void GameSimulation::SendDeathRollInfo(std::shared_ptr<DeathRollInfo> betInfo) {
  BetActionMessage message(std::move(betInfo));
  SendReliable(message);
}

// The answer is written before PlaceBet builds its message, so what is sent is made from the
// answered record. Without a guess, opponentChoicePosition keeps its earlier value; with a guess
// of 4 it becomes 4. A null bet changes and sends nothing.
void GameSimulation::AnswerBet(const std::shared_ptr<DeathBetInfo>& bet, BetStatus answer, std::optional<int32_t> guess) {
  if (!bet) return;
  bet->status = answer;
  if (guess) bet->opponentChoicePosition = *guess;
  PlaceBet(bet);
}

void GameSimulation::AnswerDeathRoll(const std::shared_ptr<DeathRollInfo>& roll, BetStatus answer) {
  if (!roll) return;
  roll->status = answer;
  SendDeathRollInfo(roll);
}

// Changes only activeState and leaves status alone, the reverse of AnswerDeathRoll, so a roll
// never alters the answer already given.
void GameSimulation::RollDeathRoll(const std::shared_ptr<DeathRollInfo>& roll, DeathRollInfo::ActiveState rolling) {
  if (!roll) return;
  roll->activeState = rolling;
  SendDeathRollInfo(roll);
}

void GameSimulation::SendJudgmentVote(JudgmentVote::JudgmentVoteEnum vote) {
  logger_->Log("Sending Judgment Vote " + ToString(vote));
  JudgmentVoteMessage message(myPosition, false, vote, false, 1);
  SendReliable(message);
}

void GameSimulation::SendHostAction(const std::string& accountName, HostActionType action) {
  HostActionMessage message(accountName, action);
  SendReliable(message);
}

void GameSimulation::SendWhisper(int32_t position, const std::string& text) {
  // The seat travels as one byte, so callers must pass a real one: -1, the resting value of
  // whisperingTo, would go out as 255.
  WhisperMessage message(static_cast<uint8_t>(position), text);
  SendReliable(message);
}

void GameSimulation::SendElderTell(int32_t position, const std::string& text) {
  ElderTellMessage message(static_cast<uint8_t>(position), text);
  SendReliable(message);
}

void GameSimulation::SendChat(const std::string& text) {
  logger_->Log("Sending chat : " + text);
  ChatMessage message(text);
  SendReliable(message);
}

void GameSimulation::SendRepickMessage() {
  logger_->Log("Sending repick message");
  RepickMessage message(0, 0);
  SendReliable(message);
}

void GameSimulation::HostStart() {
  logger_->Log("Requesting start game.");
  // Only a request: m_currentGamePhase is not touched here.
  GamePhaseMessage message(GamePhase::PLAY);
  SendReliable(message);
}

void GameSimulation::SetLastWill(const std::string& text) {
  // Saving the same text twice sends once. Emptying a stored will is a change like any other and
  // sends the empty text.
  if (text == lastWillText) return;
  lastWillText = text;
  // Keeps the low byte of the seat: 7 stays 7, and the unset -1 becomes 255.
  LastWillMessage message(static_cast<uint8_t>(myPosition & 0xFF), text);
  SendReliable(message);
}

void GameSimulation::SetDeathNote(const std::string& text) {
  // Compared with the note alone; the will has its own stored text, so equal wording in both still
  // sends each.
  if (text == deathNoteText) return;
  deathNoteText = text;
  DeathNoteMessage message(static_cast<uint8_t>(myPosition & 0xFF), text);
  SendReliable(message);
}

void GameSimulation::SetHostOption(HostOptions::Type type, uint8_t value) {
  // The host's own screens show the new value before the server confirms it.
  hostOptions.Data()->SetOption(type, value);
  // SetOption edits the held record in place, which the property cannot notice, so subscribers
  // hear of it only through this call.
  hostOptions.Broadcast();
  // Built after the edit from the whole record, so one changed option sends the full set.
  HostOptionsMessage message(*hostOptions.Data());
  SendReliable(message);
}

void GameSimulation::SetAllHostOptions(const HostOptions& options) {
  // The model holds its own copy, so later edits to the caller's options do not reach it.
  hostOptions.ForceSet(std::make_shared<HostOptions>(options));
  HostOptionsMessage message(options);
  SendReliable(message);
}

int32_t GameSimulation::GetHostOptionSelection(HostOptions::Type type) const {
  // Reads the local record, so a value just set through SetHostOption is returned before the
  // server has answered.
  return hostOptions.Data()->GetOptionSelection(type);
}

void GameSimulation::SetLobbyInfo(int32_t icon, const std::string& description) {
  if (!HasStartCapability()) {
    logger_->Log("We dont' have start powers... bail!");
    return;
  }
  // A reference into the store's own record: the writes below change what every reader of the
  // lobby sees.
  LobbyInfo& lobby = *observations->lobby.Data;
  if (icon == lobby.icon && description == lobby.description) return;
  // Kept without events: the server's next LOBBY observation replaces it and raises them.
  lobby.icon = icon;
  lobby.description = description;
  // This overload cannot change the visibility; it repeats the stored flag because the message
  // carries all three values.
  SetLobbyIsPublicMessage message(lobby.isPublic, icon, description);
  SendReliable(message);
}

void GameSimulation::SetLobbyInfo(bool isPublic, int32_t icon, const std::string& description) {
  logger_->Log(std::string("TogglePublicPrivateLobby public ? ") + (isPublic ? "True" : "False"));
  if (!HasStartCapability()) {
    logger_->Log("We dont' have start powers... bail!");
    return;
  }
  LobbyInfo& lobby = *observations->lobby.Data;
  // Visibility counts here as well, so switching only public to private still sends, with the same
  // icon and description.
  if (isPublic == lobby.isPublic && icon == lobby.icon && description == lobby.description) return;
  lobby.isPublic = isPublic;
  lobby.icon = icon;
  lobby.description = description;
  SetLobbyIsPublicMessage message(isPublic, icon, description);
  SendReliable(message);
}

void GameSimulation::AddRoleToRoleDeck(Role role) {
  // The last argument is false for the deck and true for the banned roles; the four add and remove
  // methods differ only in it and in the update type. roleDeckBuilder is not edited here.
  UpdateRoleDeckMessage message(role, UpdateRoleDeckMessage::UpdateDeckType::ADD, false);
  SendReliable(message);
}

void GameSimulation::RemoveRoleFromRoleDeck(Role role) {
  UpdateRoleDeckMessage message(role, UpdateRoleDeckMessage::UpdateDeckType::REMOVE, false);
  SendReliable(message);
}

void GameSimulation::ClearRoleDeck() {
  // CLEAR concerns no single role, so Role::NONE fills that argument.
  UpdateRoleDeckMessage message(Role::NONE, UpdateRoleDeckMessage::UpdateDeckType::CLEAR, false);
  SendReliable(message);
}

void GameSimulation::AddBannedRoleToRoleDeck(Role role) {
  UpdateRoleDeckMessage message(role, UpdateRoleDeckMessage::UpdateDeckType::ADD, true);
  SendReliable(message);
}

void GameSimulation::RemoveBannedRoleFromRoleDeck(Role role) {
  UpdateRoleDeckMessage message(role, UpdateRoleDeckMessage::UpdateDeckType::REMOVE, true);
  SendReliable(message);
}

void GameSimulation::SendFullRoleDeck(const std::vector<Role>& roles, const std::vector<Role>& bans,
                                      const std::vector<Role>& modifierCards) {
  SendFullRoleDeckMessage message(roles, bans, modifierCards);
  SendReliable(message);
}
