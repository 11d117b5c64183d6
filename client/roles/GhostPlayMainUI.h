/*
 * Declares four components that share no direct links except through the interface state, the
 * store and the tutorial service. The window writes the open flag, the marker reads it, and the
 * explainer creates the topic popup from a template. Each holds its event subscriptions as members
 * and releases them in OnDestroy, since the handlers capture the object's own pointer.
 */
#pragma once
// The ghost-play window of the HUD, opened and closed by its interface trigger; the marker
// that tells a ghost one of their bets changed while the window was closed; and the
// explainer offered to a player who just died, with its four further-reading topics.

#include <cstdint>

#include "client/game/GameInterfaceService.h"
#include "client/roles/GhostPlayRules.h"
#include "client/shell/FTUEService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/BetInfo.h"
#include "rules/observations/PlayerObservations.h"

// A declaration is enough here because the window only holds a reference; the .cpp includes the
// full type to call OnClose.
class GhostPlayCreateBetUI;

class GhostPlayMainUI final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> canvasGroup;
  // May be unset. OnClose resets it together with the window.
  platform::Ref<GhostPlayCreateBetUI> createBetUI;
  platform::Ref<platform::Button> closeButton;

  void Awake() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void OnCloseClick();
  void OnClose();
  bool IsShown() const;

 private:
  platform::SubscriptionSet subscriptions_;
};

// Keeps no visibility state of its own: each event leads to ValidateSplat, which reads the store
// and the open flag again.
class GhostPlayNotificationSplatController final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> splatGO;

  void Awake() override;
  // Checks again on every enabling, so the marker matches the current state and not the one it was
  // left in.
  void OnEnable() override { ValidateSplat(); }
  void OnDestroy() override { subscriptions_.Clear(); }
  void ValidateSplat();
  bool IsSplatVisible() const;
  // The bet passed in is ignored, as IsSplatVisible reads the store itself.
  void OnSplattableBet(const std::shared_ptr<BetInfo>&) { ValidateSplat(); }
  void OnIsGhostPlayUiToggle(bool open);

 private:
  platform::SubscriptionSet subscriptions_;
};

// A short-lived copy made by the explainer. Closing destroys it, so each opening needs a new copy
// and a SetTopic call.
class GhostPlayLearnMorePopup final : public UIController {
 public:
  using LearnMoreType = GhostPlayRules::LearnMoreType;
  platform::Ref<platform::TextLabel> learnMoreTitle;
  platform::Ref<platform::TextLabel> learnMoreText;
  platform::Ref<platform::Button> closeButton;

  void Awake() override;
  void OnDestroy() override { close_.Reset(); }
  void SetTopic(LearnMoreType type);
  void OnCloseClick();
  void OnClose();
  LearnMoreType topic = LearnMoreType::HAUNT;

 private:
  // A single handle is enough, as the close button is the only event source.
  platform::Subscription close_;
};

// Lives as long as its canvas and is shown or hidden through the canvas group, while its topic
// popups come and go.
class GhostPlayExplainerPopup final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<platform::TextLabel> ghostPointsText;
  // The pattern for topic popups; it stays inactive and is never shown itself.
  platform::Ref<GhostPlayLearnMorePopup> learnMorePopupTemplate;
  platform::Ref<platform::Animator> animator;
  // The copy opened last, kept so that OpenTopic can remove it before opening another.
  platform::Ref<GhostPlayLearnMorePopup> learnMorePopup;
  platform::Ref<platform::Button> closeButton;
  // The four topic buttons, in topic order.
  platform::Ref<platform::Button> learnMoreButtons[4];

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void Show();
  void UpdateGhostPoints();
  void OnCloseClick();
  void OnClose();
  // These four handlers name their topic directly and do not depend on the order of
  // learnMoreButtons.
  void OnClickLearnMoreHaunt() { OpenTopic(GhostPlayRules::LearnMoreType::HAUNT); }
  void OnClickLearnMoreMinigame() { OpenTopic(GhostPlayRules::LearnMoreType::MINIGAME); }
  void OnClickLearnMoreDeathGuess() { OpenTopic(GhostPlayRules::LearnMoreType::GUESSING); }
  void OnClickLearnMoreHunt() { OpenTopic(GhostPlayRules::LearnMoreType::HUNT); }
  void ShowTutorialTip(TutorialTip tip);
  void HandleOnMyDiscussionPlayerChanged(const DiscussionPlayerState& state);
  bool IsShown() const;

 private:
  void OpenTopic(GhostPlayRules::LearnMoreType type);
  platform::SubscriptionSet subscriptions_;
};

// Naming the underlying type lets the enum be passed by value without its full definition.
enum class HudCanvas : uint8_t;
namespace platform {
class GameObject;
}
void RegisterGhostPlayTemplates();
// The ghost-play canvas's window, marker and explainer.
void BuildGhostPlayPanels(HudCanvas canvas, platform::GameObject& root);
