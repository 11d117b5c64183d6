#pragma once
// Which heads-up-display canvases of the game scene exist. Every canvas is a template with a
// GameCanvas root, in a desktop and a phone form; the manager re-runs fixed rules on every change
// of the game information, the trial, the lobby and the local player's own record, makes a
// canvas when its rule starts to hold and destroys it (with every panel on it) when the rule
// stops holding. A few canvases live for the whole scene. The rules themselves are one pure
// function of HudCanvasState, so they are tested without a scene.
//
// Short hides (cinematics, the trial, who-died, the admin scene) destroy nothing: each canvas
// hides itself through its canvas group.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/GameCanvas.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/UIController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "platform/ui/UiElements.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"

// Everything the rules read, taken at one moment.
struct HudCanvasState {
  bool hasGame = false;  // the simulation exists; without it every phase query answers false
  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  GameType gameType = GameType::None;
  bool lobbyShuttingDown = false;
  bool alive = false;
  bool onTrial = false;  // I am the defendant of a trial under way
  bool canParticipateInTrial = false;
  TrialPhase trialPhase = TrialPhase::NONE;
  bool homeSceneLoaded = false;

  friend bool operator==(const HudCanvasState&, const HudCanvasState&) = default;
  // The state of the running game.
  static HudCanvasState Current();
};

// Whether a canvas's rule holds. Start canvases always hold; the developer canvas never does
// (only its toggle makes it).
bool HudCanvasRuleHolds(HudCanvas canvas, const HudCanvasState& state);
// The template keys of every canvas that the rules and the start keep in a layout.
std::set<std::string> HudCanvasesFor(const HudCanvasState& state, bool phoneLayout);

// The states the game may pass into next from `state`, whose canvases are worth building ahead:
// before the first game information the lobby (of the game type known, else a classic one),
// from the lobby the names and the first day, from the names the first day, from a day its
// trial, its deaths, the local player's own death and the results. None before the game is known.
std::vector<HudCanvasState> UpcomingHudCanvasStates(const HudCanvasState& state);

// Whether the local player may cast a judgment vote: a dead player only with the ghost
// modifier card in the deck, never the defendant, else by the trial capability.
bool CanParticipateInTrial(bool alive, bool deckHasGhostModifier, int32_t myPosition, int32_t defendantPosition,
                           Capability capability);

class GameCanvasManager final : public platform::Component, public IScreenModeResponder {
 public:
  // Raised as a canvas is made (true) or destroyed (false), with its template key.
  static platform::Event<std::string_view, bool>& OnCanvasChanged();

  platform::Camera* uiCamera = nullptr;
  std::set<GamePhase> chattablePhases_{GamePhase::PICK_NAMES, GamePhase::LOBBY, GamePhase::PLAY, GamePhase::RESULTS};
  // The layout in use; read from the screen mode at every run unless a test sets it.
  std::function<bool()> isPhoneLayout;

  // Builds the canvases an upcoming phase will make while the current one waits, one a frame,
  // asleep (inactive, none of their panels awake) under the manager; the rule that makes such
  // a canvas wakes the built one instead of building it then, so the frame in which a phase
  // starts does not build twenty canvases at once. What a woken canvas shows is what a fresh
  // one would: its panels wake and start from the game's state at that moment.
  bool prepareAhead = true;

  GameCanvasManager();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void SetScreenMode(ScreenMode screenMode) override;

  void HandleOnGameInfoChanged();
  void HandleOnLobbyInfoChanged();
  void HandleTrialDataChanged();
  void HandleOnMyDiscussionPlayerChanged();
  // Runs every canvas of one rule (phone instances first) against the state of the moment.
  void Manage(HudCanvasRule rule);
  // Makes the canvas from its template when it should show and is absent, destroys it when it
  // should not show and is there; nothing otherwise.
  void ManageUi(bool shouldShowUi, std::string_view templateKey, platform::Ref<GameCanvas>& instance);
  void ManageUi(const std::function<bool()>& shouldShowUi, std::string_view templateKey,
                platform::Ref<GameCanvas>& instance) {
    ManageUi(shouldShowUi(), templateKey, instance);
  }
  static bool CanParticipateInTrial();
  void OnQuadDoubleTap() { ToggleDevMenu(); }
  void ToggleDevMenu();

  // The canvas in that layout, null while it does not exist.
  GameCanvas* Instance(HudCanvas canvas, bool phoneLayout) const;
  GameCanvas* SettingsElementsCanvasInstance() const { return settingsInstance_.Get(); }
  // The template keys of every existing canvas but the settings one.
  std::set<std::string> ExistingCanvases() const;
  bool Started() const { return started_; }
  // How many canvases are built ahead and asleep.
  size_t PreparedCount() const;
  // Builds the next canvas an upcoming phase will make, if any; true when it built one.
  bool PrepareNext();

 private:
  platform::Routine StartWhenReady();
  bool PhoneLayout() const { return isPhoneLayout(); }
  platform::Ref<GameCanvas>& Slot(HudCanvas canvas, bool phoneLayout) {
    return instances_[phoneLayout ? 1 : 0][static_cast<size_t>(canvas)];
  }

  std::array<std::array<platform::Ref<GameCanvas>, kHudCanvasCount>, 2> instances_;
  // Canvases built ahead, asleep under preparedHolder_ (an inactive child of the manager).
  std::array<std::array<platform::Ref<GameCanvas>, kHudCanvasCount>, 2> prepared_;
  platform::Ref<platform::GameObject> preparedHolder_;
  // The state and layout in which nothing was left to build ahead: the frames of a settled
  // phase ask nothing more until it changes.
  std::optional<std::pair<HudCanvasState, bool>> nothingLeftFor_;
  platform::Ref<GameCanvas> settingsInstance_;
  platform::SubscriptionSet subscriptions_;
  bool started_ = false;
};

// A screen with a single canvas of its own.
class HudController : public UIController {
 public:
  platform::Ref<platform::Canvas> m_hudCanvas;
  platform::Canvas* HudCanvas() const { return m_hudCanvas.Get(); }
  void Awake() override;
  void Initialize(platform::Camera* uiCamera);
};

// Makes its UI template at the scene root once start-up has finished and hands the camera to
// the controller on it.
class HudLoader final : public platform::Component {
 public:
  platform::Template uiTemplate;
  platform::Camera* UICamera = nullptr;
  void Start() override;

 private:
  platform::Routine LoadWhenReady();
};
