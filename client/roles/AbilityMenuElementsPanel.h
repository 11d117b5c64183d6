#pragma once
// The frame of the in-game player list: shows and hides it with the interface's
// IsGamePlayerListOpen flag in step, hides it for the who-died sequence and brings it back
// afterwards when it was open before, opens it for the vote, and answers the player-list
// toggle (on a phone any other right-side panel closes it, as the right side holds one panel
// at a time). While the streamer link counts viewers' votes the frame shows their feed: the
// portrait and name of the seat the viewers most want hanged, or the leading judgment, and a
// burst for every new vote.
//
// BaseAbilityButton is the type of the ability and info buttons other panels make from their
// templates; HudAbilityInfoMap an editor record of an ability's sprites and label.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/roles/AbilityMenuRules.h"
#include "client/roles/VoteParticleBurst.h"
#include "client/shell/TwitchVoteTallies.h"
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

class TwitchService;

class AbilityMenuElementsPanel final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<platform::GameObject> maximizeGO;
  bool m_isShowingBefore = false;
  bool m_didWDAH = false;
  // The streamer link the feed follows; the home registry's when unset (and there is one).
  TwitchService* twitch = nullptr;
  // One burst per seat (index = seat) for the viewers' hang votes.
  std::vector<platform::Ref<VoteParticleBurst>> _particlesPool;
  platform::Ref<platform::GameObject> _twitchFeed;
  platform::Ref<platform::Image> _hangVotePortrait;
  platform::Ref<platform::TextLabel> _hangVotePlayerName;
  platform::Ref<VoteParticleBurst> _guiltyHeadshotParticleSystem;
  platform::Ref<VoteParticleBurst> _innocentHeadshotParticleSystem;
  platform::Ref<VoteParticleBurst> _abstainHeadshotParticleSystem;
  std::shared_ptr<platform::Sprite> _guiltyHeadshotSprite;
  std::shared_ptr<platform::Sprite> _innocentHeadshotSprite;
  std::shared_ptr<platform::Sprite> _abstainHeadshotSprite;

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
  void HandleHangVoteStatsChanged(const TwitchHangVoteStats& stats);
  void HandleJudgementVoteStatsChanged(const TwitchJudgementVoteStats& stats);
  void HandleTrialDataChanged() { ValidateTwitchFeed(); }

 private:
  void Apply(AbilityMenuRules::Step step);
  // The portrait faded out (alpha 0) while no viewer's vote is counted, opaque white again with
  // the first one.
  bool ShowPortrait(bool anyVote);
  TwitchService* Link() const;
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
