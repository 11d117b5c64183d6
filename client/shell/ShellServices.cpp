/*
 * Keeps borrowed pointers to its start-up collaborators, and sets the initialized flag before
 * raising the event, so listeners already see it set.
 */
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

