#pragma once
// The frame of the in-game player list: shows and hides it with the interface's
// IsGamePlayerListOpen flag in step, hides it for the who-died sequence and brings it back
// afterwards when it was open before, opens it for the vote, and answers the player-list
// toggle (on a phone any other right-side panel closes it, as the right side holds one panel
// at a time). The streamer's feed area stays hidden until a streamer link reports tallies.
//
// BaseAbilityButton is the type of the ability and info buttons other panels make from their
// templates; HudAbilityInfoMap an editor record of an ability's sprites and label.

#include <cstdint>
#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/roles/AbilityMenuRules.h"
#include "client/shell/input/InputService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/Abilities.h"
#include "rules/roles/RoleEnums.h"

class AbilityMenuElementsPanel final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<platform::GameObject> maximizeGO;
  bool m_isShowingBefore = false;
  bool m_didWDAH = false;
  platform::Ref<platform::GameObject> _twitchFeed;
  platform::Ref<platform::Image> _hangVotePortrait;
  platform::Ref<platform::TextLabel> _hangVotePlayerName;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void Show();
  void Hide();
  void Toggle();
  bool IsShowing() const;
  void ValidateVisibility();
  void ValidateTwitchFeed();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleOnGameInfoChanged(const GameInfo& info);

 private:
  void Apply(AbilityMenuRules::Step step);
  platform::SubscriptionSet subscriptions_;
};

class BaseAbilityButton final : public UIController {
 public:
  platform::Ref<platform::Image> abilityIcon;
};

struct HudAbilityInfoMap {
  AbilityType RoleAbilityType = AbilityType::NONE;
  ::Role Role = ::Role::NONE;
  std::string SourceImageSprite;
  std::string PressedSprite;
  std::string DisabledSprite;
  std::string IconSprite;
  std::string l10nLabelKey;
  InputService::HotKey::HotKeyType hotKeyType{};
  int32_t DisplayPriority = 0;
};
