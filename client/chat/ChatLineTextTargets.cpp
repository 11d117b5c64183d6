/*
 * Turns target selection entries of the chat log into localized lines, both for the player's own
 * votes and abilities and for a faction teammate's ability choices. Each path builds a string
 * table key by adding suffixes to a base, looks the text up, then replaces the percent-sign tags
 * with mention codes or further localized words. Both paths share the lookup and tag helpers of
 * TargetSelectionChatLogShared and report through isValidMessage whether a text was found. Nothing
 * is stored between calls, but the player's own ability keys also depend on the running game at
 * the moment of the call.
 */
#include "client/chat/ChatLineTextTargets.h"

#include "client/chat/ChatGame.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/TextKeys.h"
#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/roles/RoleExtensions.h"

namespace TargetSelectionDetail {
namespace {

// A name tag for this seat is replaced with nothing. Only the ChatLog window also has vote wording
// of its own for it.
constexpr int32_t kAnonymousSeat = 255;
constexpr int32_t kGhostVoterSeat = 30;

HomeLocalizationService& Localization() { return ChatGame().Localization(); }

// The enum's number goes into string table keys and role mention codes alike, so renumbering Role
// changes which texts are found.
std::string RoleNumber(Role role) { return std::to_string(static_cast<int32_t>(role)); }

// The local player's role card and the list's ability override, or their defaults while no
// game runs.
struct LocalState {
  // With these defaults AbilityKey adds no power-up or form suffix. The count of 0 matters only
  // together with NECRONOMICON, so it has no effect beside NONE.
  POWER_UP_TYPE powerUp = POWER_UP_TYPE::NONE;
  int32_t normalAbilityRemaining = 0;
  OverrideAbilityType abilityOverride = OverrideAbilityType::NONE;
};

// The simulation, its observations and the role card's data can each be missing, so each is tested
// before use. The ability override is read even when there is no role card.
LocalState ReadLocalState() {
  LocalState state;
  if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim()) {
    state.abilityOverride = sim->abilityIconAndVerbOverride.Get();
    if (sim->observations && sim->observations->roleCardObservation.Data) {
      state.powerUp = sim->observations->roleCardObservation.Data->powerUp;
      state.normalAbilityRemaining = sim->observations->roleCardObservation.Data->normalAbilityRemaining;
    }
  }
  return state;
}

// The order of tests decides the key: anonymous seat, then ghost seat, then whether the voter is
// the local player. A cancel wins over a change, and for anonymous and ghost votes a change of
// target makes no difference to the key.
std::string VoteKey(Window window, int32_t player1, bool isChangingTarget, bool isCancel) {
  // In the Pooled window seat 255 passes on to the ordinary vote keys, and GetProcessedName then
  // leaves the voter's name empty.
  if (window == Window::ChatLog && player1 == kAnonymousSeat) {
    return isCancel ? "GUI_GAME_DISCUSSION_VOTE_ANONYMOUS_CANCELLED" : "GUI_GAME_DISCUSSION_VOTE_ANONYMOUS";
  }
  if (player1 == kGhostVoterSeat) {
    return isCancel ? "GUI_GAME_DISCUSSION_VOTE_GHOST_CANCELLED" : "GUI_GAME_DISCUSSION_VOTE_GHOST";
  }
  const bool me = player1 == ChatGame().Game().GetMyPosition();
  if (isCancel) return me ? "GUI_GAME_DISCUSSION_VOTE_CANCELLED_ME" : "GUI_GAME_DISCUSSION_VOTE_CANCELLED";
  if (isChangingTarget) return me ? "GUI_GAME_DISCUSSION_VOTE_CHANGE_ME" : "GUI_GAME_DISCUSSION_VOTE_CHANGE";
  return me ? "GUI_GAME_DISCUSSION_VOTE_ME" : "GUI_GAME_DISCUSSION_VOTE";
}

// The order of suffixes is part of the key and must match the string table: power-up, cancelled or
// changed, form of the ability, _TARGET2, _SELF, _SPECIAL. For example, a werewolf who changes
// target outside a full moon, with the own seat as player2, gets the base key, kChangedPick, _ALT1
// and _SELF.
std::string AbilityKey(Window window, Role myRole, MenuChoiceType menuChoiceType, int32_t player2,
                       bool isChangingTarget, bool isCancel) {
  // Power-up, ability form and full moon are those of the moment of the call, while the role and
  // the flags come from the caller. Decoding the same entry again later can therefore give another
  // key.
  const LocalState local = ReadLocalState();
  const GameView game = ChatGame().Game();
  std::string key = TextKeys::Named(TextKeys::kRoleTargeting, RoleNumber(myRole));
  // At most one power-up suffix is added. NECRONOMICON counts only for a Coven-aligned role;
  // another role holding it keeps the plain key.
  if (RoleExtensions::IsCovenAligned(myRole) && local.powerUp == POWER_UP_TYPE::NECRONOMICON) {
    key += "_NOMICON";
    // Medusa with the book and no normal ability left ends up with _NOMICON_2; with 1 or more left
    // the key stays at _NOMICON.
    if (myRole == Role::MEDUSA && local.normalAbilityRemaining <= 0) key += "_2";
  } else if (local.powerUp == POWER_UP_TYPE::HORSEMAN) {
    key += "_HORSEMAN";
  } else if (local.powerUp == POWER_UP_TYPE::BERSERKER_ONE_KILL) {
    key += "_BERSERKER_ONE_KILL";
  } else if (local.powerUp == POWER_UP_TYPE::BERSERKER_TWO_KILLS) {
    key += "_BERSERKER_TWO_KILLS";
  }
  // When both flags are set, only the cancelled suffix is added.
  if (isCancel) {
    key += TextKeys::kCancelledPick;
  } else if (isChangingTarget) {
    key += TextKeys::kChangedPick;
  }
  if (window == Window::ChatLog) platform::PlatformLog(platform::LogLevel::Info, "myRole: " + ToString(myRole));
  const OverrideAbilityType form = local.abilityOverride;
  switch (myRole) {
    case Role::INVESTIGATOR:
      // Only the Pooled window uses the alternative wording here; the ChatLog window keeps the key
      // without it.
      if (window == Window::Pooled && form == OverrideAbilityType::INVESTIGATOR) key += "_ALT1";
      break;
    case Role::POISONER:
      if (form == OverrideAbilityType::POISONER_POISON) key += "_ALT1";
      break;
    case Role::POTIONMASTER:
      if (form == OverrideAbilityType::POTIONMASTER_ATTACK) key += "_ALT2";
      if (form == OverrideAbilityType::POTIONMASTER_REVEAL) key += "_ALT1";
      break;
    case Role::SHROUD:
      if (form == OverrideAbilityType::SHROUD) key += "_ALT1";
      break;
    case Role::WEREWOLF:
      if (window == Window::Pooled) platform::PlatformLog(platform::LogLevel::Info, "myRole == Role.WEREWOLF");
      // The key without a suffix is the full moon wording, so every other night needs _ALT1.
      if (!game.IsFullMoonNight()) key += "_ALT1";
      break;
    default:
      break;
  }
  if (menuChoiceType == MenuChoiceType::NightAbility2) key += "_TARGET2";
  // The comparison is with player2, the seat that later fills %target2%; player1 has no influence
  // on this suffix.
  if (player2 == game.GetMyPosition()) key += "_SELF";
  if (menuChoiceType == MenuChoiceType::SpecialAbility) key += "_SPECIAL";
  return key;
}

// Sets isValidMessage on every path. A kind of choice without a key gives an empty text, but a key
// missing from the table gives a red warning text, so callers must go by the flag and not by
// whether the text is empty.
std::string OwnChoiceMessage(Window window, Role myRole, MenuChoiceType menuChoiceType, int32_t player1,
                             int32_t player2, bool isChangingTarget, bool isCancel, bool& isValidMessage) {
  if (window == Window::ChatLog) {
    platform::PlatformLog(platform::LogLevel::Info, "menuChoiceType: " + ToString(menuChoiceType));
  }
  std::string key;
  switch (menuChoiceType) {
    case MenuChoiceType::Vote:
      key = VoteKey(window, player1, isChangingTarget, isCancel);
      break;
    case MenuChoiceType::NightAbility:
    case MenuChoiceType::NightAbility2:
    case MenuChoiceType::SpecialAbility:
      key = AbilityKey(window, myRole, menuChoiceType, player2, isChangingTarget, isCancel);
      break;
    default:
      isValidMessage = false;
      return {};
  }
  std::string text;
  isValidMessage = TargetSelectionChatLogShared::PrepareLocalizedMessage(key, text);
  return text;
}

// The meaning of player1 depends on the kind: for a vote it is the voter and player2 the one voted
// for, while for an ability they are the first and second target. Replacing %name% cannot damage
// %name2%, because the closing percent sign is part of the tag.
std::string FillOwnChoice(std::string text, MenuChoiceType menuChoiceType, int32_t player1, int32_t player2,
                          Role targetRole) {
  using Shared = TargetSelectionChatLogShared;
  // A vote returns early, so role, monster and action tags are not looked for in its text.
  if (menuChoiceType == MenuChoiceType::Vote) {
    // A ghost's vote names no voter.
    if (player1 != kGhostVoterSeat) text = Shared::ProcessNameOut(std::move(text), "%name%", player1);
    return Shared::ProcessNameOut(std::move(text), "%name2%", player2);
  }
  text = Shared::ProcessNameOut(std::move(text), "%target%", player1);
  text = Shared::ProcessNameOut(std::move(text), "%target2%", player2);
  text = Shared::ProcessRole(targetRole, std::move(text));
  text = Shared::ProcessMonster(targetRole, std::move(text));
  return Shared::ProcessActionType(targetRole, std::move(text));
}

// Gives null when the message has no entry or one of another kind. The pointer still belongs to
// the message and must not outlive its entry.
const ChatLogTargetSelectionFeedbackEntry* TargetEntry(const ChatLogMessage& message) {
  if (!message.entry || message.entry->type() != ChatType::TARGET_SELECTION) return nullptr;
  return dynamic_cast<const ChatLogTargetSelectionFeedbackEntry*>(message.entry.get());
}

std::string HandleOwnChoice(Window window, const ChatLogMessage& message, bool& isValidMessage) {
  const ChatLogTargetSelectionFeedbackEntry* entry = TargetEntry(message);
  if (!entry) {
    platform::PlatformLog(platform::LogLevel::Warning, "Target selection line given an entry of another kind");
    isValidMessage = false;
    return {};
  }
  platform::PlatformLog(
      platform::LogLevel::Info,
      "Received ChatLogTargetSelectionFeedbackEntry - playerNumber1: " + std::to_string(entry->playerNumber1) +
          " | playerNumber2: " + std::to_string(entry->playerNumber2) + " | menuChoiceType: " +
          ToString(entry->menuChoiceType) + " | isCancel: " + (entry->bIsCancel ? "True" : "False") +
          " | isChangingTarget: " + (entry->bIsChangingTarget ? "True" : "False") +
          " | roleId: " + ToString(entry->targetRoleId));
  // The tags are filled in even when the lookup failed; the caller learns of the failure only
  // through isValidMessage, which this call sets.
  std::string text = OwnChoiceMessage(window, entry->currentRole, entry->menuChoiceType, entry->playerNumber1,
                                      entry->playerNumber2, entry->bIsChangingTarget, entry->bIsCancel,
                                      isValidMessage);
  return FillOwnChoice(std::move(text), entry->menuChoiceType, entry->playerNumber1, entry->playerNumber2,
                       entry->targetRoleId);
}

}  // namespace
}  // namespace TargetSelectionDetail

using namespace TargetSelectionDetail;

// A negative seat means there is no such player and leaves the tag standing in the text, whereas
// seat 255 removes the tag by putting an empty name in its place.
std::string TargetSelectionChatLogShared::ProcessNameOut(std::string msg, std::string_view tag, int32_t player) {
  if (player < 0) return msg;
  std::string name;
  GetProcessedName(player, name);
  return ReplaceAll(msg, tag, name);
}

// Both special values give an empty name. ProcessNameOut turns negative seats away beforehand, so
// the test for -1 matters only to callers that come here directly.
void TargetSelectionChatLogShared::GetProcessedName(int32_t playerId, std::string& processedNameOut) {
  if (playerId == kAnonymousSeat || playerId == -1) {
    processedNameOut.clear();
    return;
  }
  // Seats count from 0 but mention codes from 1, so seat 4 becomes [[@5]].
  processedNameOut = "[[@" + std::to_string(playerId + 1) + "]]";
}

std::string TargetSelectionChatLogShared::ProcessRole(Role targetRole, std::string msg) {
  // Without a target role the %role% tag stays in the text.
  if (targetRole == Role::NONE) return msg;
  std::string code;
  GetProcessedRole(targetRole, code);
  return ReplaceAll(msg, "%role%", code);
}

void TargetSelectionChatLogShared::GetProcessedRole(Role targetRole, std::string& processedRoleOut) {
  // Unlike seats, the role number goes in unshifted: a role numbered 12 becomes [[#12]].
  processedRoleOut = "[[#" + RoleNumber(targetRole) + "]]";
}

std::string TargetSelectionChatLogShared::ProcessMonster(Role /*targetRole*/, std::string msg) {
  // The test comes first so that the string table is asked only when the text has the tag. The
  // role has no effect on the word chosen.
  if (msg.find("%monstertype%") == std::string::npos) return msg;
  return ReplaceAll(msg, "%monstertype%", Localization().GetLocalizedString("GUI_ZOMBIE"));
}

// A verb for the particular role is preferred, and the general one serves when the table has none.
// Role number 7 tries GUI_ZOMBIE_ACTION_VERB7 first, then GUI_ZOMBIE_ACTION_VERB.
std::string TargetSelectionChatLogShared::ProcessActionType(Role targetRoleId, std::string msg) {
  if (msg.find("%actiontype%") == std::string::npos) return msg;
  const std::string roleKey = "GUI_ZOMBIE_ACTION_VERB" + RoleNumber(targetRoleId);
  const std::string key = Localization().StringExists(roleKey) ? roleKey : "GUI_ZOMBIE_ACTION_VERB";
  return ReplaceAll(msg, "%actiontype%", Localization().GetLocalizedString(key));
}

// Fills localizedMessage in both cases: with the table's text and true, or with a red warning
// naming the key and false. The key is tested before the lookup so that a missing one is logged
// and told apart from a real text.
bool TargetSelectionChatLogShared::PrepareLocalizedMessage(const std::string& lookupKey, std::string& localizedMessage) {
  if (Localization().StringExists(lookupKey)) {
    localizedMessage = Localization().GetLocalizedString(lookupKey);
    return true;
  }
  const std::string warning =
      "Unable to find string table entry for chat log target selection ability - lookupKey: " + lookupKey;
  platform::PlatformLog(platform::LogLevel::Warning, warning);
  localizedMessage = "<color=red>" + warning + "</color>";
  return false;
}

namespace TargetSelectionDetail {

template <Window kWindow>
std::string OwnChoiceLines<kWindow>::HandleMessage(const ChatLogMessage& chatLogMessage, bool& isValidMessage) {
  return HandleOwnChoice(kWindow, chatLogMessage, isValidMessage);
}

// Takes the same two steps as HandleMessage, for callers that hold the values separately instead
// of in a log entry.
template <Window kWindow>
std::string OwnChoiceLines<kWindow>::ProcessMessage(Role myRole, MenuChoiceType menuChoiceType, int32_t player1,
                                                    int32_t player2, bool isChangingTarget, bool isCancel,
                                                    Role targetRole, bool& isValidMessage) {
  std::string text =
      GetTargetSelectionMessage(myRole, menuChoiceType, player1, player2, isChangingTarget, isCancel, isValidMessage);
  return FillOwnChoice(std::move(text), menuChoiceType, player1, player2, targetRole);
}

template <Window kWindow>
std::string OwnChoiceLines<kWindow>::GetTargetSelectionMessage(Role myRole, MenuChoiceType menuChoiceType,
                                                               int32_t player1, int32_t player2,
                                                               bool isChangingTarget, bool isCancel,
                                                               bool& isValidMessage) {
  return OwnChoiceMessage(kWindow, myRole, menuChoiceType, player1, player2, isChangingTarget, isCancel,
                          isValidMessage);
}

// The template's member bodies are in a source file, so other files can link only against the
// windows instantiated here. A further Window value used with OwnChoiceLines needs its own line.
template class OwnChoiceLines<Window::Pooled>;
template class OwnChoiceLines<Window::ChatLog>;

}  // namespace TargetSelectionDetail

std::string HudFactionTargetSelectionChatLogShared::HandleMessage(const ChatLogMessage& chatLogMessage,
                                                                  bool& isValidMessage) {
  // The kind is tested before the cast, and a message without an entry also ends up as null, so
  // one check below covers all these cases.
  const auto* entry =
      chatLogMessage.entry && chatLogMessage.entry->type() == ChatType::FACTION_TARGET_SELECTION
          ? dynamic_cast<const ChatLogFactionTargetSelectionFeedbackEntry*>(chatLogMessage.entry.get())
          : nullptr;
  if (!entry) {
    platform::PlatformLog(platform::LogLevel::Warning, "Faction target line given an entry of another kind");
    isValidMessage = false;
    return {};
  }
  auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  platform::PlatformLog(
      platform::LogLevel::Info,
      "Received ChatLogFactionTargetSelectionFeedbackEntry - teammatePosition: " +
          std::to_string(entry->teammatePosition) + " | teammateRole: " + ToString(entry->teammateRole) +
          " | menuChoiceType: " + ToString(entry->menuChoiceType) +
          " | teammateTargetingPosition1: " + std::to_string(entry->teammateTargetingPosition1) +
          " | teammateTargetingPosition2: " + std::to_string(entry->teammateTargetingPosition2) +
          " | isCancel: " + flag(entry->bIsCancel) + " | isChangingTarget: " + flag(entry->bIsChangingTarget) +
          " | specialData: " + std::to_string(entry->specialData) + " | bHasNecronomicon: " +
          flag(entry->bHasNecronomicon));
  return ProcessMessage(entry->menuChoiceType, entry->teammatePosition, entry->teammateRole,
                        entry->teammateTargetingPosition1, entry->teammateTargetingPosition2,
                        entry->teammatesTargetRole, entry->bIsChangingTarget, entry->bIsCancel, entry->specialData,
                        entry->bHasNecronomicon, isValidMessage);
}

// Here the acting teammate has a parameter of its own and fills %name%, and both targeting
// positions are targets. A target position below 0 leaves its tag in place.
std::string HudFactionTargetSelectionChatLogShared::ProcessMessage(
    MenuChoiceType menuChoiceType, int32_t teammatePosition, Role teammateRole, int32_t teammateTargetingPosition1,
    int32_t teammateTargetingPosition2, Role teammatesTargetRole, bool isChangingTarget, bool isCancel,
    int32_t specialData, bool hasNecronomicon, bool& isValidMessage) {
  using Shared = TargetSelectionChatLogShared;
  std::string text = GetTargetSelectionMessage(menuChoiceType, teammateRole, isChangingTarget, isCancel, specialData,
                                               hasNecronomicon, isValidMessage);
  text = Shared::ProcessNameOut(std::move(text), "%name%", teammatePosition);
  text = Shared::ProcessNameOut(std::move(text), "%target%", teammateTargetingPosition1);
  text = Shared::ProcessNameOut(std::move(text), "%target2%", teammateTargetingPosition2);
  text = Shared::ProcessRole(teammatesTargetRole, std::move(text));
  text = Shared::ProcessMonster(teammatesTargetRole, std::move(text));
  return Shared::ProcessActionType(teammatesTargetRole, std::move(text));
}

// Everything comes from the arguments, because the role card that AbilityKey reads describes the
// local player and not the teammate. Votes and other kinds give an empty text and false. A potion
// master with specialData 3 who cancels a NightAbility2 choice gets the base key, kCancelledPick,
// _ALT2 and _TARGET2.
std::string HudFactionTargetSelectionChatLogShared::GetTargetSelectionMessage(MenuChoiceType menuChoiceType,
                                                                              Role teammateRole,
                                                                              bool isChangingTarget, bool isCancel,
                                                                              int32_t specialData,
                                                                              bool hasNecronomicon,
                                                                              bool& isValidMessage) {
  if (menuChoiceType != MenuChoiceType::NightAbility && menuChoiceType != MenuChoiceType::NightAbility2 &&
      menuChoiceType != MenuChoiceType::SpecialAbility) {
    isValidMessage = false;
    return {};
  }
  std::string key = TextKeys::Named(TextKeys::kFactionTargeting, RoleNumber(teammateRole));
  if (hasNecronomicon) {
    key += "_NOMICON";
    // For Medusa specialData plays the part that normalAbilityRemaining plays in AbilityKey: 0 or
    // less selects the second wording.
    if (teammateRole == Role::MEDUSA && specialData <= 0) key += "_2";
  }
  if (isCancel) {
    key += TextKeys::kCancelledPick;
  } else if (isChangingTarget) {
    key += TextKeys::kChangedPick;
  }
  // For this role the same field selects the form of the ability instead: 2 adds _ALT1, 3 adds
  // _ALT2, and other values add nothing.
  if (teammateRole == Role::POTIONMASTER) {
    if (specialData == 2) key += "_ALT1";
    if (specialData == 3) key += "_ALT2";
  }
  if (menuChoiceType == MenuChoiceType::NightAbility2) {
    key += "_TARGET2";
  } else if (menuChoiceType == MenuChoiceType::SpecialAbility) {
    key += "_SPECIAL";
  }
  platform::PlatformLog(platform::LogLevel::Info, "Faction target selection lookup key: " + key);
  std::string text;
  isValidMessage = TargetSelectionChatLogShared::PrepareLocalizedMessage(key, text);
  return text;
}
