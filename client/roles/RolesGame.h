#pragma once
// What the role screens read of the game around them: the game they show (its model and the
// questions about it), the game's services they use and the home side's services they use.
// The registries answer by default; a test installs a context of its own, over a model of its
// own, and the role panels and rules read that game instead.
//
// The home side may not be up (a screen test without the home registry, a panel built before
// start-up): its services are pointers, none while it is not.

#include <cstdint>

#include "client/game/GameView.h"

class CastService;
class FTUEService;
class GameInterfaceService;
class GameLoggingService;
class GameObservations;
class HomeApplicationService;
class HomeAudioService;
class HomeLocalizationService;
class HomeUserService;
class HudMessageService;
class KeywordService;
class PlayerEffectsService;
class ProfanityFilterService;
class RoleService;
class TwitchService;
class UserSettings;
enum class ScreenMode : int32_t;

class IRolesGame {
 public:
  virtual ~IRolesGame() = default;

  // ---- the game
  // The game the role screens show (no game between games).
  virtual GameView Game() const = 0;
  // That game's observation store; none between games.
  GameObservations* Store() const;

  // ---- the game's services
  virtual GameInterfaceService& Interface() const = 0;
  virtual CastService& Cast() const = 0;
  virtual RoleService& Roles() const = 0;
  virtual PlayerEffectsService& PlayerEffects() const = 0;
  virtual KeywordService& Keyword() const = 0;
  virtual ProfanityFilterService& ProfanityFilter() const = 0;
  virtual HudMessageService& HudMessage() const = 0;
  // The game's log.
  virtual GameLoggingService& Logging() const = 0;

  // ---- the home side's services: none while the home side is not up
  virtual HomeUserService* User() const = 0;
  virtual HomeLocalizationService* Localization() const = 0;
  virtual HomeAudioService* Audio() const = 0;
  virtual HomeApplicationService* Application() const = 0;
  // The tutorials, made on this first request when nothing has asked for them yet.
  virtual FTUEService* FTUE() const = 0;
  // The tutorials only when something already made them (asking does not make them).
  virtual FTUEService* RunningFTUE() const = 0;
  // The streamer link, only when it runs.
  virtual TwitchService* Twitch() const = 0;
  // The account's settings; none without the home side or before they are read.
  UserSettings* Settings() const;
  // How the home side lays its screens out.
  virtual ScreenMode GetScreenMode() const = 0;
};

// The installed context (the registries' by default); nullptr puts the registries' back.
IRolesGame& RolesGame();
void SetRolesGame(IRolesGame* game);
