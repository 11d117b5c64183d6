#pragma once
// The shell's answers to the seams its services declare: the account service's platform,
// application and neighbour services, and the catalogs' view of the account. Each answers from
// the live services of the home registry, so start-up installs them once and they stay right
// across tests that reset the locator.

#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "protocol/home/HomeShellSeam.h"

// The account service's collaborators over the home registry (the platform service, the
// application context, the audio, customisation, ranked and cauldron services).
AccountCollaborators ShellAccountCollaborators();

// What the home connection needs of the application: bug reports through the application
// controller, the account record, the "asynclogin" launch flag.
Home::Services::IHomeShellSeam& ShellHomeShell();

// Installs the account's view for the catalogs (ownership, trinket, account name).
void InstallShellCatalogSeams();
