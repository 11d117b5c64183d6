#pragma once
// What the chat reads of the game and the home around it: the game it shows (a view over that
// game's model), the game services it uses (the interface hub, the cast, the word filter) and
// the home side's texts, the player's settings, the interface sound and the scene. The game's
// and the home's registries answer by default; a test installs a context of its own over a
// model of its own.

#include "client/game/GameView.h"

class CastService;
class GameInterfaceService;
class HomeAudioService;
class HomeLocalizationService;
class ProfanityFilterService;
class UserSettings;

class IChatGame {
 public:
  virtual ~IChatGame() = default;

  // ---- the game
  // The game the chat shows: its model and every question about it. No game between games.
  virtual GameView Game() const = 0;

  // ---- the game's services
  virtual GameInterfaceService& Interface() const = 0;
  virtual CastService& Cast() const = 0;
  virtual ProfanityFilterService& ProfanityFilter() const = 0;

  // ---- the home side
  // Whether the home services are up. Asking for one of them starts them, so a part that
  // must not (the input checker, a notice's sound) asks this first.
  virtual bool HasHome() const = 0;
  virtual HomeLocalizationService& Localization() const = 0;
  virtual HomeAudioService& Audio() const = 0;
  // The player's settings; none without the home services or before they are read.
  virtual UserSettings* Settings() const = 0;
  // The home scene is loaded: rows made there read no game.
  virtual bool IsHomeScene() const = 0;
};

// The installed context (the registries' by default); nullptr puts the registries' back.
IChatGame& ChatGame();
void SetChatGame(IChatGame* game);
