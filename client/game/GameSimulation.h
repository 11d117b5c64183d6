#pragma once
// The client's observable model of the current game. It holds the store of the latest
// observations (GameObservations) and, beside it, the values that do not come as
// observations: state properties filled by the handlers of the server's messages, by the
// store and by the model's own phase handling. Screens, the town and the cinematics subscribe
// to these and keep no game state of their own.
//
// Records held by a property are shared pointers, so a newly received record always counts
// as a change; lists and dictionaries are changed in place and then re-raised (Broadcast).
//
// It lives from SimulationService::Start to SimulationService::Shutdown. Main thread only.
//
// Entry points of the message routing:
//   HandleMessage(message, delivery)   every game message the model handles, OBSERVATION
//                                      included; false for a type that is not the model's
//                                      (LOGIN, CHAT, CLEAR_CHAT, REMOVE_FROM_CELL, ...)
//   observations->HandleObservation    an OBSERVATION message alone
//   HandleChatLog                      a chat-log entry (also one made on the client)

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/game/AbilityIconOverride.h"
#include "client/game/GameLoginInfo.h"
#include "client/game/GameObservations.h"
#include "client/game/GameRecentPlayers.h"
#include "client/game/GameRichText.h"
#include "client/game/GameSimulationSeams.h"
#include "client/game/ModelProperty.h"
#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "protocol/game/INetworkService.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/game/Messages.h"
#include "protocol/home/HomeMessageEnums.h"
#include "rules/chatlog/ClientFeedbackMessage.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/TrialRecords.h"

class CastService;
class ICharacterAnimationSeam;
class CinematicService;
class GameInterfaceService;
class HudMessageService;
class InteractablesService;
class ProfanityFilterService;

// The services the model talks to. Any of them may be missing (tests, a scene without a
// town): the steps that need it are skipped.
struct GameSimulationContext {
  ILogger* logger = nullptr;  // the game logger; none: lines are dropped
  CastService* cast = nullptr;
  InteractablesService* interactables = nullptr;
  CinematicService* cinematic = nullptr;
  HudMessageService* hudMessage = nullptr;
  ProfanityFilterService* profanityFilter = nullptr;
  GameInterfaceService* interface = nullptr;
  IGameAudioSeam* audio = nullptr;
  IGameSettingsSeam* settings = nullptr;
  IGameStreamerLinkSeam* streamerLink = nullptr;
  // Where the player's actions go; none: they are dropped.
  INetworkService* network = nullptr;
};

// The local player's current zone of the town, which the town's movement code keeps.
struct SimulationZoning {
  static constexpr int32_t OutsideZone = -1;
  int32_t zoneId = -1;
  // Raised with the new zone when the local player's zone changes.
  platform::Event<int32_t> OnZoneChanged;
  // How a warp takes the main character along (the town sets it; outside name picking).
  std::function<void(int32_t)> warpMainCharacter;
  // Logs every call, also one that keeps the zone, so the log shows each placement.
  void SetZone(int32_t zone);
  // The zone, and the main character's own layer with it.
  void WarpToZone(int32_t zone) {
    SetZone(zone);
    if (warpMainCharacter) warpMainCharacter(zone);
  }
  void WarpToOutside() { WarpToZone(OutsideZone); }
};

struct PlayPhaseState {
  PlayPhase playPhase = PlayPhase::NONE;
  platform::DateTime endTime{};  // UTC
  bool operator==(const PlayPhaseState&) const = default;
};

using KnownRolesAndFactions = std::map<int32_t, std::pair<Role, FactionType>>;

// The window a line made on this client shows in.
enum class LocalLineWindow : uint8_t { Chat, ChatLog, ChatAndLog };

// The rich-text builders of players and roles (GameRichText) are the model's too: screens
// ask it for a name or a role link as they ask it for the game's state.
class GameSimulation : public GameRichText {
 public:
  explicit GameSimulation(GameSimulationContext context = {});
  ~GameSimulation();
  GameSimulation(const GameSimulation&) = delete;
  GameSimulation& operator=(const GameSimulation&) = delete;

  std::vector<std::string> reportedPlayers;
  platform::Event<> OnPlayersShuffled;
  std::unique_ptr<GameObservations> observations;
  int32_t positionAtLogin = -1;
  // The local player's seat as the server last said; may be outside 0 to 14 when the
  // server sends none (callers check before indexing).
  int32_t myPosition = -1;
  ModelProperty<int32_t> maxPlayers{15};
  ModelProperty<::GameLoginInfo> loginInfo{};
  ModelProperty<std::shared_ptr<PlayerIdentityData>> myIdentity{std::make_shared<PlayerIdentityData>()};
  ModelProperty<int32_t> validPlayerCount{0};
  ModelProperty<TrialVote::TrialVoteEnum> trialVote{static_cast<TrialVote::TrialVoteEnum>(0)};
  ModelProperty<KnownRolesAndFactions> knownRolesAndFactions;
  ModelProperty<std::shared_ptr<PlayerDoom>> playerDoom;
  ModelProperty<std::pair<int32_t, RoleAlignment>> targetAlignment{{0, RoleAlignment{}}};
  ModelListProperty<std::shared_ptr<ChatLogMessage>> chatMessages;
  ModelListProperty<std::shared_ptr<ChatLogMessage>> chatLogMessages;
  ModelProperty<std::shared_ptr<ChatLogMessage>> incomingChatMessage{std::make_shared<ChatLogMessage>()};
  ModelProperty<std::shared_ptr<ChatLogMessage>> incomingChatLogMessage{std::make_shared<ChatLogMessage>()};
  ModelProperty<std::shared_ptr<ChatStatusMessage>> chatStatusMessage{std::make_shared<ChatStatusMessage>()};
  // Local feedback lines the chat input and the note screens post.
  ModelProperty<std::shared_ptr<ClientFeedbackMessage>> clientFeedbackMessage{std::make_shared<ClientFeedbackMessage>()};
  ModelProperty<std::shared_ptr<ChatLogMessage>> feedbackMessage{std::make_shared<ChatLogMessage>()};
  ModelProperty<std::shared_ptr<HostOptions>> hostOptions{std::make_shared<HostOptions>()};
  ModelProperty<WhoDiedAndHowSubphase> whoDiedAndHowSubphase{WhoDiedAndHowSubphase::None};
  platform::Event<const WhoDiedAndHowPhaseMessage&> whoDiedAndHow;
  platform::Event<const std::string&, const std::string&> onReportPlayer;
  platform::Event<> onSomeoneVoted;
  platform::Event<> onClearChat;
  ModelProperty<std::shared_ptr<RoleDeckBuilder>> roleDeckBuilder{std::make_shared<RoleDeckBuilder>()};
  ModelProperty<PlayPhaseState> playPhaseState;
  ModelProperty<Capability> capability{Capability::NONE};
  ModelProperty<std::shared_ptr<KillRecord>> lastKillRecord;
  ModelProperty<std::shared_ptr<PreDiscussionInfoRecord>> preDiscussionInfo;
  ModelListProperty<std::shared_ptr<KillRecord>> killRecords;
  ModelProperty<std::vector<JudgmentVote>> judgmentVotes;
  ModelListProperty<JudgmentVote> anonymousJudgmentVotes;
  ModelProperty<std::shared_ptr<TrialData>> trialData{std::make_shared<TrialData>(TrialData::Invalid())};
  ModelProperty<std::pair<int32_t, int32_t>> zeraMeetingIds{{0, 0}};
  ModelProperty<std::shared_ptr<GameResults>> gameResults{std::make_shared<GameResults>()};
  ModelProperty<std::set<MapTriggerType>> mapTriggers;
  ModelProperty<int32_t> repickCount{0};
  ModelProperty<int32_t> repicksRequired{10};
  ModelProperty<bool> repickAllowed{true};
  ModelProperty<int32_t> userLevel{-1};
  // The debug information panel, switched by the developer console's "/debugHud".
  ModelProperty<bool> showDebugHud{false};
  ModelProperty<std::shared_ptr<ZeraMeetingInfo>> zeraMeeting;
  // The account's awards of this game, one per currency update, in arrival order; the wrap-ups
  // show and then empty it.
  struct CurrencyEarned {
    int32_t amount = 0;
    Server::Shared::State::CurrencySource source{};
    Server::Shared::State::CurrencyType type{};
    bool operator==(const CurrencyEarned&) const = default;
  };
  std::vector<CurrencyEarned> currencyEarnedThisGame;
  ModelProperty<int32_t> playerSelectedForAltering{-1};
  ModelProperty<bool> deselectSpecialAbility{false};
  ModelProperty<bool> forceSelectSpecialAbility{false};
  ModelProperty<bool> deselectNightTarget{false};
  // Set by the player list while a target button shows another form of the ability.
  ModelProperty<OverrideAbilityType> abilityIconAndVerbOverride{OverrideAbilityType::NONE};
  ModelProperty<int32_t> whisperingTo{-1};
  ModelProperty<int32_t> elderTellingTo{-1};
  ModelProperty<std::shared_ptr<AfkMessage>> incomingAfkMessage;
  std::string lastWillText;
  std::string deathNoteText;
  ModelProperty<bool> isMyInGameNameSet{false};
  platform::Event<int32_t, const std::string&> executedPlayerLastWill;
  platform::Event<const TrialExecutionerData&> trialExecutionerData;
  std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>> whoDiedAndHowMessages;
  std::map<int32_t, std::string> playerLastWills;
  ModelProperty<std::vector<int32_t>> consumedScrollIDs;
  ModelProperty<std::vector<int32_t>> equippedScrollIDs;
  GamePhase m_currentGamePhase = GamePhase::NONE;
  GameRecentPlayers recentPlayers;
  SimulationZoning zoning;

  // Where the game scene has started: takes the seat the login named.
  void StartSimulation(const std::optional<::GameLoginInfo>& login);
  void Shutdown();
  bool IsShutdown() const { return isShutdown_; }

  void HandleOnGameInfoChanged(const GameInfo& data);
  void ResetForLobby(bool clearChat);
  void OnTrialDataChanged(const TrialData& data);
  bool HasStartCapability() const { return HasCapability(capability.Data(), Capability::START); }
  bool IsLobbyPhase() const;

  // Routes one game message by its type to its handler below. False, and nothing changed,
  // for a type the model does not handle; a message whose class does not fit its type is
  // logged and dropped (true).
  bool HandleMessage(GameMessage& message,
                     platform::net::DeliveryMethod delivery = platform::net::DeliveryMethod::ReliableOrdered);
  static bool HandlesType(MessageType type);

  void HandlePlayCinematic(const PlayCinematicMessage& message);
  void HandleDoom(const DoomMessage& message);
  void HandleLastWillMessage(const LastWillMessage& message);
  void HandleChatLog(std::shared_ptr<ChatLogMessage> message);
  void HandleCapabilities(const CapabilitiesMessage& message);
  void HandleZeraMeeting(const ZeraMeetingMessage& message);
  void HandleProposalMessage(const ProposalMessage& message);
  void HandleVoteJudgment(const JudgmentVoteMessage& message);
  void HandleTrialState(const TrialStateMessage& message);
  void HandleKillRecord(const KillRecordMessage& message);
  void HandleGameResults(const GameResultsMessage& message);
  void HandlePlayerName(const PlayerNameMessage& message);
  void HandleHostOptions(const HostOptionsMessage& message);
  void HandleWhoDiedAndHowPhaseMessage(const WhoDiedAndHowPhaseMessage& message);
  void HandleTrialExecutioner(const TrialExecutionerMessage& message);
  void HandleChatStatus(const ChatStatusMessage& message);
  void HandleScrollEquipMessage(const ScrollEquipMessage& message);
  void HandleGeneralNotification(const GeneralNotificationMessage& message);
  void HandleUpdateRoleDeckResult(const UpdateRoleDeckMessage& message);
  void HandleSendFullRoleDeckMessage(const SendFullRoleDeckMessage& message);
  void HandleRepickMessage(const RepickMessage& message);
  void HandleRepickAllowedMessage(const RepickAllowedMessage& message);
  void HandlePlayerAlignment(const PlayerAlignmentMessage& message);
  void HandleInfoRecord(const PreDiscussionInfoRecordMessage& message);
  void HandleWhisper(WhisperMessage& message);
  void HandleAfkMessage(const AfkMessage& message);
  void HandleScrollsConsumedMessage(const ScrollsConsumedMessage& message);

  // ---- Player actions: one game message each, to the game server (GameSimulationActions.cpp)
  void SendPartyRequestGame(GameType gameType, int32_t gameID, const std::string& gameCode);
  void SendReportPlayer(const std::string& username, ReportReason reason, const std::string& details);
  void SendMove(float x, float y, float z, bool moving);
  void PlaceBet(std::shared_ptr<DeathBetInfo> betInfo);
  void SendDeathRollInfo(std::shared_ptr<DeathRollInfo> betInfo);
  // A ghost's answer to a challenge: the record (the store's own, which the bet rows show) takes
  // the answer, and a guess bet the seat guessed, and goes to the server as PlaceBet or
  // SendDeathRollInfo send it.
  void AnswerBet(const std::shared_ptr<DeathBetInfo>& bet, BetStatus answer, std::optional<int32_t> guess = std::nullopt);
  void AnswerDeathRoll(const std::shared_ptr<DeathRollInfo>& roll, BetStatus answer);
  // A roll in a dice duel: the record takes its rolling state and goes to the server.
  void RollDeathRoll(const std::shared_ptr<DeathRollInfo>& roll, DeathRollInfo::ActiveState rolling);
  void SendJudgmentVote(JudgmentVote::JudgmentVoteEnum vote);
  void SendHostAction(const std::string& accountName, HostActionType action);
  void SendWhisper(int32_t position, const std::string& text);
  void SendElderTell(int32_t position, const std::string& text);
  void SendChat(const std::string& text);
  void SendRepickMessage();
  // The name picked for this game (PLAYER_NAME with the local seat).
  void SendPlayerName(const std::string& name);
  // The developer console's requests; the game server decides whether the account may.
  void SendDevCommand(const std::string& command);
  void SendRoleRequest(Role role);
  void SendReset();
  void HostStart();
  void SetLastWill(const std::string& text);
  void SetDeathNote(const std::string& text);
  void SetHostOption(HostOptions::Type type, uint8_t value);
  void SetAllHostOptions(const HostOptions& options);
  int32_t GetHostOptionSelection(HostOptions::Type type) const;
  void SetLobbyInfo(int32_t icon, const std::string& description);
  void SetLobbyInfo(bool isPublic, int32_t icon, const std::string& description);
  void AddRoleToRoleDeck(Role role);
  void RemoveRoleFromRoleDeck(Role role);
  void ClearRoleDeck();
  void AddBannedRoleToRoleDeck(Role role);
  void RemoveBannedRoleFromRoleDeck(Role role);
  void SendFullRoleDeck(const std::vector<Role>& roles, const std::vector<Role>& bans, const std::vector<Role>& modifierCards);

  // ---- Changes the screens make to the model (GameSimulationLocal.cpp)
  // A line made on this client (a notice, a host message), shown at once in the window; it is
  // not kept in the stored lists. Both windows get the same line object.
  void PostLocalLine(std::shared_ptr<ChatLogEntryBase> entry, LocalLineWindow window);
  // A warning for the player: the feedback banner and the same text as a line in the chat.
  void PostFeedbackWarning(const std::string& text);
  // Another screen starts a whisper or an elder tell: the chat box follows and enters the mode.
  void WhisperTo(int32_t position);
  void ElderTellTo(int32_t position);
  // The chat box records the target of the mode it has just entered. A plain set: the box
  // follows these properties, and announcing an unchanged target would enter the mode again.
  void SetWhisperingTo(int32_t position);
  void SetElderTellingTo(int32_t position);
  // Switches one map trigger (the developer console); raises only when the set changed.
  void SetMapTrigger(MapTriggerType trigger, bool on);
  void SetMyInGameNameSet(bool isSet);
  void OverrideAbilityIcon(OverrideAbilityType look);
  // Keeps the look a row worked out, without announcing it (the row that stores it shows it).
  void StoreAbilityIconOverride(OverrideAbilityType look);
  void DeselectSpecialAbility();
  // The one-shot signals between the ability popups and the panels: raised (announced when
  // not already up), then taken back quietly by the panel that acted on it.
  enum class AbilitySignal { DeselectSpecialAbility, ForceSelectSpecialAbility, DeselectNightTarget };
  void RaiseAbilitySignal(AbilitySignal signal);
  void TakeAbilitySignal(AbilitySignal signal);
  void SelectPlayerForAltering(int32_t position);
  // The town's own placement of an avatar until the server's next word on it (the local
  // player's new look standing where the old one stood, a living player at home at night, a
  // walk through a door). Nothing is announced; an avatar the store does not hold is ignored.
  void PlaceAvatarLocally(int32_t guid, bool isGhost, std::optional<Location> location, std::optional<int32_t> zoneId);
  // Before the game only its rules' messages stay stored; the lobby's talk goes (quietly: the
  // windows that show the lines clear themselves).
  void KeepOnlyGameMessagesStored();
  // The ghost play screen was opened: the bet that splattered its button is seen.
  void DismissSplattableBet();
  // This game's report of a player was sent: the popups offer no second one.
  void RememberReportedPlayer(const std::string& accountName);
  // The player asks to report someone (the report dialog opens on the event).
  void AskToReportPlayer(const std::string& accountName, const std::string& gameName);
  // The wrap-up's account of this game's awards: one more as it arrives, and emptied once shown.
  void AddCurrencyEarned(const CurrencyEarned& earned);
  void ClearCurrencyEarned();
  // Drops the awards after the first `count` (a developer's preview takes back its made-up ones).
  void KeepCurrencyEarned(size_t count);
  // The developer menu's preview of the executioner leaving, as if the server had sent it.
  void PreviewTrialExecutioner(const TrialExecutionerData& data);
  // The developer console's "/debugHud": the debug information panel on or off.
  void ToggleDebugHud();
  // The developers' role-reveal emulation shows these scrolls as consumed.
  void ShowConsumedScrolls(const std::vector<int32_t>& scrollIds);

  ILogger& logger() { return *logger_; }
  const GameSimulationContext& context() const { return context_; }

 private:
  // Runs the word filter; false when the text holds a blocked word (drop the line).
  bool FilterChatText(std::string& text);
  void PlayMusic(std::string_view path, bool loop);
  void PlaySound(std::string_view path);
  ICharacterAnimationSeam* Animations(int32_t position) const;
  void SendReliable(GameMessage& message);

  GameSimulationContext context_;
  std::unique_ptr<ILogger> quietLogger_;
  ILogger* logger_;
  platform::Subscription gameInfoSubscription_;
  platform::Subscription trialDataSubscription_;
  bool isShutdown_ = false;
};
