#include "client/shell/Homewise.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"

namespace {
NavigationController* Navigation() {
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  return context ? context->navigationController : nullptr;
}
}  // namespace

bool Homewise::AreServicesInitialized() { return Service::Home().ApplicationService().IsServiceInitializationComplete(); }

const Home::Data::UserInformation& Homewise::GetMyUserInfo() { return Service::Home().UserService().UserInfo(); }

bool Homewise::IsLoginScene() {
  NavigationController* nav = Navigation();
  return nav && nav->IsSceneLoaded(SceneType::LOGIN);
}

bool Homewise::IsHomeScene() {
  NavigationController* nav = Navigation();
  return nav && nav->IsSceneLoaded(SceneType::HOME);
}

bool Homewise::IsGameScene() {
  NavigationController* nav = Navigation();
  return nav && (nav->IsSceneLoaded(SceneType::GAME) || nav->IsSceneLoaded(SceneType::GAME_BASE));
}

int32_t Homewise::GetMapIdx() { return GetMyCustomizationSelections().mapId; }

std::string Homewise::GetMapScene() {
  auto map = Service::Home().Decorations().GetMapDecoration(GetMapIdx());
  return map ? map->mapSceneName : std::string();
}

PlayerCustomizationSelections Homewise::GetMyCustomizationSelections() { return Service::Home().UserService().PlayerCustomizations.Get(); }

bool Homewise::IsNameChangeRequired() { return Service::Home().UserService().IsNameChangeRequired(); }

bool Homewise::IsEnglish() {
  return Service::Home().LocalizationService().GetUILanguageId() == HomeLocalizationService::DEFAULT_LANGUAGE_ENGLISH;
}

bool Homewise::MostRecentGameWasAWin() { return Service::Home().UserService().LatestGameWon; }

int32_t Homewise::GetGamesPlayed() { return ::GetGamesPlayed(Service::Home().UserService().UserStats.Get()); }

bool Homewise::IsZeraElder() { return Service::Home().UserService().IsElder.Get(); }

Homewise::PlayerType Homewise::GetPlayerType() {
  if (IsNewPlayer()) return PlayerType::NewPlayer;
  if (IsZeraElder()) return PlayerType::Elder;
  return PlayerType::None;
}

void Homewise::FileBugReport(const std::string& title, const std::string& description) {
  Bug bug;
  bug.Reason = Home::Shared::Enums::DisconnectErrorReason::UnexpectedError;
  bug.Username = GetMyUserInfo().AccountName;
  bug.Summary = bug.Username.empty() ? title : "[" + bug.Username + "]" + title;
  bug.Description = description;
  bug.StackTrace = "Homewise.FileBugReport";
  // No bug-report submission facility is wired into this build yet.
  if (ILogger* log = Service::Home().LoggingService().logger)
    log->LogWarning("ApplicationContext or ApplicationContext.BugReportingScript was null. Unable to file AutoBugReport.");
}
