// The role screens' context: with a context of their own installed, the role panels and the
// deck checks read the game of that context, a model the registry knows nothing of, and warn
// through its services; once it is taken away they read the registry's game again.

#include "client/game/GameModelWrites.h"
#include "client/roles/RolesGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/roles/RoleDeckHelper.h"
#include "client/roles/RoleRevealPanel.h"
#include "client/shell/TextKeys.h"
#include "platform/core/GameObject.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

// A game of its own, beside the registry's: its own model and its own HUD messages; every
// other service is the registry's. Installed while it lives.
class OtherGame final : public IRolesGame {
 public:
  explicit OtherGame(ILogger& logger) : registry_(RolesGame()) {
    GameSimulationContext context;
    context.logger = &logger;
    context.hudMessage = &hud;
    sim = std::make_unique<GameSimulation>(context);
    SetRolesGame(this);
  }
  ~OtherGame() override { SetRolesGame(nullptr); }
  OtherGame(const OtherGame&) = delete;
  OtherGame& operator=(const OtherGame&) = delete;

  GameView Game() const override { return GameView(sim.get(), true); }
  HudMessageService& HudMessage() const override { return hud; }

  GameInterfaceService& Interface() const override { return registry_.Interface(); }
  CastService& Cast() const override { return registry_.Cast(); }
  RoleService& Roles() const override { return registry_.Roles(); }
  PlayerEffectsService& PlayerEffects() const override { return registry_.PlayerEffects(); }
  KeywordService& Keyword() const override { return registry_.Keyword(); }
  ProfanityFilterService& ProfanityFilter() const override { return registry_.ProfanityFilter(); }
  GameLoggingService& Logging() const override { return registry_.Logging(); }
  HomeUserService* User() const override { return registry_.User(); }
  HomeLocalizationService* Localization() const override { return registry_.Localization(); }
  HomeAudioService* Audio() const override { return registry_.Audio(); }
  HomeApplicationService* Application() const override { return registry_.Application(); }
  FTUEService* FTUE() const override { return registry_.FTUE(); }
  FTUEService* RunningFTUE() const override { return registry_.RunningFTUE(); }
  TwitchService* Twitch() const override { return registry_.Twitch(); }
  ScreenMode GetScreenMode() const override { return registry_.GetScreenMode(); }

  void DealRole(Role role) {
    auto identity = std::make_shared<PlayerIdentityData>();
    identity->role = role;
    GameModelWrites::Of(sim->myIdentity).Set(identity);
  }
  void EnterPhase(GamePhase phase) {
    sim->observations->gameInfo.Data->gamePhase = phase;
    sim->observations->gameInfo.Broadcast();
  }

  std::unique_ptr<GameSimulation> sim;
  mutable HudMessageService hud;

 private:
  IRolesGame& registry_;
};

std::vector<std::string> Texts(const std::vector<HudMessage>& messages) {
  std::vector<std::string> texts;
  for (const HudMessage& message : messages) texts.push_back(message.Text);
  return texts;
}

// The registry's game plays its discussion, the local player a Sheriff (the fixture's game).
class RolesGameTest : public rolestest::RolesFixture {};

TEST_F(RolesGameTest, TheRevealCardShowsTheRoleOfTheInstalledGameNotTheRegistrys) {
  localization->Set(TextKeys::RoleName(Role::JAILOR), "Jailor of the other game");
  platform::GameObject& root = platform::GameObject::Create("Persistent");
  BuildRoleRevealPanels(HudCanvas::PersistentElementsCanvas, root);
  RoleRevealPanel* panel = root.GetComponentInChildren<RoleRevealPanel>(true);
  ASSERT_NE(panel, nullptr);
  {
    OtherGame other(gameLog);
    other.DealRole(Role::JAILOR);
    other.EnterPhase(GamePhase::ROLE_REVEAL);
    panel->Refresh();
    EXPECT_TRUE(panel->card->activeSelf()) << "the other game reveals its roles";
    EXPECT_NE(panel->roleNameText->text().find("Jailor of the other game"), std::string::npos)
        << panel->roleNameText->text();

    other.EnterPhase(GamePhase::PLAY);
    panel->Refresh();
    EXPECT_FALSE(panel->card->activeSelf()) << "the other game's reveal is over";
    other.EnterPhase(GamePhase::ROLE_REVEAL);
    panel->Refresh();
    EXPECT_TRUE(panel->card->activeSelf());
  }
  // The registry's game is in its discussion: nothing to reveal there.
  panel->Refresh();
  EXPECT_FALSE(panel->card->activeSelf());
}

TEST_F(RolesGameTest, TheDeckChecksReadTheInstalledGamesDeckAndWarnThroughItsMessages) {
  std::vector<HudMessage> registryMessages;
  const platform::Subscription registryWatch = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
      [&](const HudMessage& message) { registryMessages.push_back(message); });
  {
    OtherGame other(gameLog);
    std::vector<HudMessage> otherMessages;
    const platform::Subscription otherWatch =
        other.hud.OnHudMessageSent.Subscribe([&](const HudMessage& message) { otherMessages.push_back(message); });
    auto deck = std::make_shared<RoleDeckBuilder>();
    deck->roles = {Role::JAILOR};
    GameModelWrites::Of(other.sim->roleDeckBuilder).Set(deck);

    EXPECT_EQ(RoleDeckHelper::GetRoleDeckBuilder().roles, std::vector<Role>{Role::JAILOR});
    EXPECT_FALSE(RoleDeckHelper::CanAddRoleToRoleList(Role::JAILOR, true)) << "the other game's deck holds one";
    EXPECT_EQ(Texts(otherMessages), std::vector<std::string>{"GUI_DUPLICATE_UNIQUE_ROLE"});
    EXPECT_TRUE(registryMessages.empty());
  }
  // The registry's deck is empty: the same role is welcome there.
  EXPECT_TRUE(RoleDeckHelper::GetRoleDeckBuilder().roles.empty());
  EXPECT_TRUE(RoleDeckHelper::CanAddRoleToRoleList(Role::JAILOR, true));
  EXPECT_TRUE(registryMessages.empty());
}

}  // namespace
