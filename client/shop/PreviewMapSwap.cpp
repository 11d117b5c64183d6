/*
 * Keeps the loaded map in step with the name that wantedMap returns. Validate compares the two and
 * starts Swap as a routine, and Swap ends by calling Validate again, which picks up a wish that
 * changed meanwhile. The swapping_ flag turns away calls that arrive while the maps are being
 * exchanged.
 */
#include "client/shop/PreviewMapSwap.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/NavigationController.h"
#include "platform/core/PlatformLog.h"

namespace {

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

NavigationController* Navigation() {
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  return app ? app->navigationController : nullptr;
}

}  // namespace

void PreviewMapSwap::Validate(platform::Component& host) {
  if (swapping_ || !wantedMap) return;
  const std::string wanted = wantedMap();
  // An empty wish leaves the present map loaded; it does not unload it.
  if (wanted.empty() || wanted == loaded_) return;
  swapping_ = true;
  host.StartRoutine(Swap(host, loaded_, wanted));
}

void PreviewMapSwap::Forget() {
  loaded_.clear();
  swapping_ = false;
}

platform::Routine PreviewMapSwap::Swap(platform::Component& host, std::string from, std::string to) {
  Log("SwapMapAsync from " + from + " to " + to);
  if (!from.empty()) {
    if (setBlackout) setBlackout(Blackout::Showing);
    co_await platform::WaitSeconds{0.5};
    Log("SwapMapAsync cleanly unload " + from);
    if (unloadMap)
      co_await unloadMap(from);
    else if (NavigationController* navigation = Navigation())
      co_await navigation->CleanlyUnloadMap(from);
  }
  if (endOfFrameBeforeLoad) co_await platform::EndOfFrame{};
  Log("SwapMapAsync load " + to);
  if (loadMap)
    co_await loadMap(to);
  else if (NavigationController* navigation = Navigation())
    co_await navigation->ShowMapSceneAdditive(to);
  // Set before afterLoad so that the callback already reads the new map's name. swapping_ is still
  // true there, so a Validate made from the callback returns at once.
  loaded_ = to;
  if (afterLoad) afterLoad();
  swapping_ = false;
  co_await platform::EndOfFrame{};
  if (setBlackout) setBlackout(Blackout::Hiding);
  co_await platform::EndOfFrame{};
  co_await platform::WaitSeconds{0.5};
  Validate(host);
}
