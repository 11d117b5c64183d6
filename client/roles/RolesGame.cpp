/*
 * Gives the role screens one way to reach the game and the home services. RolesGame() returns the
 * object set through SetRolesGame, or else a registry-backed default that looks its services up on
 * each call. Game services come back as references, home services as pointers that are null until
 * the locator exists.
 */
#include "client/roles/RolesGame.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/TwitchService.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/interface/HomeInterfaceService.h"

namespace {

// The registries of the run: the game registry's current game and services, and the home
// registry's services once the locator is built.
class RegistryRolesGame final : public IRolesGame {
 public:
  GameView Game() const override { return Gamewise::Game(); }

  GameInterfaceService& Interface() const override { return GameServices::Instance().Interface(); }
  CastService& Cast() const override { return GameServices::Instance().Cast(); }
  RoleService& Roles() const override { return GameServices::Instance().Roles(); }
  PlayerEffectsService& PlayerEffects() const override { return GameServices::Instance().PlayerEffects(); }
  KeywordService& Keyword() const override { return GameServices::Instance().Keyword(); }
  ProfanityFilterService& ProfanityFilter() const override { return GameServices::Instance().ProfanityFilter(); }
  HudMessageService& HudMessage() const override { return GameServices::Instance().HudMessage(); }
  GameLoggingService& Logging() const override { return GameServices::Instance().Logging(); }

  // Exists() is tested before Home() is touched, here and in the other home accessors, so callers
  // must be ready for null.
  HomeUserService* User() const override { return Service::Exists() ? &Service::Home().UserService() : nullptr; }
  HomeLocalizationService* Localization() const override {
    return Service::Exists() ? &Service::Home().LocalizationService() : nullptr;
  }
  HomeAudioService* Audio() const override { return Service::Exists() ? &Service::Home().AudioService() : nullptr; }
  HomeApplicationService* Application() const override {
    return Service::Exists() ? &Service::Home().ApplicationService() : nullptr;
  }
  FTUEService* FTUE() const override { return Service::Exists() ? &Service::Home().FTUE() : nullptr; }
  FTUEService* RunningFTUE() const override {
    // Stricter than FTUE(): it also gives null when the locator exists but HasFTUE() is false.
    return Service::Exists() && Service::Home().HasFTUE() ? &Service::Home().FTUE() : nullptr;
  }
  TwitchService* Twitch() const override {
    return Service::Exists() && Service::Home().HasTwitch() ? &Service::Home().Twitch() : nullptr;
  }
  ScreenMode GetScreenMode() const override { return HomeInterfaceService::GetScreenMode(); }
};

IRolesGame* g_game = nullptr;

}  // namespace

GameObservations* IRolesGame::Store() const {
  // Goes through Game(), so it follows whichever implementation is installed. The pointer is
  // borrowed from the simulation and is null without one.
  GameSimulation* sim = Game().GetCurrentGameSim();
  return sim ? sim->observations.get() : nullptr;
}

UserSettings* IRolesGame::Settings() const {
  const HomeUserService* user = User();
  return user ? user->Settings() : nullptr;
}

IRolesGame& RolesGame() {
  static RegistryRolesGame registry;
  // Chosen on each call, so a replacement takes effect at the next call, while a reference fetched
  // earlier still points to the old object.
  return g_game ? *g_game : registry;
}

// Takes no ownership: the object must outlive its use here, and null brings the registry back.
void SetRolesGame(IRolesGame* game) { g_game = game; }
