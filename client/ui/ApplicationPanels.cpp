/*
 * Builds a loading panel and a dialog layer and copies an application controller's state into
 * them. Each refresh looks the controller up, updates the loading panel, then compares the
 * requested dialogs with those on screen and closes or opens the difference. A press travels the
 * other way: the dialog's event calls Answer with the request's id, which drops the dialog and
 * presses that request's button on the controller. The map shown_ links request ids to dialogs for
 * both directions.
 */
#include "client/ui/ApplicationPanels.h"

#include <algorithm>

#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace ApplicationPanelsRules {

DialogDetails::IconType IconFor(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::ERROR: return DialogDetails::IconType::ERROR;
    case DialogIcon::WARNING: return DialogDetails::IconType::WARNING;
    case DialogIcon::INFORMATION: return DialogDetails::IconType::INFORMATION;
  }
  // Reached by a value outside the three cases above, which then gets the default icon.
  return DialogDetails::IconType::DEFAULT;
}

DialogDetails DetailsFor(const DialogRequest& request) {
  DialogDetails details = DialogDetails::FromPreset(DialogDetails::Preset::NO_BUTTONS);
  details.title = request.title;
  details.message = request.message;
  details.iconType = IconFor(request.icon);
  details.button1Details = DialogDetails::ButtonDetails{request.buttonId, request.button, {}};
  // With the close button off, the request's own button is the answer the dialog offers.
  details.AllowCloseButton = false;
  details.secondsRemaining = 0;
  return details;
}

// Compares ids alone: with requests 1 and 2 and dialogs 2 and 3 shown, 1 is to open and 3 to
// close. A request whose text changes under the same id therefore keeps its dialog as it is. Both
// results follow the order of the list they come from.
DialogChanges Reconcile(const std::vector<DialogRequest>& requests, const std::vector<uint64_t>& shown) {
  DialogChanges changes;
  for (const DialogRequest& request : requests)
    if (std::find(shown.begin(), shown.end(), request.id) == shown.end()) changes.open.push_back(request.id);
  for (uint64_t id : shown)
    if (!IndexOf(requests, id)) changes.close.push_back(id);
  return changes;
}

// Answers the first match, or none once the request has left the list, so callers must test the
// result before indexing.
std::optional<size_t> IndexOf(const std::vector<DialogRequest>& requests, uint64_t id) {
  for (size_t i = 0; i < requests.size(); ++i)
    if (requests[i].id == id) return i;
  return std::nullopt;
}

}  // namespace ApplicationPanelsRules

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;

constexpr Color kBackdrop{0.06f, 0.06f, 0.09f, 1};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Vector2 kBarSize{1000, 36};

// Stretches `object` over its parent.
void Stretch(GameObject& object) {
  auto* rect = object.GetComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

// A bar: its track, and over it a fill that grows from the left.
platform::Image* Bar(GameObject& parent, const char* name, Vector2 position) {
  GameObject& track = TemplateParts::Panel(parent, name, position, kBarSize, UiPalette::Row);
  // The fill is as large as its track; progress is shown by the fill amount, not by resizing it.
  GameObject& fill = TemplateParts::Panel(track, "Fill", Vector2::Zero(), kBarSize, UiPalette::Accent);
  auto* image = fill.GetComponent<platform::Image>();
  image->SetType(platform::Image::Type::Filled);
  image->SetFillMethod(platform::Image::FillMethod::Horizontal);
  image->SetFillOrigin(0);
  image->SetFillAmount(0);
  return image;
}

}  // namespace

void ApplicationPanelsController::Awake() { Build(); }

void ApplicationPanelsController::Build() {
  GameObject& root = GameObject::Create("ApplicationPanels", *transform());
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  canvas = root.AddComponent<platform::Canvas>();
  canvas->SetSortingOrder(SortingOrder);
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1600, 1200});
  scaler->SetMatchWidthOrHeight(0.5f);

  GameObject& panel = TemplateParts::Panel(root, "LoadingPanel", Vector2::Zero(), {1600, 1200}, kBackdrop);
  Stretch(panel);
  loadingPanel = &panel;
  loadingLabel = TemplateParts::Label(panel, "LoadingLabel", {0, -20}, {1000, 50});
  progressBarFill = Bar(panel, "ProgressBar", {0, -80});
  GameObject& download = Child(panel, "Downloading", {0, -220}, {1000, 120});
  downloadingCanvasGroup = download.AddComponent<platform::CanvasGroup>();
  downloadingLabel = TemplateParts::Label(download, "DownloadingLabel", {0, 30}, {1000, 50});
  downloadingProgressBarFill = Bar(download, "DownloadingProgressBar", {0, -30});
  // Hidden until a refresh finds the controller's panel active, which the call at the end of this
  // method may already do.
  panel.SetActive(false);

  // Dialogs go above the loading panel, their dim below the oldest.
  GameObject& layer = Child(root, "Dialogs", Vector2::Zero(), {1600, 1200});
  Stretch(layer);
  dialogLayer_ = layer.transform();
  GameObject& dim = TemplateParts::Panel(layer, "Dim", Vector2::Zero(), {1600, 1200}, kDim);
  Stretch(dim);
  dialogDim = &dim;
  dim.SetActive(false);
  // Shows the controller's present state at once. It has to come last, because it works on the
  // parts made above.
  Refresh();
}

// Prefers the controller set on this component, then one on the same object, then the
// application-wide one. The search runs on every call, so a controller that appears later is
// picked up.
ApplicationController* ApplicationPanelsController::Controller() const {
  if (ApplicationController* set = controller.Get()) return set;
  if (auto* beside = gameObject()->GetComponent<ApplicationController>()) return beside;
  return ApplicationController::ApplicationContext.Get();
}

void ApplicationPanelsController::Refresh() {
  ApplicationController* mirrored = Controller();
  // Without a controller the panels keep what they last showed.
  if (!mirrored) return;
  RefreshLoadingPanel(mirrored->LoadingPanel);
  RefreshDialogs(*mirrored);
}

void ApplicationPanelsController::RefreshLoadingPanel(const LoadingPanelState& state) {
  GameObject* panel = loadingPanel.Get();
  if (!panel) return;
  if (!state.exists) {
    // Start-up is over: the panel goes for good, as the controller's own does.
    platform::Object::Destroy(panel);
    // With the reference cleared, later refreshes return at the first test; the panel is not
    // rebuilt even if the state says again that it exists.
    loadingPanel = nullptr;
    return;
  }
  // Activity and texts are written only when they differ, while the fills and the group's values
  // are written on every refresh.
  if (panel->activeSelf() != state.active) panel->SetActive(state.active);
  if (platform::Image* fill = progressBarFill.Get()) fill->SetFillAmount(state.progressFill);
  if (platform::TextLabel* label = loadingLabel.Get(); label && label->text() != state.loadingLabel) label->SetText(state.loadingLabel);
  if (platform::CanvasGroup* group = downloadingCanvasGroup.Get()) {
    // The download part is hidden through its alpha and its object stays active. Whether it takes
    // input follows the separate interactable flag, not its visibility.
    group->SetAlpha(state.downloadingVisible ? 1.0f : 0.0f);
    group->SetInteractable(state.downloadingInteractable);
    group->SetBlocksRaycasts(state.downloadingInteractable);
  }
  if (platform::Image* fill = downloadingProgressBarFill.Get()) fill->SetFillAmount(state.downloadingFill);
  if (platform::TextLabel* label = downloadingLabel.Get(); label && label->text() != state.downloadingLabel)
    label->SetText(state.downloadingLabel);
}

void ApplicationPanelsController::RefreshDialogs(ApplicationController& controller) {
  std::vector<uint64_t> shown;
  for (auto it = shown_.begin(); it != shown_.end();) {
    // A dialog destroyed from outside counts as not shown; its request gets a new one.
    if (!it->second) {
      // erase returns the following entry, so the loop must not advance as well or it would skip
      // one.
      it = shown_.erase(it);
      continue;
    }
    shown.push_back(it->first);
    ++it;
  }
  const auto changes = ApplicationPanelsRules::Reconcile(controller.dialogs, shown);
  for (uint64_t id : changes.close) {
    // Indexing with [] adds no entry here, since every id to close was collected from shown_
    // above.
    if (DialogController* dialog = shown_[id].Get()) dialog->Close();
    shown_.erase(id);
  }
  for (uint64_t id : changes.open)
    if (auto index = ApplicationPanelsRules::IndexOf(controller.dialogs, id)) Open(controller.dialogs[*index]);
  // The dim follows the dialogs in shown_, not the requests, so a request that could not be opened
  // does not darken the screen by itself.
  if (GameObject* dim = dialogDim.Get(); dim && dim->activeSelf() != !shown_.empty()) dim->SetActive(!shown_.empty());
}

void ApplicationPanelsController::Open(const DialogRequest& request) {
  if (!platform::Templates::IsRegistered(DialogController::TemplateKey)) {
    platform::PlatformLog(platform::LogLevel::Error, "The dialog \"" + request.title + "\" cannot be shown: no dialog template.");
    // No entry is made in shown_, so while the request stands the next refresh tries again and
    // logs again.
    return;
  }
  auto* dialog = platform::Templates::Instantiate<DialogController>(DialogController::TemplateKey, dialogLayer_.Get());
  if (!dialog) {
    platform::PlatformLog(platform::LogLevel::Error, "The dialog \"" + request.title + "\" cannot be shown: no dialog template.");
    return;
  }
  dialog->Show(ApplicationPanelsRules::DetailsFor(request));
  // The id is copied because the request refers into the controller's list, which may have changed
  // by the time a button is pressed. The lambda ignores the button's number: any activation
  // answers the request.
  const uint64_t id = request.id;
  dialog->KeepSubscription(dialog->OnButtonActivated.Subscribe([this, id](int32_t) { Answer(id); }));
  shown_[id] = dialog;
}

void ApplicationPanelsController::Answer(uint64_t requestId) {
  // The dialog and its entry go before the controller acts. If the request is still listed after
  // the action, the next refresh finds it without a dialog and opens a new one.
  auto it = shown_.find(requestId);
  if (it != shown_.end()) {
    if (DialogController* dialog = it->second.Get()) dialog->Close();
    shown_.erase(it);
  }
  ApplicationController* mirrored = Controller();
  // The dialog is gone even when there is no controller left to tell.
  if (!mirrored) return;
  // The action may open the next dialog at once (a retry that fails again): the next refresh
  // shows it.
  if (auto index = ApplicationPanelsRules::IndexOf(mirrored->dialogs, requestId)) mirrored->PressDialogButton(*index);
}

DialogController* ApplicationPanelsController::DialogFor(uint64_t requestId) const {
  auto it = shown_.find(requestId);
  // The answer is also none when an entry remains but its dialog has been destroyed.
  return it == shown_.end() ? nullptr : it->second.Get();
}

// Forgets the dialogs without closing them; they were created in a layer beneath this component's
// own object.
void ApplicationPanelsController::OnDestroy() { shown_.clear(); }
