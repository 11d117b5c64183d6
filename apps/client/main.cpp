// zire_client: the game client. Reads its launch flags and the local configuration
// ($ZIRE_CLIENT_CONFIG or ./client.cfg), starts the engine, the first scene and the frame loop.
// There is no window yet: the client runs headless and prints, one line each, what a player
// would see change. SIGINT or SIGTERM ends it cleanly.
//
//   zire_client [--headless] [--exit-after-home] [-live | -ptr] [other launch flags]

#include <atomic>
#include <csignal>
#include <iostream>

#include "apps/client/ClientApp.h"
#include "client/shell/LocalConfig.h"
#include "foundation/settings/CommandLineArgs.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop.store(true); }
}  // namespace

int main(int argc, char** argv) {
  CommandLineArgs::Set(argc, argv);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::LoadDefault());
  if (!settings.headless) {
    std::cout << "client: there is no window yet; running headless" << std::endl;
    settings.headless = true;
  }
  clientapp::ClientApp app(settings, clientapp::WriteLinesTo(std::cout));
  if (!app.Start()) return 1;
  const int status = app.Run(g_stop);
  app.Shutdown();
  return status;
}
