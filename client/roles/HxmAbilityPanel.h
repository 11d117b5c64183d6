#pragma once
// The in-game player list: one row per seat with the player's number, name, headshot, known
// role, effect icons, the weight of the votes against the seat, and up to two target buttons.
// Every vote and night pick starts from a tap on a target button, which sends one menu choice
// to the game server; the server decides whether it stands. The panel decides which rows and
// buttons exist and which rows the selected filter shows; both recompute everything from the
// simulation at each change (PlayerListRules holds the rules).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/game/UIRoleData.h"
#include "client/ui/PlayerRowClick.h"
#include "client/roles/PlayerListRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"

class GameSimulation;
class PlayerEffectPopup;

class HxmAbilityPanelListItem final : public UIController {
 public:
  platform::Ref<platform::Image> playerHeadshot;
  platform::Ref<RightClickable> playerNameButton;
  platform::Ref<RightClickable> playerHeadshotButton;
  platform::Ref<RightClickable> roleIconButton;
  platform::Ref<FWK_Button> choice1Button;
  platform::Ref<FWK_Button> choice2Button;
  platform::Ref<platform::CanvasGroup> choice1ButtonCanvasGroup;
  platform::Ref<platform::CanvasGroup> choice2ButtonCanvasGroup;
  platform::Ref<platform::TextLabel> choice1Text;
  platform::Ref<platform::TextLabel> choice2Text;
  platform::Ref<platform::Image> choice1Sprite;
  platform::Ref<platform::Image> choice2Sprite;
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::TextLabel> playerNumber;
  platform::Ref<platform::TextLabel> voteTally;
  Role playerRole = Role::NONE;
  platform::Ref<platform::TextLabel> playerRoleText;
  platform::Color deadPlayerNameColor{0.55f, 0.55f, 0.55f, 1};
  platform::Ref<platform::GameObject> halo;
  // The role display table the panel hands over; none leaves the buttons' faces as they are.
  const UIRoleData* uiRoleData = nullptr;
  platform::Ref<PlayerEffectPopup> playerEffectPopup;
  int32_t characterPosition = -1;
  platform::Ref<platform::Image> effectImage1;
  platform::Ref<platform::Image> effectImage2;
  // The effects the popup lists while the icons are folded.
  std::vector<PlayerEffectInfo> popupEffects;
  // The face each button shows (verb key and icon key), for the look and for tests.
  PlayerListRules::ButtonFace choice1Face;
  PlayerListRules::ButtonFace choice2Face;

  void Awake() override;
  void OnDestroy() override;

  void SetData(int32_t position, const std::string& name, const std::string& headshot, bool hasChoice1, bool hasChoice2,
               bool isAlive);
  void SetKnownRole(Role role, FactionType faction);
  void SetEffects(const PlayerEffects& effects);
  // The streamer's hang-vote bar: its object and rectangle, the row's width (the full bar), the
  // width it heads for and its smoothing (critically damped, 0.1 s, at most 800 units a second).
  platform::Ref<platform::GameObject> twitchVoteBar;
  platform::Ref<platform::RectTransform> _twitchVoteBarRect;
  float _twitchVoteBarStartWidth = 0;
  float _twitchVoteBarTargetWidth = 0;
  float _twitchVoteCurrentVelocity = 0;
  float _twitchVoteInterpTime = 0.1f;
  float _twitchVoteInterpMaxSpeed = 800;

  // The bar's share of the viewers' hang votes (0 to 1): shown unless about 0, growing or
  // shrinking towards its width over the next frames.
  void SetTwitchVoteBar(float pct);
  float TwitchVoteShare() const { return twitchVoteShare_; }
  void Update() override { StepTwitchVoteBar(static_cast<float>(platform::Time::deltaTime())); }
  void StepTwitchVoteBar(float deltaSeconds);

  void OnClickChoice1();
  void OnClickChoice2();
  void OnClickPlayer(PointerButton button, PlayerRowClick::ModifierKeys keys);
  void OnClickRoleButton(PointerButton button, PlayerRowClick::ModifierKeys keys);
  void ShowEffectPopup();
  void HideEffectPopup();

  void OverrideIconAndText(OverrideAbilityType overrideType);
  void DeselectSpecialAbility();
  void UpdateMyVotingTally();

  void HandleForceDeselect(bool deselect);
  void HandlePlayPhaseChanged();
  void OnGameInfoChanged(const GameInfo& info);
  void HandleIconAndVerbOverride(OverrideAbilityType value) { OverrideIconAndText(value); }

 private:
  void Send(const PlayerListRules::ChoiceTap& tap);
  void ApplyFace(const PlayerListRules::ButtonFace& face, platform::TextLabel* text, platform::Image* sprite,
                 PlayerListRules::ButtonFace& shown);
  void Iconify(platform::Image* image, const PlayerEffectInfo& effect);
  static void ClearEffectImage(platform::Image* image);
  platform::SubscriptionSet subscriptions_;
  std::vector<platform::Subscription> effectTriggers_;
  float twitchVoteShare_ = 0;
  platform::Color aliveNameColor_{1, 1, 1, 1};  // the layout's own, kept for a player alive again
};

class HxmAbilityPanel final : public UIController {
 public:
  using FilterType = PlayerListRules::FilterType;

  platform::Ref<platform::GameObject> nightTutorialTip;
  platform::Ref<platform::GameObject> votingTutorialTip;
  // Rows are made from this registered template under `listParent`.
  std::string itemTemplateKey = "HxmAbilityPanelListItem";
  platform::Ref<platform::GameObject> listParent;
  platform::Ref<FWK_Button> allFilterBtn;
  platform::Ref<FWK_Button> livingFilterBtn;
  platform::Ref<FWK_Button> factionFilterBtn;
  platform::Ref<FWK_Button> targetFilterBtn;
  platform::Ref<FWK_Button> graveyardFilterBtn;
  platform::Ref<PlayerEffectPopup> playerEffectPopup;
  // The groups the rows' first and second target buttons join: one pick per group.
  platform::Ref<FWK_ButtonGroup> choice1Group;
  platform::Ref<FWK_ButtonGroup> choice2Group;
  std::vector<platform::Ref<HxmAbilityPanelListItem>> playerListPlayers;
  FilterType selectedFilter = FilterType::SHOW_LIVING;
  // The audience's hang votes, given by the streamer link while it is connected; none: no bars.
  const TwitchHangVoteStats* hangVoteStats = nullptr;
  // Whether that link is connected now; unset: not connected.
  std::function<bool()> streamerLinkConnected;
  // The role display table; loaded from the content when the panel starts unless given.
  std::optional<UIRoleData> uiRoleData;

  void Start() override;
  void OnDestroy() override;

  void FilterList();
  void SetFilterAvailability();
  void SetAutoFilterByPhase();
  bool IsPlayerTargetable(int32_t position) const;
  static bool IsRoleKnown(Role role) { return PlayerListRules::IsRoleKnown(role); }
  void ValidateList() { CreateListItems(); }

  void OnClickFilterAll() { OnClickFilter("FilterAll", FilterType::SHOW_ALL); }
  void OnClickFilterLiving() { OnClickFilter("FilterLiving", FilterType::SHOW_LIVING); }
  void OnClickFilterFaction() { OnClickFilter("FilterFaction", FilterType::SHOW_FACTION); }
  void OnClickFilterTargets() { OnClickFilter("FilterTargets", FilterType::SHOW_TARGETABLE); }
  void OnClickFilterGraveyard() { OnClickFilter("FilterGraveyard", FilterType::SHOW_DEAD); }

  void HandlePlayPhaseChanged();
  void HandleMenuChoiceChanged();
  void HandleKnownRolesChanged();
  void HandlePlayerEffectsChanged(const PlayerEffects& effects);

  // The rows the filter shows, by seat.
  std::vector<int32_t> ShownSeats() const;
  HxmAbilityPanelListItem* RowAt(int32_t seat) const;

 private:
  void OnClickFilter(const char* logLine, FilterType filter);
  void CreateListItems();
  void Reset();
  void AddRow();
  void CheckForTutorialTimings();
  void SelectFilterButton(FWK_Button* button);
  platform::SubscriptionSet subscriptions_;
  bool hasGame_ = false;
};
