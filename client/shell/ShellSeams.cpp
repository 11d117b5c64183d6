/*
 * Adapts the live home services and the application controller to the narrow interfaces that the
 * account service, the catalogs and the home connection call. The adapters hold no state: each
 * call looks its target up again through Service::Home() or the application context and forwards
 * to it. Single instances live as function-local statics, so the pointers and references handed
 * out stay valid after the installing call returns. Where the target may not exist yet, the
 * adapter checks first and answers with false, null, an empty string or no action.
 */
#include "client/shell/ShellSeams.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/NavigationController.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace {

// Calls here expect the platform service to be registered already; unlike the account lookups
// further down, there is no check before the access.
class ShellAccountPlatform final : public IAccountPlatformSeam {
 public:
  std::string GetQuarnUrl() const override { return Service::Home().PlatformService().GetQuarnUrl(); }
  int32_t GetQuarnPort() const override { return Service::Home().PlatformService().GetQuarnPort(); }
  std::string LocalPlayerId() const override { return Service::Home().PlatformService().GetPlayerID(); }
  void GrantAchievement(std::string_view achievementKey) override {
    Service::Home().PlatformService().GrantAchievement(std::string(achievementKey));
  }
  void CreateCauldronNotification() override { Service::Home().PlatformService().CreateNotification(); }
};

// The engine, the application controller and its navigation controller are each checked for null,
// so calls that need them do nothing, or answer false, when they are absent.
class ShellAccountApplication final : public IAccountApplicationSeam {
 public:
  bool IsGameScene() const override {
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (!engine) return false;
    const std::string& name = engine->scenes().GetActiveScene().name();
    return name == SceneNames::GameSceneBase || name == SceneNames::HxmGameScene;
  }
  void KeepPendingConnectToCell(const Home::Messages::Incoming::ConnectToCellPayload& payload) override {
    // The payload waits in the application controller; with no application context it is dropped.
    if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->pendingConnectToCellInfo = payload;
  }
  void ReturnToHome() override {
    ApplicationController* app = ApplicationController::ApplicationContext.Get();
    if (app && app->navigationController) app->navigationController->ShowHomeScene();
  }
  void PlaySound(std::string_view key, bool randomPitch) override { Service::Home().AudioService().PlaySound(key, randomPitch); }
};

// Writes server-sent values into the observable fields of the neighbour services. Set is the
// ordinary write; the quiet variants change the value without raising the event.
class ShellAccountHomeServices final : public IAccountHomeServicesSeam {
 public:
  PlayerCustomizationSelections& CurrentSelections() override {
    // Changed in place without an event, as the account's handlers expect.
    return Service::Home().Customizations().myCustomizationSelections.MutableQuietly();
  }
  void SetIsOffseason(bool isOffseason) override { Service::Home().RankedService().IsOffseason.Set(isOffseason); }
  void SetRankedResultsInfo(const Home::Messages::Incoming::RankedResultsInfoPayload& info) override {
    Service::Home().RankedService().RankedResultsInfo.Set(info);
  }
  void SetCauldronTimeRemainingServer(int32_t seconds) override {
    Service::Home().Cauldron().cauldronTimeRemainingServer.Set(seconds);
  }
  void SetAvailablePotionsQuietly(const std::vector<int32_t>& potions) override {
    // Going through a set sorts the ids and drops duplicates: {3, 1, 3} is stored as {1, 3}.
    // Listeners hear of it once BroadcastAvailablePotions is called.
    Service::Home().Cauldron().availablePotions.SetQuietly(std::set<int32_t>(potions.begin(), potions.end()));
  }
  void BroadcastAvailablePotions() override { Service::Home().Cauldron().availablePotions.Broadcast(); }
};

// The catalogs can ask before a user service exists, so each answer checks HasUserService first:
// nothing is owned, there is no trinket and the name is empty.
class ShellHomeAccount final : public IHomeAccountSeam {
 public:
  bool OwnsItem(Home::Shared::Enums::ItemTypeCategory category, int32_t id) const override {
    return Service::Home().HasUserService() && Service::Home().UserService().Inventory().OwnsItem(category, id);
  }
  const Trinket* GetMyTrinket() const override {
    if (!Service::Home().HasUserService()) return nullptr;
    // Points into the user service's inventory, so the caller borrows it and must not keep it
    // beyond that service's life.
    return &Service::Home().UserService().Inventory().MyTrinket;
  }
  std::string GetAccountName() const override {
    return Service::Home().HasUserService() ? Service::Home().UserService().UserInfo().AccountName : std::string();
  }
};

// The using-declaration keeps the base class's other FileAutoBugReport overloads callable on this
// type; the override below would otherwise hide them by name.
class ShellHomeShellSeam final : public Home::Services::IHomeShellSeam {
 public:
  using IHomeShellSeam::FileAutoBugReport;
  void FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason reason, std::string_view userName, std::string_view description,
                         std::string_view stackTrace) override {
    // The views are copied into strings here, so the report does not depend on the caller's
    // buffers.
    ApplicationController::FileAutoBugReport(reason, std::string(userName), std::string(description), std::string(stackTrace));
  }
  bool IsInternetReachable() const override { return true; }
  const Home::Data::UserInformation* GetMyUserInfo() const override {
    if (!Service::Home().HasUserService()) return nullptr;
    const HomeUserService& user = Service::Home().UserService();
    // A record is handed out only while logged in, so null covers both a missing user service and
    // a signed-out user. The pointer refers to the service's own record.
    return user.IsLoggedIn() ? &user.UserInfo() : nullptr;
  }
  bool AsyncLogin() const override { return LaunchFlags::AsyncLogin(); }
};

}  // namespace

Home::Services::IHomeShellSeam& ShellHomeShell() {
  static ShellHomeShellSeam shell;
  return shell;
}

// The struct is returned by value, but its three pointers refer to the statics, so each call hands
// out the same adapters.
AccountCollaborators ShellAccountCollaborators() {
  static ShellAccountPlatform platformSeam;
  static ShellAccountApplication applicationSeam;
  static ShellAccountHomeServices homeServicesSeam;
  AccountCollaborators collaborators;
  collaborators.platform = &platformSeam;
  collaborators.application = &applicationSeam;
  collaborators.homeServices = &homeServicesSeam;
  return collaborators;
}

void InstallShellCatalogSeams() {
  // Static because the catalogs keep a pointer to it after this function has returned.
  static ShellHomeAccount account;
  CatalogSeams::SetAccount(&account);
}
