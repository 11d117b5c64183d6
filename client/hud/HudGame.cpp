/*
 * Gives the HUD one access point to the game and home registries, with a replaceable context
 * behind it. HudGame() returns the installed context, or the registry-backed one when none is
 * installed. The registry version stores nothing: each call asks the registries again, so the
 * answer follows whatever they hold at that moment.
 */
#include "client/hud/HudGame.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"

namespace {

// The registry's current game and services, and the home registry.
class RegistryHudGame final : public IHudGame {
 public:
  GameView Game() const override { return Gamewise::Game(); }

  GameInterfaceService& Interface() const override { return GameServices::Instance().Interface(); }
  HudMessageService& HudMessage() const override { return GameServices::Instance().HudMessage(); }
  HudTimerService& HudTimer() const override { return GameServices::Instance().HudTimer(); }
  GameLoggingService& Logging() const override { return GameServices::Instance().Logging(); }
  ProfanityFilterService& ProfanityFilter() const override { return GameServices::Instance().ProfanityFilter(); }
  CameraService& Camera() const override { return GameServices::Instance().Camera(); }
  MapService& Map() const override { return GameServices::Instance().Map(); }

  // Asks only whether the home side exists, without going through Service::Home(), which the
  // getters below use.
  bool HasHome() const override { return Service::Exists(); }
  HomeUserService& User() const override { return Service::Home().UserService(); }
  FriendsService& Friends() const override { return Service::Home().Friends(); }
  InputService& Input() const override { return Service::Home().InputService(); }
  HomeApplicationService& Application() const override { return Service::Home().ApplicationService(); }
  HomeLocalizationService& Localization() const override { return Service::Home().LocalizationService(); }
  GameModeService& GameModes() const override { return Service::Home().GameMode(); }
  FTUEService& Tutorials() const override { return Service::Home().FTUE(); }
  HomeInterfaceService& HomeInterface() const override { return Service::Home().Interface(); }
  bool IsHomeScene() const override { return Homewise::IsHomeScene(); }
  bool IsNewPlayer() const override { return Homewise::IsNewPlayer(); }
  bool IsZeraElder() const override { return Homewise::IsZeraElder(); }
  const Home::Data::UserInformation& MyUserInfo() const override { return Homewise::GetMyUserInfo(); }
  void LeaveGame() const override { Service::LeaveGame(); }
};

// Not owned: whoever installs a context keeps it alive and puts nullptr back before destroying it.
IHudGame* g_game = nullptr;

}  // namespace

// HasHome() must come first, because User() would build the home services just to read a setting.
UserSettings* IHudGame::Settings() const { return HasHome() ? User().Settings() : nullptr; }

// Callers should ask again and not keep the reference, since one taken before SetHudGame still
// points at the earlier context.
IHudGame& HudGame() {
  static RegistryHudGame registry;
  return g_game ? *g_game : registry;
}

void SetHudGame(IHudGame* game) { g_game = game; }
