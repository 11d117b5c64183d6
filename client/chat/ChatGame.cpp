#include "client/chat/ChatGame.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"

namespace {

// The chat as the running client has it: the game registry's current game and services, the
// home registry's services.
class RegistryChatGame final : public IChatGame {
 public:
  GameView Game() const override { return Gamewise::Game(); }
  GameInterfaceService& Interface() const override { return GameServices::Instance().Interface(); }
  CastService& Cast() const override { return GameServices::Instance().Cast(); }
  ProfanityFilterService& ProfanityFilter() const override { return GameServices::Instance().ProfanityFilter(); }
  bool HasHome() const override { return Service::Exists(); }
  HomeLocalizationService& Localization() const override { return Service::Home().LocalizationService(); }
  HomeAudioService& Audio() const override { return Service::Home().AudioService(); }
  UserSettings* Settings() const override { return Service::Exists() ? Service::Home().UserService().Settings() : nullptr; }
  bool IsHomeScene() const override { return Homewise::IsHomeScene(); }
};

// A test's own context while it runs; none puts the registries' back.
IChatGame* g_installed = nullptr;

}  // namespace

IChatGame& ChatGame() {
  static RegistryChatGame registries;
  if (g_installed) return *g_installed;
  return registries;
}

void SetChatGame(IChatGame* game) { g_installed = game; }
