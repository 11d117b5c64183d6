#include "client/shell/ShellServices.h"

#include "foundation/settings/Storage.h"

HomeApplicationService& HomeApplicationService::Init(SharedInfoProfile& profile, Home::Services::HomeNetworkService& network, ILogger* logger) {
  profile_ = &profile;
  network_ = &network;
  logger_ = logger;
  return *this;
}

void HomeApplicationService::SetServiceInitializationComplete(bool) {
  isServiceInitializationComplete_ = true;
  OnServicesInitialized.Raise();
}

int32_t HomeLocalizationService::GetStoredLanguageId() {
  const int32_t id = Utils::Storage::GetInt(Utils::Storage::Key::SelectedLanguageID, 0);
  return id < 0 ? 0 : id;
}

void HomeLocalizationService::Init(int32_t language, GameLanguagesDataController*, ILogger*) {
  languageId = language;
  isReady_ = true;
}
