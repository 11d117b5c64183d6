/*
 * Holds the state of one running game and updates it from server messages. HandleMessage finds the
 * route for a message type and the route calls back into a handler, which stores the data in
 * observable properties that listeners react to. Game info and trial data take a second step: the
 * constructor subscribes to both, and those callbacks pick the music, reset the lobby and report
 * to the streamer link. The services in the context may be absent, so the code tests them before
 * use. Shutdown drops the two subscriptions, after which phase and trial changes no longer trigger
 * this work.
 */
#include "client/game/GameSimulation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameMessageRoutes.h"
#include "client/game/Gamewise.h"
#include "client/game/HudMessageService.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/RichText.h"
#include "foundation/containers/RecordProperty.h"
#include "rules/records/KillReasons.h"
#include "rules/roles/RoleExtensions.h"

// Logs every request, but raises the event only for a real change. The new id is stored before the
// event goes out, so a listener that reads zoneId sees the same value it was passed.
void SimulationZoning::SetZone(int32_t zone) {
  Gamewise::Log("Simulation Zoning Zone set to " + std::to_string(zone) + ".");
  if (zone == zoneId) return;
  zoneId = zone;
  OnZoneChanged.Raise(zone);
}

namespace {

std::string Str(int32_t v) { return std::to_string(v); }

class QuietLogger final : public ILogger {
 public:
  std::string TimeStampedLoggingPrefix() const override { return {}; }
  ILogger& Init(std::string_view /*prefix*/) override { return *this; }
  ILogger& ChangePrefix(std::string_view /*prefix*/) override { return *this; }
  void Log(std::string_view /*message*/) override {}
  void LogVerbose(std::string_view /*message*/) override {}
  void LogWarning(std::string_view /*message*/) override {}
  void LogError(std::string_view /*message*/) override {}
  void LogException(const std::exception& /*exception*/) override {}
};

// Starting value of playerDoom: position -1 matches no seat, so readers get a real object that
// means nobody is doomed instead of a null pointer.
std::shared_ptr<PlayerDoom> NoDoom() {
  auto doom = std::make_shared<PlayerDoom>();
  doom->playerPosition = -1;
  return doom;
}

// Starting value of incomingAfkMessage, built on the same idea: player -1 with an Active status
// stands for no message received.
std::shared_ptr<AfkMessage> NoAfk() {
  auto afk = std::make_shared<AfkMessage>();
  afk->playerId = -1;
  afk->afkStatus = AFKStatus::Active;
  return afk;
}

}  // namespace

// The order in the body matters. The logger is settled first because the observation store takes a
// reference to it, the store must exist before its game info can be subscribed to, and
// recentPlayers gets the simulation only once all of that is in place.
GameSimulation::GameSimulation(GameSimulationContext context)
    : GameRichText(*this),
      playerDoom(NoDoom()),
      lastKillRecord(std::make_shared<KillRecord>()),
      preDiscussionInfo(std::make_shared<PreDiscussionInfoRecord>()),
      zeraMeeting(std::make_shared<ZeraMeetingInfo>()),
      incomingAfkMessage(NoAfk()),
      context_(context) {
  if (context_.logger) {
    logger_ = context_.logger;
  } else {
    quietLogger_ = std::make_unique<QuietLogger>();
    logger_ = quietLogger_.get();
  }
  observations = std::make_unique<GameObservations>(*logger_, context_.cast, context_.interactables);
  observations->Initialize(*this);
  // The subscription is kept in a member so that Shutdown can end it. The callback captures this
  // and must not outlive the simulation.
  gameInfoSubscription_ = observations->gameInfo.OnDataChanged.Subscribe(
      [this](const std::shared_ptr<GameInfo>& data) { HandleOnGameInfoChanged(*data); });
  trialDataSubscription_ =
      trialData.OnChanged.Subscribe([this](const std::shared_ptr<TrialData>& data) { OnTrialDataChanged(*data); });
  recentPlayers.Init(*this);
}

GameSimulation::~GameSimulation() = default;

void GameSimulation::StartSimulation(const std::optional<::GameLoginInfo>& login) {
  // Without a login (a scene started by hand) there is no seat to take yet.
  positionAtLogin = login ? login->playerId : -1;
}

// Ends the callbacks before anything else, so a late change of game info or trial data cannot
// start music or reset the lobby. The announced-player list belongs to the interface service,
// which outlives this game, so it is emptied here or the next lobby would inherit it.
void GameSimulation::Shutdown() {
  gameInfoSubscription_.Reset();
  trialDataSubscription_.Reset();
  if (context_.interface) context_.interface->announcedLobbyPlayers.clear();
  isShutdown_ = true;
}

// Reads the store directly and not m_currentGamePhase, which still holds the previous phase while
// HandleOnGameInfoChanged is running.
bool GameSimulation::IsLobbyPhase() const { return observations->gameInfo.Data->gamePhase == GamePhase::LOBBY; }

// Does nothing without an audio service, so callers need no check of their own.
void GameSimulation::PlayMusic(std::string_view path, bool loop) {
  if (context_.audio) context_.audio->PlayMusic(path, loop);
}

void GameSimulation::PlaySound(std::string_view path) {
  if (context_.audio) context_.audio->PlaySound(path);
}

// May return null, either because there is no cast or because the cast has no controller for that
// position. Callers test the result before using it.
ICharacterAnimationSeam* GameSimulation::Animations(int32_t position) const {
  return context_.cast ? context_.cast->GetAnimationController(position) : nullptr;
}

// ---- Phase handling ------------------------------------------------------------------------

void GameSimulation::HandleOnGameInfoChanged(const GameInfo& data) {
  // A NaN or infinite remaining time would spoil the computed end time, so it counts as zero. With
  // 30 seconds left at 12:00:00 the phase ends at 12:00:30; with NaN it ends at 12:00:00.
  const double remaining = std::isfinite(data.playPhaseTimeRemaining) ? data.playPhaseTimeRemaining : 0.0;
  // Set before the switch, because the PLAY case reads the play phase back from this property, as
  // HandleKillRecord does later.
  playPhaseState.ForceSet({data.playPhase, platform::CurrentClock().UtcNow().AddSeconds(remaining)});
  if (context_.streamerLink) context_.streamerLink->ReportPhases(data);

  switch (data.gamePhase) {
    case GamePhase::LOBBY:
      // m_currentGamePhase still holds the phase of the previous update here. Chat is therefore
      // cleared on arrival from another phase, while a repeated LOBBY update during the same lobby
      // keeps what players have written.
      ResetForLobby(m_currentGamePhase != GamePhase::LOBBY);
      PlayMusic("Audio/Music/LobbyMusic.wav", true);
      if (context_.interface && context_.interface->HasFullScreenUI()) {
        logger_->LogError("Error: Found full screen UI during lobby, removing it");
        context_.interface->FullScreenUIRemoveAll();
      }
      break;
    case GamePhase::PICK_NAMES:
      PlayMusic("Audio/Music/SelectionMusic.wav", false);
      break;
    case GamePhase::PLAY:
      switch (playPhaseState.Data().playPhase) {
        case PlayPhase::FIRST_DISCUSSION:
        case PlayPhase::DISCUSSION:
          PlaySound("Audio/Sfx/DiscussionSFX.wav");
          PlayMusic("Audio/Music/DiscussionMusic.wav", true);
          break;
        case PlayPhase::WHO_DIED_AND_HOW:
          PlayMusic("Audio/Music/WDAH.wav", true);
          break;
        case PlayPhase::NIGHT:
          PlayMusic("Audio/Music/NightMusic.wav", false);
          break;
        case PlayPhase::VOTING:
        case PlayPhase::TRIBUNAL:
          PlayMusic("Audio/Music/VotingMusic.wav", false);
          // A vote left over from an earlier trial must not show as the player's choice in the new
          // voting round.
          trialVote.Set(TrialVote::TrialVoteEnum::NONE);
          break;
        case PlayPhase::TRIAL: {
          // One blank vote per seat, so that HandleVoteJudgment can replace entries by position.
          // The clamp bounds the size whatever maxPlayers says: 12 gives 12 entries, 20 gives 15
          // and a negative number gives none.
          std::vector<JudgmentVote> fresh(static_cast<size_t>(std::clamp(maxPlayers.Data(), 0, 15)));
          for (JudgmentVote& vote : fresh) vote = JudgmentVote{};
          judgmentVotes.ForceSet(fresh);
          anonymousJudgmentVotes.ForceSet({});
          break;
        }
        case PlayPhase::DAY:
        case PlayPhase::NIGHT_START:
        case PlayPhase::FIRST_DAY:
          // These phases have no track of their own, so the previous one is stopped. Play phases
          // that reach the default case leave the current music running.
          if (context_.audio) context_.audio->StopAllMusic();
          break;
        default:
          break;
      }
      break;
    case GamePhase::RESULTS:
      PlayMusic("Audio/Music/LoginMusicLoop_old.wav", true);
      break;
    default:
      break;
  }
  // Must stay the last step: assigning it earlier would make the lobby case see LOBBY as the
  // previous phase and never clear the chat.
  m_currentGamePhase = data.gamePhase;
}

// Clears what belongs to the finished game. It runs on every LOBBY update, not just the first, so
// anything added here must tolerate being reset repeatedly while players wait; only the chat
// depends on clearChat.
void GameSimulation::ResetForLobby(bool clearChat) {
  knownRolesAndFactions.ForceSet({});
  mapTriggers.ForceSet({});
  killRecords.ForceSet({});
  preDiscussionInfo.SetQuietly(std::make_shared<PreDiscussionInfoRecord>());
  if (clearChat) {
    chatLogMessages.ForceSet({});
    chatMessages.ForceSet({});
  }
  // The winning faction stays for the previous-game screens.
  auto results = std::make_shared<GameResults>(*gameResults.Data());
  results->entries.clear();
  results->winType = WinType::NOT_SET;
  gameResults.ForceSet(results);
  reportedPlayers.clear();
  lastWillText.clear();
  deathNoteText.clear();
  playerLastWills.clear();
  isMyInGameNameSet.Set(false);
  whoDiedAndHowMessages.clear();
  consumedScrollIDs.SetQuietly({});
  recentPlayers.OnLobbyStarted();
}

// Runs through the subscription whenever trialData changes, so HandleTrialState gets its music
// without asking for it. Trial phases other than RESULTS and STARTING only reach the streamer
// link.
void GameSimulation::OnTrialDataChanged(const TrialData& data) {
  if (context_.streamerLink) context_.streamerLink->ReportTrialPhase(data.trialPhase);
  if (data.trialPhase == TrialPhase::RESULTS) {
    PlayMusic("Audio/Music/HangedPlayerMusic.wav", false);
  } else if (data.trialPhase == TrialPhase::STARTING) {
    PlayMusic("Audio/Music/Judgement.wav", false);
    PlaySound("Audio/Sfx/ZeraBellRing.wav");
  }
}

// ---- Message routing -----------------------------------------------------------------------

bool GameSimulation::HandlesType(MessageType type) {
  const GameMessageRoute* route = FindGameMessageRoute(type);
  return route && route->owner == GameMessageOwner::Simulation;
}

// Returns false with the message untouched when the type has no route or another owner, leaving
// the caller free to offer it elsewhere. True means that the handler ran, not that it accepted the
// content: several handlers discard bad input silently or with a warning.
bool GameSimulation::HandleMessage(GameMessage& message, platform::net::DeliveryMethod delivery) {
  const GameMessageRoute* route = FindGameMessageRoute(message.MessageId);
  if (!route || route->owner != GameMessageOwner::Simulation) return false;
  route->handle({*this}, message, delivery);
  return true;
}

// ---- Handlers of server messages -----------------------------------------------------------

void GameSimulation::HandlePlayCinematic(const PlayCinematicMessage& message) {
  if (!message.entry || !context_.cinematic) return;
  // The pointer refers to the data inside the entry but shares ownership of the entry itself, so
  // the data stays alive for as long as the cinematic service holds it, even after the message is
  // gone.
  std::shared_ptr<const ICinematicData> data(message.entry, &message.entry->GetData());
  // Only the Attacked cinematic obeys the player's setting. Without a settings service it plays.
  if (data->cinematicType() == CinematicType::Attacked && context_.settings && !context_.settings->ShowCinematics()) {
    return;
  }
  context_.cinematic->StartCinematic(std::move(data));
}

void GameSimulation::HandleDoom(const DoomMessage& message) {
  logger_->Log("Player " + Str(message.record.playerPosition) + " is doomed");
  playerDoom.Set(std::make_shared<PlayerDoom>(message.record));
}

// Checks text and position before storing anything, so a rejected will leaves an earlier one for
// that position in place. An accepted will replaces the earlier one.
void GameSimulation::HandleLastWillMessage(const LastWillMessage& message) {
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(message.fullText)) {
    logger_->LogWarning("Received a last will from position " + Str(message.position) +
                        " that contained embedded HTML. Message was discarded.");
    return;
  }
  if (!GameObservations::IsValidPosition(message.position)) {
    logger_->LogWarning("Received a last will for position " + Str(message.position) + " outside the player list");
    return;
  }
  playerLastWills[message.position] = message.fullText;
  // Wills arriving in other phases are only stored; the event is for the one that is read out
  // during a trial.
  if (observations->gameInfo.Data->playPhase == PlayPhase::TRIAL) {
    executedPlayerLastWill.Raise(message.position, message.fullText);
  }
}

// Returns false when the whole message must be dropped, in which case the caller's text is
// unchanged. Otherwise the text may have been replaced by its filtered form.
bool GameSimulation::FilterChatText(std::string& text) {
  if (!context_.profanityFilter) return true;
  // The filter works on a copy, because whether its result is used depends on a setting that is
  // read afterwards.
  std::string filtered = text;
  bool hasProfanity = false;
  const int language = context_.settings ? context_.settings->UiLanguage() : 0;
  // Runs even when the player has turned the chat filter off: the setting only decides whether the
  // filtered wording replaces the original, not whether a message is dropped. Without settings,
  // language 0 is used and the filter counts as on.
  if (context_.profanityFilter->FilterText(language, filtered, hasProfanity)) return false;
  const bool filterOn = context_.settings ? context_.settings->ChatFilterEnabled() : true;
  if (filterOn) text = std::move(filtered);
  return true;
}

// Stamps the entry with the local clock and filters it in place before publishing, so listeners
// never see an unstamped or unfiltered entry. The two flags are independent, and one message can
// land in both lists, which then share the same object.
void GameSimulation::HandleChatLog(std::shared_ptr<ChatLogMessage> message) {
  if (!message || !message->entry) return;
  ChatLogEntryBase& entry = *message->entry;
  logger_->Log("Got a chat message of type " + ToString(entry.type()));
  entry.timestamp = platform::CurrentClock().UtcNow();
  if (auto* chat = dynamic_cast<ChatLogChatMessageEntry*>(&entry)) {
    // A dropped message reaches neither list. Entries of other kinds skip the filter.
    if (!FilterChatText(chat->message)) return;
  }
  // Nothing enters the chat log while in the lobby, but the chat itself is still filled there.
  if (entry.showInChatLog && !IsLobbyPhase()) {
    chatLogMessages.Add(message);
    incomingChatLogMessage.ForceSet(message);
  }
  if (entry.showInChat) {
    chatMessages.Add(message);
    incomingChatMessage.ForceSet(message);
  }
}

// Writes the filtered text back into the message and then notifies the chat list's listeners. The
// list itself is not changed here. A whisper that the filter drops causes no notification.
void GameSimulation::HandleWhisper(WhisperMessage& message) {
  std::string text = message.chatMessage.Get();
  if (!FilterChatText(text)) return;
  message.chatMessage.Set(text);
  chatMessages.Broadcast();
}

void GameSimulation::HandleCapabilities(const CapabilitiesMessage& message) {
  std::string names;
  // The loop only builds the names for the log line, with a comma between them. The property below
  // receives the complete flag value, including flags that are not listed here.
  for (Capability flag : {Capability::MOVE, Capability::START, Capability::TRIAL}) {
    if (HasCapability(message.capability, flag)) names += (names.empty() ? "" : ", ") + ToString(flag);
  }
  logger_->Log("Capabilities " + names);
  capability.ForceSet(message.capability);
}

void GameSimulation::HandleZeraMeeting(const ZeraMeetingMessage& message) {
  logger_->Log("Handle Zire Meeting, reporter: " + Str(message.record.reporterId));
  zeraMeeting.Set(std::make_shared<ZeraMeetingInfo>(message.record));
  zeraMeetingIds.Set({message.record.reporterId, message.record.targetId});
  // A negative reporter id means no player called the meeting, and only then does the bell ring
  // from here.
  if (message.record.reporterId < 0) PlaySound("Audio/Sfx/ZeraBellRing.wav");
}

// The Intro status first starts the cinematic, and the message then goes on to the current player
// like any other status. The player is read after StartCinematic so that one installed by that
// call is found.
void GameSimulation::HandleProposalMessage(const ProposalMessage& message) {
  if (!context_.cinematic) return;
  if (message.status == ProposalStatus::Intro) {
    auto data = std::make_shared<ProposeCinematicData>();
    data->admirerPosition = message.admirerPosition;
    data->otherPosition = message.otherPosition;
    context_.cinematic->StartCinematic(std::move(data));
  }
  ICinematicPlayerSeam* player = context_.cinematic->currentCinematicPlayer;
  // Another cinematic may be playing by now, so the message is passed on only to a player that
  // says it shows a proposal.
  if (player && player->IsProposalCinematic()) player->HandleProposalMessage(message);
}

// A named vote replaces the entry of its seat, so a changed mind leaves one vote per player. An
// anonymous vote is appended instead, and the position sent with it is not stored. Both lists
// start afresh when the TRIAL phase begins.
void GameSimulation::HandleVoteJudgment(const JudgmentVoteMessage& message) {
  logger_->Log("Judgment vote: player : " + Str(message.position) + " target: " + ToString(message.judgmentVote));
  JudgmentVote vote;
  vote.vote = message.judgmentVote;
  vote.voteWeight = message.voteWeight;
  vote.isChanged = message.isChanged;
  vote.isAnonymous = message.isAnonymous;
  if (message.isAnonymous) {
    anonymousJudgmentVotes.Add(vote);
    return;
  }
  // The list holds one entry per seat only from the start of a trial; before that there is
  // nothing to replace, so the vote counts as out of bounds too.
  const int32_t limit = std::min<int32_t>(maxPlayers.Data(), static_cast<int32_t>(judgmentVotes.Data().size()));
  if (message.position < 0 || message.position >= limit) {
    logger_->LogWarning("Judgment vote for pos " + Str(message.position) + " was out of bounds");
    return;
  }
  auto list = judgmentVotes.Data();
  list[static_cast<size_t>(message.position)] = vote;
  judgmentVotes.ForceSet(list);
}

// Publishes the new trial data first, which also brings OnTrialDataChanged into play for the
// music, and then moves the characters. The remaining time is computed only for the log.
void GameSimulation::HandleTrialState(const TrialStateMessage& message) {
  const TrialData& record = message.record;
  const double remaining = record.phaseEndTime.SecondsSince(platform::CurrentClock().UtcNow());
  logger_->Log("Trial state updated. Defendant " + Str(record.defendantPosition) + " Phase: " +
               ToString(record.trialPhase) + " verdict " + ToString(record.trialVerdict) +
               " Rem: " + std::to_string(remaining));
  trialData.ForceSet(std::make_shared<TrialData>(record));

  ICharacterAnimationSeam* defendant = Animations(record.defendantPosition);
  // Null unless this is a prosecution, so the later phases can test the pointer alone and need not
  // ask again what kind of trial it is.
  ICharacterAnimationSeam* prosecutor = record.IsProsecution() ? Animations(record.prosecutorPosition) : nullptr;
  switch (record.trialPhase) {
    case TrialPhase::STARTING:
      // Only prosecutions and hangman trials get a cinematic and an animation here; an ordinary
      // trial passes through without either.
      if (record.IsProsecution()) {
        if (defendant) defendant->GoOnTrial();
        auto data = std::make_shared<ProsecutionCinematicData>();
        data->prosecutorPostion = record.prosecutorPosition;
        data->targetPosition = record.defendantPosition;
        if (context_.cinematic) context_.cinematic->StartCinematic(std::move(data));
      } else if (record.IsHangman()) {
        if (defendant) defendant->GoOnTrial();
        auto data = std::make_shared<HangmanCinematicData>();
        data->playerPosition = record.defendantPosition;
        if (context_.cinematic) context_.cinematic->StartCinematic(std::move(data));
      }
      break;
    case TrialPhase::EXECUTION_REVEAL:
    case TrialPhase::EXECUTION_LAST_WILL:
      if (prosecutor) prosecutor->Idle();
      break;
    case TrialPhase::RETURNING:
      if (defendant) defendant->SetAnimation(CharacterAnimation::IDLE);
      if (prosecutor) prosecutor->Idle();
      break;
    default:
      break;
  }
}

// The same shared record becomes the latest one and joins the list, which grows until the next
// lobby reset.
void GameSimulation::HandleKillRecord(const KillRecordMessage& message) {
  const KillRecord& record = message.record;
  logger_->Log("Got kill record day: " + Str(record.dayNumber) + ", isDay: " + (record.isDay ? "True" : "False") +
               ", player: " + Str(record.playerId) + " ");
  auto shared = std::make_shared<KillRecord>(record);
  lastKillRecord.Set(shared);
  killRecords.Add(shared);
  // Only the first reason decides about the animation. A record without reasons falls back to a
  // default value, since front on an empty list is undefined.
  const KilledByReason first = record.killedByReasons.empty() ? KilledByReason{} : record.killedByReasons.front();
  // The KILLED animation needs both a daytime reason and the DAY_KILL phase, so a record that
  // arrives in another phase is stored without moving the character.
  if (KilledByReasonExtensions::IsDaytimeKillReason(first) && playPhaseState.Data().playPhase == PlayPhase::DAY_KILL) {
    if (ICharacterAnimationSeam* killed = Animations(record.playerId)) killed->SetAnimation(CharacterAnimation::KILLED);
  }
}

void GameSimulation::HandleGameResults(const GameResultsMessage& message) {
  logger_->Log("Game Results are in!");
  gameResults.Set(std::make_shared<GameResults>(message.record));
}

void GameSimulation::HandlePlayerName(const PlayerNameMessage& message) {
  logger_->Log("HandlePlayerName: " + Str(message.playerId) + " " + message.nameString.Get() +
               " (this message has no effect)");
}

void GameSimulation::HandleHostOptions(const HostOptionsMessage& message) {
  // A repeat of the options the lobby holds changes nothing it shows.
  RecordProperties::SetByValue(hostOptions, std::make_shared<HostOptions>(message.hostOptions),
                                      [](const HostOptions& a, const HostOptions& b) { return a.selections == b.selections; });
}

// The message is rebuilt as a shared object because the list keeps it after the caller's message
// is gone. Listeners run before it is added, so during the event whoDiedAndHowMessages holds only
// the earlier ones.
void GameSimulation::HandleWhoDiedAndHowPhaseMessage(const WhoDiedAndHowPhaseMessage& message) {
  whoDiedAndHowSubphase.Set(message.subphase);
  auto kept = std::make_shared<WhoDiedAndHowPhaseMessage>(message.subphase, message.playerNumber, message.phaseTime,
                                                          message.otherPlayerPosition, message.extraData);
  whoDiedAndHow.Raise(*kept);
  whoDiedAndHowMessages.push_back(std::move(kept));
}

void GameSimulation::HandleTrialExecutioner(const TrialExecutionerMessage& message) {
  trialExecutionerData.Raise(message.record);
}

void GameSimulation::HandleChatStatus(const ChatStatusMessage& message) {
  chatStatusMessage.Set(std::make_shared<ChatStatusMessage>(message));
}

// Publishes the ids that changed as one list, increases first. Increases 3 and 4 with decrease 8
// give 3, 4, 8, so a reader cannot tell from the list which way an id went.
void GameSimulation::HandleScrollEquipMessage(const ScrollEquipMessage& message) {
  std::vector<int32_t> ids = message.IncreaseScrollsEquipped;
  ids.insert(ids.end(), message.DecreaseScrollsEquipped.begin(), message.DecreaseScrollsEquipped.end());
  equippedScrollIDs.ForceSet(ids);
}

void GameSimulation::HandleGeneralNotification(const GeneralNotificationMessage& message) {
  std::string text;
  // Text counts as a key only if the message says so and the string table has it. An unknown key
  // falls through and is displayed literally.
  if (message.IsL10nKey && context_.settings && context_.settings->StringExists(message.textString_.Get())) {
    text = context_.settings->GetLocalizedString(message.textString_.Get());
  } else {
    // The banner is rich text; what the server wrote is shown as it is, never as markup.
    text = RichText::EscapeMarkup(message.textString_.Get());
  }
  // Values above 4 are shown as Normal, so the cast is made only for numbers inside the checked
  // limit.
  const HudMessageType type =
      message.HudMessageType <= 4 ? static_cast<HudMessageType>(message.HudMessageType) : HudMessageType::Normal;
  if (context_.hudMessage) context_.hudMessage->ShowMessage(text, 4.0f, true, false, type);
}

// Applies one change to the deck in place, then notifies. Because the object behind the property
// stays the same, listeners learn of the edit only through the Broadcast at the end.
void GameSimulation::HandleUpdateRoleDeckResult(const UpdateRoleDeckMessage& message) {
  logger_->Log("HandleUpdateRoleDeckResult");
  RoleDeckBuilder& deck = *roleDeckBuilder.Data();
  // The ban flag is tested first, so a banned modifier card goes to the banned list and not among
  // the modifier cards.
  std::vector<Role>& list = message.isBan                                 ? deck.bannedRoles
                            : RoleExtensions::IsModifierCard(message.roleID) ? deck.modifierCards
                                                                              : deck.roles;
  if (message.updateType == UpdateRoleDeckMessage::UpdateDeckType::ADD) {
    list.push_back(message.roleID);
  } else {
    // Removes one copy only, the last one, because a deck may hold the same card several times.
    // From 5, 7, 5 removing 5 leaves 5, 7. The next-and-base step turns the reverse iterator into
    // a forward one at the same element. A card that is not found changes nothing.
    auto last = std::find(list.rbegin(), list.rend(), message.roleID);
    if (last != list.rend()) list.erase(std::next(last).base());
  }
  roleDeckBuilder.Broadcast();
}

// Replaces all three lists at once, so single changes applied earlier are overwritten. The ids
// sent as host options fill the modifier cards.
void GameSimulation::HandleSendFullRoleDeckMessage(const SendFullRoleDeckMessage& message) {
  RoleDeckBuilder& deck = *roleDeckBuilder.Data();
  deck.roles = message.roleIDs;
  deck.bannedRoles = message.bannedRoleIDs;
  deck.modifierCards = message.hostOptionIDs;
  roleDeckBuilder.Broadcast();
}

void GameSimulation::HandleRepickMessage(const RepickMessage& message) {
  repicksRequired.Set(message.repicksRequired);
  repickCount.Set(message.repickCount);
}

// Any state other than ALLOWED counts as not allowed.
void GameSimulation::HandleRepickAllowedMessage(const RepickAllowedMessage& message) {
  repickAllowed.ForceSet(message.repickState == RepickAllowedMessage::RepickState::ALLOWED);
}

// Keeps one player and alignment pair, so each message overwrites the result for the player
// before.
void GameSimulation::HandlePlayerAlignment(const PlayerAlignmentMessage& message) {
  logger_->Log("Player alignment - Player: " + Str(message.playerId) + " is " + ToString(message.alignment));
  targetAlignment.Set({message.playerId, message.alignment});
}

void GameSimulation::HandleInfoRecord(const PreDiscussionInfoRecordMessage& message) {
  preDiscussionInfo.ForceSet(std::make_shared<PreDiscussionInfoRecord>(message.record));
}

// Stores a copy, which replaces the placeholder from NoAfk the first time and the previous message
// after that.
void GameSimulation::HandleAfkMessage(const AfkMessage& message) {
  incomingAfkMessage.ForceSet(std::make_shared<AfkMessage>(message));
}

// The list replaces the previous one instead of adding to it; ResetForLobby empties it for the
// next game.
void GameSimulation::HandleScrollsConsumedMessage(const ScrollsConsumedMessage& message) {
  consumedScrollIDs.ForceSet(message.scrollIDs);
}
