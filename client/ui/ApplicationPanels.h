#pragma once
// The application controller's loading panel and dialogs, drawn on the toolkit. The controller
// keeps both as plain state (LoadingPanelState, and DialogRequest records for the start-up
// dialogs and those the game scene opens through it); this component, beside it on the
// application object, mirrors that state every frame onto a canvas of its own above every
// screen:
// - the loading panel, while the controller's panel exists: the start-up bar and its label,
//   and the download part (its bar and label), shown and hidden as the controller says;
// - one client dialog (the "Dialog" template) per open request, oldest below, over a dimmed
//   background. Pressing the dialog's button answers the request: the controller closes it and
//   runs its action. A request the controller closes by itself closes its dialog.
// Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/shell/ApplicationController.h"
#include "client/ui/DialogController.h"
#include "client/ui/DialogDetails.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace ApplicationPanelsRules {

DialogDetails::IconType IconFor(DialogIcon icon);
// The client dialog of a request: its title, message and icon, one button with the request's
// caption reporting the request's button id; no close button, no countdown.
DialogDetails DetailsFor(const DialogRequest& request);

// What to change so that exactly the open requests have a dialog: the requests to open (in the
// controller's order) and the dialogs to close.
struct DialogChanges {
  std::vector<uint64_t> open;
  std::vector<uint64_t> close;
  bool operator==(const DialogChanges&) const = default;
};
DialogChanges Reconcile(const std::vector<DialogRequest>& requests, const std::vector<uint64_t>& shown);

// Where the request of `id` stands among the open ones; none once it is closed.
std::optional<size_t> IndexOf(const std::vector<DialogRequest>& requests, uint64_t id);

}  // namespace ApplicationPanelsRules

class ApplicationPanelsController final : public platform::Component {
 public:
  // Above every screen's canvas and the transition overlay: start-up shows nothing else, and a
  // dialog must be answerable whatever is showing.
  static constexpr int32_t SortingOrder = 32000;

  // The controller mirrored: this one when set, else the one beside, else the application
  // context.
  platform::Ref<ApplicationController> controller;

  // The drawn parts (built on first wake).
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::GameObject> loadingPanel;
  platform::Ref<platform::Image> progressBarFill;
  platform::Ref<platform::TextLabel> loadingLabel;
  platform::Ref<platform::CanvasGroup> downloadingCanvasGroup;
  platform::Ref<platform::Image> downloadingProgressBarFill;
  platform::Ref<platform::TextLabel> downloadingLabel;
  platform::Ref<platform::GameObject> dialogDim;

  // The dialog shown for a request; null when there is none.
  DialogController* DialogFor(uint64_t requestId) const;
  size_t shownDialogCount() const { return shown_.size(); }

  // Mirrors the controller's state now (every frame does it too).
  void Refresh();

 protected:
  void Awake() override;
  void Update() override { Refresh(); }
  void OnDestroy() override;

 private:
  ApplicationController* Controller() const;
  void Build();
  void RefreshLoadingPanel(const LoadingPanelState& state);
  void RefreshDialogs(ApplicationController& controller);
  void Open(const DialogRequest& request);
  void Answer(uint64_t requestId);

  std::map<uint64_t, platform::Ref<DialogController>> shown_;
  platform::Ref<platform::Transform> dialogLayer_;
};
