#pragma once
// The player popup and its host. A plain left or right click on a player anywhere in the game
// scene opens a small popup for that player at the pointer: who the player is (name, seat,
// headshot, host and disconnected marks, how and when they died, their role when known) and
// every action on them (mention, whisper, elder tell, ignore, report, add friend, read the
// will or the death note, and for the lobby host promote and kick). The popup re-evaluates its
// elements whenever the player's state changes and closes when the context changes. The host
// keeps at most one popup open and shows the read-only will and death-note views it asks for.

#include <cstdint>
#include <memory>
#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/hud/PlayerPopupRules.h"
#include "rules/observations/GameObservations.h"
#include "client/ui/InputMasks.h"
#include "client/ui/PopupHost.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

class DeathNoteCommonElementsPanel;
class LastWillCommonElementsPanel;
struct KillRecord;

class PlayerPopupController final : public UIController {
 public:
  static constexpr float kFriendMessageSeconds = 5.0f;

  platform::Ref<platform::GameObject> PositionPanelGO;
  platform::Ref<platform::Image> PositionCircleImage;
  platform::Ref<platform::Image> HeadshotImage;
  platform::Ref<platform::TextLabel> PositionLabel;
  platform::Ref<platform::GameObject> DisconnectedPanelGO;
  platform::Ref<platform::TextLabel> PlayerNameLabel;
  platform::Ref<platform::GameObject> PlayerIsHostPanelGO;
  platform::Ref<platform::GameObject> DeathInfoPanelGO;
  platform::Ref<platform::TextLabel> DeathInfoLabel;
  platform::Ref<platform::GameObject> KilledByPanelGO;
  platform::Ref<platform::TextLabel> KilledByLabel;
  platform::Ref<platform::GameObject> SeparatorPanelGO;
  platform::Ref<platform::GameObject> PromoteHostPanelGO;
  platform::Ref<platform::GameObject> KickFromLobbyPanelGO;
  platform::Ref<platform::GameObject> RolePanelGO;
  platform::Ref<platform::TextLabel> RoleLabel;
  platform::Ref<platform::Image> RoleIcon;
  std::shared_ptr<const UIRoleData> roleData;
  std::shared_ptr<platform::Sprite> UnknownRoleSprite;
  platform::Ref<platform::GameObject> LastWillPanelGO;
  platform::Ref<platform::GameObject> DeathNotePanelGO;
  platform::Ref<platform::GameObject> InsertMentionPanelGO;
  platform::Ref<platform::GameObject> WhisperPanelGO;
  platform::Ref<platform::GameObject> ElderTellPanelGO;
  platform::Ref<platform::GameObject> IgnorePanelGO;
  platform::Ref<platform::GameObject> IgnoreButtonGO;
  platform::Ref<platform::GameObject> UnignoreButtonGO;
  platform::Ref<platform::GameObject> ReportPanelGO;
  platform::Ref<platform::GameObject> AddFriendPanelGO;
  platform::Ref<RaiseEventIfClickedOutside> raiseEventIfClickedOutside;
  bool UsesScreenSpaceCamera = false;
  platform::Event<int32_t> OnClickLastWill;
  platform::Event<int32_t> OnClickDeathNote;
  // Raised once when the popup closes, before it goes at the end of the frame.
  platform::Event<> OnClosed;
  float nudgePos = 120;

  void OnDestroy() override;

  void Show(const DiscussionPlayerState& discussionPlayerState, platform::RectTransform* parentRect,
            bool suppressInsertMention, bool overrideToUseScreenSpaceCamera);
  void Validate();
  void Refresh();
  void Close();
  bool IsClosed() const { return closed_; }
  bool IsMe() const;
  const DiscussionPlayerState& Shown() const { return m_discussionPlayerState; }
  // What the elements depend on, read from the game now.
  PlayerPopupRules::PopupState ReadState() const;

  void OnClickClose();
  void OnClickInsertMentionButton();
  void OnClickWhisperPlayer();
  void OnClickElderTellPlayer();
  void OnClickIgnorePlayer();
  void OnClickUnignorePlayer();
  void OnClickReportPlayer();
  void OnClickAddFriend();
  void OnClickRoleButton();
  void OnClickLastWillButton();
  void OnClickDeathNoteButton();
  void OnClickPromoteToHostButton();
  void OnClickKickFromLobbyButton();
  void PostNotice(const DiscussionPlayerState& state, std::string_view lookupKey, const std::string& style,
                  bool doMentionReplacement);

  void HandleOnMyPlayerChanged(const DiscussionPlayerState& state);
  void HandleOnDiscussionPlayerUpdated(int32_t position, const DiscussionPlayerState& state);
  void HandleKnownRolesChanged();
  void HandleOnWhoDiedAndHow(int32_t playerNumber);
  void OnGameInfoChanged(const GameInfo& info);

 private:
  void Subscribe();
  void Place();
  void ValidateRole(const KillRecord* record);
  void Ignore(bool muted, std::string_view noticeKey);
  void HostAction(HostActionType action);
  void FriendMessage(std::string_view key, const std::string& name);

  platform::Ref<platform::RectTransform> m_rectTransform;
  DiscussionPlayerState m_discussionPlayerState;
  Role m_role = Role::NONE;
  Role m_hiddenRole = Role::NONE;
  bool m_hasLastWill = false;
  bool m_hasDeathNote = false;
  bool m_suppressInsertMention = false;
  bool closed_ = false;
  platform::SubscriptionSet subscriptions_;
};

class PlayerPopupElementsPanel final : public UIController,
                                       public PopupHost<PlayerPopupController, &PlayerPopupController::IsClosed> {
 public:
  platform::Ref<PlayerPopupController> PlayerPopupTemplate;
  platform::Ref<LastWillCommonElementsPanel> lastWillCommonElementsPanel;
  platform::Ref<DeathNoteCommonElementsPanel> deathNoteCommonElementsPanel;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HandleOnPlayerClicked(const PlayerClickData& click);
  void ClosePlayerPopupIfOpen();
  void HandleOnOtherClicked() { ClosePlayerPopupIfOpen(); }
  void HandleOnClickLastWill(int32_t position);
  void HandleOnClickDeathNote(int32_t position);
  void HandleOnClickCloseLastWill();
  void HandleOnClickCloseDeathNote();
 private:
  platform::Ref<platform::RectTransform> m_rectTransform;
  platform::SubscriptionSet subscriptions_;
  platform::SubscriptionSet popupSubscriptions_;
};
