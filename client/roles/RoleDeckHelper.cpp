/*
 * Decides whether an edit of the lobby's deck may go out, and turns a refusal into a sound and a
 * localised warning. An add or ban is checked by the shared resolver against the deck of the
 * current simulation, and the result passes through one gate. A failed check then maps to a
 * string-table key from its reason and, for limits, from the detail it carries. The deck and the
 * services are looked up again on each call, so nothing here follows a particular game.
 */
#include "client/roles/RoleDeckHelper.h"

#include <exception>

#include "client/game/GameLoggingService.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/roles/RolesGame.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/audio/Sounds.h"
#include "platform/core/PlatformLog.h"
#include "rules/roles/RoleExtensions.h"
#include "rules/roles/SharedRoleData.h"

namespace {

// Gives each Coven subalignment and Zera power its own text; the remaining limit types share the
// Apocalypse one.
const char* SubAlignmentLimitKey(SubalignmentLimitType type) {
  switch (type) {
    case SubalignmentLimitType::COVEN_KILLING:
      return "GUI_MAXIMUM_COVEN_KILLING_ROLES";
    case SubalignmentLimitType::COVEN_POWER:
      return "GUI_MAXIMUM_COVEN_POWER_ROLES";
    case SubalignmentLimitType::COVEN_DECEPTION:
      return "GUI_MAXIMUM_COVEN_DECEPTION_ROLES";
    case SubalignmentLimitType::COVEN_UTILITY:
      return "GUI_MAXIMUM_COVEN_UTILITY_ROLES";
    case SubalignmentLimitType::ZERA_POWER:
      return "GUI_MAXIMUM_ZERA_POWER_ROLES";
    default:
      return "GUI_ALREADY_HAS_APOCALYPSE_ROLE";
  }
}

// The limit itself picks the text: 1 means the role is unique and already in the deck, the shared
// individual maximum has its own wording, and other limits take the alternative wording.
const char* RoleLimitKey(int32_t exceededLimit) {
  if (exceededLimit == 1) return "GUI_DUPLICATE_UNIQUE_ROLE";
  if (exceededLimit == SharedRoleData::MAX_INDIVIDUAL_ROLE) return "GUI_MAXIMUM_NUMBER_OF_ROLE";
  return "GUI_MAXIMUM_NUMBER_OF_ROLE_ALT";
}

// The resolver outlives any one game's services (tests and a rejoin build them anew), so it
// keeps this forwarder rather than the game logger itself: each line goes to the game logging
// service of the moment.
class GameLogForwarder final : public ILogger {
 public:
  // The prefix calls keep no state: the prefix is empty, and the two setters return this same
  // object so that chained calls go on working.
  std::string TimeStampedLoggingPrefix() const override { return {}; }
  ILogger& Init(std::string_view) override { return *this; }
  ILogger& ChangePrefix(std::string_view) override { return *this; }
  void Log(std::string_view message) override { Logging().Log(message); }
  // Verbose lines go out as ordinary log lines.
  void LogVerbose(std::string_view message) override { Logging().Log(message); }
  void LogWarning(std::string_view message) override { Logging().LogWarning(message); }
  void LogError(std::string_view message) override { Logging().LogError(message); }
  void LogException(const std::exception& exception) override { Logging().LogException(exception); }

 private:
  static GameLoggingService& Logging() { return RolesGame().Logging(); }
};

}  // namespace

// The result is a reference into the deck the simulation holds, not a copy, so use it at once and
// don't store it. Without a simulation or a deck it refers to a static empty deck, so callers need
// no null check.
const RoleDeckBuilder& RoleDeckHelper::GetRoleDeckBuilder() {
  static const RoleDeckBuilder empty;
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim || !sim->roleDeckBuilder.Data()) return empty;
  return *sim->roleDeckBuilder.Data();
}

RoleDeckResolver& RoleDeckHelper::Resolver() {
  // Made once, on first use; it lives for the rest of the run.
  static GameLogForwarder logger;
  // The logger is declared first because the resolver is given its address: function statics are
  // destroyed in reverse order, so the logger outlasts the resolver.
  static RoleDeckResolver resolver(&logger);
  return resolver;
}

// Modifier cards have a rule of their own; roles and buckets both go through CanAddRole.
RoleDeckCheck RoleDeckHelper::CheckAdd(Role role) {
  const RoleDeckBuilder& deck = GetRoleDeckBuilder();
  return RoleExtensions::IsModifierCard(role) ? Resolver().CanAddModifier(deck, role)
                                              : Resolver().CanAddRole(deck, role);
}

RoleDeckCheck RoleDeckHelper::CheckBan(Role role) { return Resolver().CanBanRole(GetRoleDeckBuilder(), role); }

bool RoleDeckHelper::CanAddRoleToRoleList(Role role, bool showWarningsAndSounds) {
  return Gate(CheckAdd(role), showWarningsAndSounds);
}

bool RoleDeckHelper::CanAddBanToRoleDeck(Role role, bool showWarningsAndSounds) {
  return Gate(CheckBan(role), showWarningsAndSounds);
}

// A valid check returns before any sound or message, and a quiet refusal returns before the
// services are touched, so callers can ask often without side effects.
bool RoleDeckHelper::Gate(const RoleDeckCheck& check, bool showWarningsAndSounds) {
  if (check.isValid) return true;
  if (!showWarningsAndSounds) return false;
  // A failure to play the sound is logged and swallowed here, so the warning below still appears.
  try {
    if (HomeAudioService* audio = RolesGame().Audio()) audio->PlaySound(Sounds::ERROR, false, 1.0f, 1.0f);
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Error, std::string("Exception: ") + e.what());
  }
  RolesGame().HudMessage().ShowMessage(GetErrorFromRoleDeckCheck(check), kWarningSeconds, true, false,
                                       HudMessageType::Warning);
  return false;
}

// Most reasons map straight to a key, while the three limit reasons need a further field of the
// check. For example, RoleLimitExceeded with an exceededLimit of 1 gives
// GUI_DUPLICATE_UNIQUE_ROLE.
std::string RoleDeckHelper::ErrorKeyFromRoleDeckCheck(const RoleDeckCheck& check) {
  using R = RoleDeckInvalidReason;
  switch (check.invalidReason) {
    case R::FactionLimitExceeded:
      return check.invalidFaction == FactionType::COVEN ? "GUI_MAXIMUM_COVEN_ROLES" : "GUI_ALREADY_HAS_APOCALYPSE_ROLE";
    case R::SubAlignmentLimitExceeded:
      return SubAlignmentLimitKey(check.invalidSubalignmentLimitType);
    case R::RoleLimitExceeded:
      return RoleLimitKey(check.exceededLimit);
    case R::DeckTooLarge:
      return "GUI_LOBBY_MAX_ROLES_REACHED";
    case R::TooManyBans:
      return "GUI_LOBBY_BANNED_ROLES_LIMITED";
    case R::CantBanRandom:
      return "GUI_LOBBY_RANDOM_ROLE_CANNOT_BAN";
    case R::CantBanAddedRole:
      return "GUI_LOBBY_ROLE_IN_LIST_CANNOT_BAN";
    case R::CantAddBannedRole:
    // Adding a banned role and banning it again share one text, since in both cases the role is
    // already among the bans.
    case R::CantBanBannedRole:
      return "GUI_LOBBY_BANNED_ROLES_ALREADY_CONTAINS";
    case R::CantAddInvalidRole:
    case R::CantBanInvalidRole:
      return "GUI_CANT_ADD_INVALID_ROLE";
    case R::AddingRoleBreaksExistingBucket:
      return "GUI_ROLE_BREAKS_BUCKET";
    case R::AddingBucketBrokenByExistingBans:
      return "GUI_BUCKET_BROKEN_BY_BANS";
    case R::BanningRoleBreaksExistingBucket:
      return "GUI_BAN_BREAKS_BUCKET";
    case R::CantBanModifierCard:
      return "GUI_CANT_BAN_HOST_OPTIONS";
    case R::CantAddSameModifierTwice:
      return "GUI_MAXIMUM_MODIFIER_CARDS";
    case R::CantHaveSlowAndFastMode:
      return "GUI_CANT_HAVE_SLOW_AND_FAST_MODE";
    default:
      return {};
  }
}

std::string RoleDeckHelper::GetErrorFromRoleDeckCheck(const RoleDeckCheck& check) {
  const std::string key = ErrorKeyFromRoleDeckCheck(check);
  // An empty key means there is no text to look up, so the localisation service isn't asked.
  if (key.empty()) return {};
  HomeLocalizationService* localization = RolesGame().Localization();
  return localization ? localization->GetLocalizedString(key) : std::string();
}
