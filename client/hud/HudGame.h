#pragma once
// What the HUD reads of the game around it: the game it shows (its model and every question
// about it), the game's services its panels use, and the home side's services and questions.
// The game's registry and the home registry answer by default; a test installs its own.
//
//   const GameView game = HudGame().Game();
//   if (game.IsLobbyPhase() && game.AmIHost()) HudGame().Interface().OnTrigger.Raise(...);

#include "client/game/GameView.h"
#include "protocol/home/HomeData.h"

class CameraService;
class FTUEService;
class FriendsService;
class GameInterfaceService;
class GameLoggingService;
class GameModeService;
class HomeApplicationService;
class HomeInterfaceService;
class HomeLocalizationService;
class HomeUserService;
class HudMessageService;
class HudTimerService;
class InputService;
class MapService;
class ProfanityFilterService;
class UserSettings;

class IHudGame {
 public:
  virtual ~IHudGame() = default;

  // ---- the game
  // The game the HUD shows; a view of no game between games.
  virtual GameView Game() const = 0;

  // ---- the game's services
  virtual GameInterfaceService& Interface() const = 0;
  virtual HudMessageService& HudMessage() const = 0;
  virtual HudTimerService& HudTimer() const = 0;
  virtual GameLoggingService& Logging() const = 0;
  virtual ProfanityFilterService& ProfanityFilter() const = 0;
  virtual CameraService& Camera() const = 0;
  virtual MapService& Map() const = 0;

  // ---- the home side
  // Whether the home services exist: asking for one of them below builds them, so panels that
  // also run without the home screens ask this first.
  virtual bool HasHome() const = 0;
  virtual HomeUserService& User() const = 0;
  virtual FriendsService& Friends() const = 0;
  virtual InputService& Input() const = 0;
  virtual HomeApplicationService& Application() const = 0;
  virtual HomeLocalizationService& Localization() const = 0;
  virtual GameModeService& GameModes() const = 0;
  virtual FTUEService& Tutorials() const = 0;
  virtual HomeInterfaceService& HomeInterface() const = 0;
  virtual bool IsHomeScene() const = 0;
  virtual bool IsNewPlayer() const = 0;
  virtual bool IsZeraElder() const = 0;
  virtual const Home::Data::UserInformation& MyUserInfo() const = 0;
  // Back to the home scene, out of the game.
  virtual void LeaveGame() const = 0;

  // The user's settings; none while the home services do not exist.
  UserSettings* Settings() const;
};

// The installed context (the registries' by default); nullptr puts the registries' back.
IHudGame& HudGame();
void SetHudGame(IHudGame* game);
