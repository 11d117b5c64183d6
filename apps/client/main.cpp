// zire_client: the game client. Reads its launch flags and the local configuration
// ($ZIRE_CLIENT_CONFIG or ./client.cfg), starts the engine, the first scene and the frame loop.
// It opens a window unless asked to run headless (or no display can be had); either way it
// prints, one line each, what a player would see change. Closing the window, SIGINT or SIGTERM
// ends it cleanly.
//
//   zire_client [--headless] [--exit-after-home] [--proxy] [--test-scene=NAME] [-live | -ptr] [other launch flags]
//   zire_client --list-scene-content      prints what builds each scene and game canvas, in order

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientWindow.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/LocalConfig.h"
#include "foundation/settings/CommandLineArgs.h"
#include "platform/render/WorldRenderers.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop.store(true); }
}  // namespace

int main(int argc, char** argv) {
  CommandLineArgs::Set(argc, argv);
  if (LaunchFlags::HasArg("list-scene-content")) {
    clientapp::PrintSceneContent(clientapp::WriteLinesTo(std::cout));
    return 0;
  }
  platform::render::QualitySettings::ApplyLaunchArguments(argc, argv);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::LoadDefault());
  std::unique_ptr<clientapp::ClientWindow> window;
  if (!settings.headless) {
    window = std::make_unique<clientapp::ClientWindow>();
    std::string error;
    if (!window->Open(error)) {
      std::cout << "client: no window (" << error << "); running headless" << std::endl;
      window.reset();
      settings.headless = true;
    } else {
      std::cout << "client: window open (" << window->Describe() << ")" << std::endl;
    }
  }
  settings.homeAfterResults = !settings.headless;
  const int status = [&] {
    clientapp::ClientApp app(settings, clientapp::WriteLinesTo(std::cout));
    if (!app.Start()) return 1;
    if (window) {
      window->AttachTo(app.engine());
      app.SetPresenter([&window] { window->Present(); });
    }
    const int result = app.Run(g_stop);
    app.Shutdown();
    return result;
  }();
  // The window goes after the client: its sound and input back ends outlive every user.
  window.reset();
  return status;
}
