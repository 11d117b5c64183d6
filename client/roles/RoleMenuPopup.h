#pragma once
// The small menu a right click on a role opens at the pointer, wherever the role shows: the
// role's icon and coloured name, and the entries the click's place, the game phase and the
// local player's part allow: cross a role list row out or back in, show or hide the role's card
// (a bucket's random-role list), show a modifier's card, add the role, bucket or modifier card
// to the lobby deck or take it out, ban or unban it, and put a mention of it into the chat.
//
// Deck edits pass the deck gate and go to the game server; nothing here changes the deck, every
// deck view redraws from the server's answer. One container on the popup layer owns at most
// one menu: every role click closes the open one, a second right click on the same role only
// closes it, and player and keyword clicks close it too.

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/InputMasks.h"
#include "client/ui/PopupHost.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/observations/GameObservations.h"

namespace RoleMenuRules {

// The values never offered for a deck edit.
bool IsListable(Role role);
// The actions refuse these: no role to show, edit or mention.
bool IsInvalidForDeck(Role role);
// Show and mention refuse only these.
bool IsInvalidForCard(Role role);

// The host edits the deck: the lobby of a custom game, for the holder of the start capability.
bool HostEdit(GamePhase phase, GameType type, bool isHost);

// The role's place in the deck as the menu reads it.
struct DeckState {
  bool allowAdd = false;
  bool allowRemove = false;
  bool isBan = false;
  bool operator==(const DeckState&) const = default;
};
DeckState FromDeck(const RoleDeckBuilder& deck, Role role);

struct Situation {
  Role role = Role::NONE;
  DeckState deck;
  bool fromRoleListRow = false;
  bool rowCrossedOut = false;
  GamePhase phase = GamePhase::NONE;
  bool hostEdit = false;
};

struct Entries {
  bool crossOut = false;
  bool showRoleCard = false;
  bool showGameModifier = false;
  bool addToDeck = false;
  bool removeFromDeck = false;
  bool ban = false;
  bool unban = false;
  bool addModifierCard = false;
  bool removeModifierCard = false;
  bool insertMention = false;
  bool operator==(const Entries&) const = default;
};
Entries Visible(const Situation& s);

// What a role click does to the menu; `openRole` is the role the open menu was made for.
struct Route {
  bool close = false;
  bool open = false;
  bool operator==(const Route&) const = default;
};
Route OnRoleClick(const RoleClickData& click, bool menuOpen, Role openRole, bool hasTemplate);

// The label keys of the entries that have one.
std::string CrossOutKey(bool crossedOut);
std::string ShowKey(Role role, bool open);
std::string AddKey(Role role);
std::string RemoveKey(Role role);
std::string MentionKey(Role role);

}  // namespace RoleMenuRules

class RoleListItem;

class RoleMenuPopupController final : public UIController {
 public:
  static constexpr float kNudgePos = 120.0f;

  platform::Ref<platform::Image> HeaderRoleIconImage;
  platform::Ref<platform::TextLabel> RoleLabel;
  std::shared_ptr<const UIRoleData> roleData;
  std::string UnknownRoleSprite;
  platform::Ref<platform::GameObject> CrossOutPanelGO;
  platform::Ref<platform::TextLabel> CrossOutLabel;
  platform::Ref<platform::GameObject> ShowRoleCardPanelGO;
  platform::Ref<platform::TextLabel> ShowRoleCardLabel;
  platform::Ref<platform::Image> RoleIconImage;
  platform::Ref<platform::GameObject> ShowGameModifierPanelGO;
  platform::Ref<platform::GameObject> InsertToHostRoleListPanelGO;
  platform::Ref<platform::TextLabel> InsertToHostRoleListLabel;
  platform::Ref<platform::GameObject> RemoveFromHostRoleListPanelGO;
  platform::Ref<platform::TextLabel> RemoveFromHostRoleListLabel;
  platform::Ref<platform::GameObject> AddBanToHostRoleListPanelGO;
  platform::Ref<platform::GameObject> RemoveBanFromHostRoleListPanelGO;
  platform::Ref<platform::GameObject> InsertGameModToHostRoleListPanelGO;
  platform::Ref<platform::GameObject> RemoveGameModFromHostRoleListPanelGO;
  platform::Ref<platform::GameObject> InsertMentionPanelGO;
  platform::Ref<platform::TextLabel> InsertMentionLabel;
  platform::Ref<RaiseEventIfClickedOutside> raiseEventIfClickedOutside;
  bool UsesScreenSpaceCamera = false;
  float nudgePos = kNudgePos;
  platform::Ref<platform::RectTransform> m_rectTransform;
  Role m_role = Role::NONE;
  bool m_allowAdd = false;
  bool m_allowRemove = false;
  bool m_isBan = false;
  platform::Ref<platform::Component> m_popupOwner;

  void Start() override;
  void OnDestroy() override;

  void Show(Role role, platform::RectTransform* parentRect, bool overrideToUseScreenSpaceCamera, bool allowAdd,
            bool allowRemove, bool isBan, platform::Component* owner);
  void Close();
  void Validate();
  void InitializeRolePanel();

  void OnClickClose();
  void OnClickCrossOut();
  void OnClickShowRoleCard();
  void OnClickAddRoleToRoleList();
  void OnClickRemoveRoleFromRoleList();
  void OnClickAddBanToRoleList();
  void OnClickRemoveBanFromRoleList();
  void OnClickInsertRoleMention();

  // The entries as they stand now.
  RoleMenuRules::Situation CurrentSituation() const;

 private:
  RoleListItem* OwnerRow() const;
  void Place();
  void BroadcastClick(bool mention);

  platform::SubscriptionSet subs_;
};

class RoleMenuPopupElementsPanel final : public UIController, public PopupHost<RoleMenuPopupController> {
 public:
  platform::Ref<RoleMenuPopupController> RoleMenuPopupTemplate;
  platform::Ref<platform::RectTransform> m_rectTransform;
  RoleClickData m_roleClickData;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void CloseRoleMenuIfOpen();
  void HandleOnRoleClicked(const RoleClickData& click);

 private:
  platform::SubscriptionSet subs_;
};

void RegisterRoleMenuTemplates();
// The role menu's container and its hidden menu on the role menu canvas.
void BuildRoleMenuPanels(HudCanvas canvas, platform::GameObject& root);
