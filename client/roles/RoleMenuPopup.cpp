/*
 * Runs the role menu from the click that opens it to the action it performs. The container hears
 * role clicks from the game interface, closes the open menu and, if the routing allows, copies the
 * hidden template and shows it with the role's state in the deck. The menu turns that state, the
 * game phase and the host check into visible entries through rule functions that work from their
 * arguments. Button handlers then call the game simulation, the owning list row or the click
 * broadcast. The deck flags are taken once on opening, so a finished action closes the menu
 * instead of refreshing it.
 */
#include "client/roles/RoleMenuPopup.h"

#include <algorithm>
#include <array>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RandomRoleList.h"
#include "client/roles/RoleCardPopup.h"
#include "client/roles/RoleDeckHelper.h"
#include "client/roles/RoleList.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/audio/Sounds.h"
#include "client/ui/PopupController.h"
#include "client/ui/PopupPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// Adding a role to the deck clicks with the second click.
constexpr std::string_view kAddSound = Sounds::CLICK2;

bool Contains(const std::vector<Role>& list, Role role) { return std::find(list.begin(), list.end(), role) != list.end(); }

// Reads the phase, game type and host state afresh on each call. Both the drawing of the entries
// and the deck handlers use it, so an entry drawn earlier is still judged by the state at the
// moment of the click.
bool HostEditNow() {
  const GameView game = RolesGame().Game();
  return RoleMenuRules::HostEdit(game.GetCurrentGamePhase(), game.GetCurrentGameType(), game.AmIHost());
}

}  // namespace

namespace RoleMenuRules {

// Rules out the deck entries only; the card and mention entries do not ask it. NONE and UNKNOWN
// pass here, and the deck handlers refuse them through IsInvalidForDeck.
bool IsListable(Role role) {
  static constexpr std::array kNonListable{Role::STONED, Role::HIDDEN, Role::WAR, Role::DEATH, Role::PESTILENCE, Role::FAMINE};
  return std::find(kNonListable.begin(), kNonListable.end(), role) == kNonListable.end();
}

bool IsInvalidForDeck(Role role) {
  return role == Role::NONE || role == Role::UNKNOWN || role == Role::HIDDEN || role == Role::STONED;
}

bool IsInvalidForCard(Role role) { return role == Role::NONE || role == Role::UNKNOWN; }

bool HostEdit(GamePhase phase, GameType type, bool isHost) {
  return phase == GamePhase::LOBBY && GameTypeExtensions::IsCustomVariant(type) && isHost;
}

DeckState FromDeck(const RoleDeckBuilder& deck, Role role) {
  const bool banned = Contains(deck.bannedRoles, role);
  const bool modifier = Contains(deck.modifierCards, role);
  // In the order add, remove, ban: a role absent from the deck gives {true, false, false}, one
  // already in it {true, true, false}, since a further copy may be asked for, a banned one {false,
  // true, true}, and a modifier card in the deck {false, true, false}.
  return {!banned && !modifier, Contains(deck.roles, role) || banned || modifier, banned};
}

Entries Visible(const Situation& s) {
  const bool shownPhase = s.phase == GamePhase::LOBBY || s.phase == GamePhase::PICK_NAMES || s.phase == GamePhase::PLAY;
  const bool modifier = RoleExtensions::IsModifierCard(s.role);
  const bool bucket = RoleExtensions::IsBucket(s.role);
  // Modifier cards are left out here because they have their own pair of add and remove entries
  // below; without this a modifier would show both pairs.
  const bool roleEdit = s.hostEdit && IsListable(s.role) && !modifier;
  Entries e;
  e.crossOut = s.fromRoleListRow;
  e.showRoleCard = shownPhase && !modifier;
  e.showGameModifier = shownPhase && modifier;
  e.addToDeck = roleEdit && s.deck.allowAdd;
  // A banned role also has allowRemove set, so isBan decides between the remove and unban entries.
  // For a listable, non-bucket role under host edit, {true, true, false} shows add, remove and
  // ban, while {false, true, true} shows unban alone among the deck entries.
  e.removeFromDeck = roleEdit && s.deck.allowRemove && !s.deck.isBan;
  e.ban = roleEdit && !bucket && s.deck.allowAdd && !s.deck.isBan;
  e.unban = roleEdit && !bucket && s.deck.allowRemove && s.deck.isBan;
  e.addModifierCard = s.hostEdit && modifier && s.deck.allowAdd;
  e.removeModifierCard = s.hostEdit && modifier && s.deck.allowRemove;
  e.insertMention = shownPhase;
  return e;
}

Route OnRoleClick(const RoleClickData& click, bool menuOpen, Role openRole, bool hasTemplate) {
  // An open menu is to close whatever the click was; only the opening of a new one depends on the
  // checks that follow.
  Route route{menuOpen, false};
  if (!RoleClickRouting::RoleMenuOpens(click) || !hasTemplate) return route;
  // This makes the second click a toggle: with the menu open for the same role the result is
  // {close, no open}. A click on another role falls through and gives {close, open}, which
  // replaces the menu.
  if (menuOpen && click.role == openRole) return route;
  route.open = true;
  return route;
}

// The key names what the click will do, not how the row stands: a crossed-out row gets the
// UNCROSS_OUT text.
std::string CrossOutKey(bool crossedOut) {
  return crossedOut ? "GUI_ROLE_CARD_MENU_POPUP_UNCROSS_OUT" : "GUI_ROLE_CARD_MENU_POPUP_CROSS_OUT";
}

std::string ShowKey(Role role, bool open) {
  if (RoleExtensions::IsBucket(role))
    return open ? "GUI_ROLE_CARD_MENU_POPUP_HIDE_ROLE_LIST" : "GUI_ROLE_CARD_MENU_POPUP_SHOW_ROLE_LIST";
  return open ? "GUI_ROLE_CARD_MENU_POPUP_HIDE_ROLE_CARD" : "GUI_ROLE_CARD_MENU_POPUP_SHOW_ROLE_CARD";
}

std::string AddKey(Role role) {
  return RoleExtensions::IsBucket(role) ? "GUI_ROLE_CARD_MENU_POPUP_ADD_RANDOM_ROLE_TO_LIST"
                                        : "GUI_ROLE_CARD_MENU_POPUP_ADD_ROLE_TO_LIST";
}

std::string RemoveKey(Role role) {
  return RoleExtensions::IsBucket(role) ? "GUI_ROLE_CARD_MENU_POPUP_REMOVE_RANDOM_ROLE_FROM_LIST"
                                        : "GUI_ROLE_CARD_MENU_POPUP_REMOVE_ROLE_FROM_LIST";
}

std::string MentionKey(Role role) {
  return RoleExtensions::IsModifierCard(role) ? "GUI_ROLE_CARD_MENU_POPUP_INSERT_GAME_MOD_MENTION"
                                              : "GUI_ROLE_CARD_MENU_POPUP_INSERT_MENTION";
}

}  // namespace RoleMenuRules

// ---- one menu ---------------------------------------------------------------------------

void RoleMenuPopupController::Start() {
  // With no current simulation there is nothing to subscribe to, and the menu then closes only by
  // its buttons, an outside press or its container.
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  // A capability change may alter who can edit the deck, and the entries do not follow it by
  // themselves, so the menu closes.
  subs_ += sim->capability.OnChanged.Subscribe([this](const Capability&) { Close(); });
  subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
    if (info && info->gamePhase == GamePhase::PLAY && info->playPhase == PlayPhase::WHO_DIED_AND_HOW) Close();
  });
}

void RoleMenuPopupController::OnDestroy() {
  // The subscriptions and the outside-press callback capture this menu, so both must be dropped
  // before it is gone; otherwise a later event would call into a destroyed object.
  subs_.Clear();
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get()) outside->SetOnClickedOutside(nullptr);
}

// The unnamed rect argument is not read; the menu places itself with its own rect transform. The
// members are set first because Place and Validate work from them.
void RoleMenuPopupController::Show(Role role, platform::RectTransform*, bool overrideToUseScreenSpaceCamera,
                                   bool allowAdd, bool allowRemove, bool isBan, platform::Component* owner) {
  m_role = role;
  m_allowAdd = allowAdd;
  m_allowRemove = allowRemove;
  m_isBan = isBan;
  m_popupOwner = owner;
  m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
  // The flag is only ever switched on here: passing false keeps whatever the template had set.
  if (overrideToUseScreenSpaceCamera) UsesScreenSpaceCamera = true;
  Place();
  // Last among its siblings, so that it draws over them.
  transform()->SetAsLastSibling();
  gameObject()->SetActive(true);
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get())
    outside->SetOnClickedOutside([this] { Close(); });
  Validate();
}

// Leaves the menu where it stands, with a warning, if camera space is asked for and there is no
// rect transform to measure against.
void RoleMenuPopupController::Place() {
  if (UsesScreenSpaceCamera && !m_rectTransform) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "RoleCardMenuPopup ParentRectTransform is null. Did you pass in the parentRect in Show()?");
    return;
  }
  PopupPlacement::AtPointer(*transform(), m_rectTransform.Get(), UsesScreenSpaceCamera, nudgePos);
}

// Destroys the whole object, so each opening needs a new copy of the template; the unhooking is
// left to OnDestroy.
void RoleMenuPopupController::Close() { platform::Object::Destroy(gameObject()); }

// Null when the click had no owner or the owner is another kind of component; this is how the menu
// knows whether it belongs to a role list row and may offer the cross-out entry.
RoleListItem* RoleMenuPopupController::OwnerRow() const { return dynamic_cast<RoleListItem*>(m_popupOwner.Get()); }

// Mixes two ages of data: the deck flags are those handed to Show, while the row's cross-out
// state, the phase and the host check are read now.
RoleMenuRules::Situation RoleMenuPopupController::CurrentSituation() const {
  RoleMenuRules::Situation s;
  s.role = m_role;
  s.deck = {m_allowAdd, m_allowRemove, m_isBan};
  const RoleListItem* row = OwnerRow();
  s.fromRoleListRow = row != nullptr;
  s.rowCrossedOut = row && row->isCrossedOut;
  s.phase = RolesGame().Game().GetCurrentGamePhase();
  s.hostEdit = HostEditNow();
  return s;
}

void RoleMenuPopupController::InitializeRolePanel() {
  // An empty key clears the image instead of creating a sprite from no name.
  const auto icon = [](const std::string& key) { return key.empty() ? nullptr : platform::Sprite::Create(key, {64, 64}); };
  const auto setIcons = [&](const std::string& key) {
    if (HeaderRoleIconImage) HeaderRoleIconImage->SetSprite(icon(key));
    if (RoleIconImage) RoleIconImage->SetSprite(icon(key));
  };
  // The unknown role takes its own sprite and skips the table. The show, add and remove labels
  // keep the text they had, as they also do when the table has no entry for the role.
  if (m_role == Role::UNKNOWN) {
    setIcons(UnknownRoleSprite);
    return;
  }
  const UIRoleDataInstance* entry = roleData ? roleData->FindForRoleMenu(m_role) : nullptr;
  if (!entry) return;
  // Stays false when a popup, its panel or its card is absent, so the label then offers to show.
  // It turns true only if the popup holds this very role: a card open for another role still reads
  // as show.
  bool open = false;
  const PopupController* popups = RolesGame().Interface().popupController;
  if (RoleExtensions::IsBucket(m_role)) {
    if (const auto* list = popups ? dynamic_cast<const RoleListPopupElementsPanel*>(popups->roleListPopupElementsPanel) : nullptr)
      open = list->GetRoleListBucket() == m_role;
  } else if (const auto* cards =
                 popups ? dynamic_cast<const RoleCardPopupElementsPanel*>(popups->roleCardPopupElementsPanel) : nullptr) {
    const RoleCardPopupController* card = cards->roleCardPopupControllerInstance();
    open = card && card->roleCardPopupPanel && card->roleCardPopupPanel->CurrentRole() == m_role;
  }
  if (ShowRoleCardLabel) ShowRoleCardLabel->SetText(l10n(RoleMenuRules::ShowKey(m_role, open)));
  if (InsertToHostRoleListLabel) InsertToHostRoleListLabel->SetText(l10n(RoleMenuRules::AddKey(m_role)));
  if (RemoveFromHostRoleListLabel) RemoveFromHostRoleListLabel->SetText(l10n(RoleMenuRules::RemoveKey(m_role)));
  setIcons(entry->roleIcon);
}

void RoleMenuPopupController::Validate() {
  if (RoleLabel) RoleLabel->SetText(ClientRoleExtensions::ToColorizedDisplayString(m_role));
  InitializeRolePanel();
  const RoleMenuRules::Situation s = CurrentSituation();
  // Panels are switched both on and off from one result, so running this again leaves no entry
  // from an earlier state behind.
  const RoleMenuRules::Entries e = RoleMenuRules::Visible(s);
  SetActive(CrossOutPanelGO, e.crossOut);
  if (e.crossOut && CrossOutLabel) CrossOutLabel->SetText(l10n(RoleMenuRules::CrossOutKey(s.rowCrossedOut)));
  SetActive(ShowRoleCardPanelGO, e.showRoleCard);
  SetActive(ShowGameModifierPanelGO, e.showGameModifier);
  SetActive(InsertToHostRoleListPanelGO, e.addToDeck);
  SetActive(RemoveFromHostRoleListPanelGO, e.removeFromDeck);
  SetActive(AddBanToHostRoleListPanelGO, e.ban);
  SetActive(RemoveBanFromHostRoleListPanelGO, e.unban);
  SetActive(InsertGameModToHostRoleListPanelGO, e.addModifierCard);
  SetActive(RemoveGameModFromHostRoleListPanelGO, e.removeModifierCard);
  SetActive(InsertMentionPanelGO, e.insertMention);
  if (InsertMentionLabel) InsertMentionLabel->SetText(l10n(RoleMenuRules::MentionKey(m_role)));
}

// The show and mention entries open nothing themselves. Both send a left click on the menu's role
// through the game interface, with the shift and control keys as held now; the mention flag is
// what tells them apart.
void RoleMenuPopupController::BroadcastClick(bool mention) {
  const RoleClickRouting::Keys keys = RoleClickRouting::CurrentKeys();
  RoleClickData click;
  click.role = m_role;
  click.button = PointerButton::Left;
  click.isShift = keys.shift();
  click.isControl = keys.control();
  click.isMention = mention;
  click.allowAdd = true;
  RolesGame().Interface().BroadcastRoleClicked(click);
}

void RoleMenuPopupController::OnClickClose() {
  PlaySound(kClickSound);
  Close();
}

// The row flips its own state. The label here is not updated, since the menu closes and the next
// one reads the row again.
void RoleMenuPopupController::OnClickCrossOut() {
  PlaySound(kClickSound);
  if (RoleListItem* row = OwnerRow()) row->OnCrossOutInRoleMenuClicked();
  Close();
}

// Serves the modifier entry as well as the role card entry. A refused role plays the error sound
// and leaves the menu open.
void RoleMenuPopupController::OnClickShowRoleCard() {
  if (RoleMenuRules::IsInvalidForCard(m_role)) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  BroadcastClick(false);
  Close();
}

void RoleMenuPopupController::OnClickInsertRoleMention() {
  if (RoleMenuRules::IsInvalidForCard(m_role)) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  BroadcastClick(true);
  Close();
}

void RoleMenuPopupController::OnClickAddRoleToRoleList() {
  if (RoleMenuRules::IsInvalidForDeck(m_role)) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  // The host check comes first, so the deck gate is not asked when the player may not edit. If
  // either says no, nothing is sent, but the menu still closes.
  if (HostEditNow() && RoleDeckHelper::CanAddRoleToRoleList(m_role, true)) {
    PlaySound(kAddSound);
    if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->AddRoleToRoleDeck(m_role);
  }
  Close();
}

void RoleMenuPopupController::OnClickRemoveRoleFromRoleList() {
  if (RoleMenuRules::IsInvalidForDeck(m_role)) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  // Unlike adding, a failed host check here keeps the menu open.
  if (!HostEditNow()) {
    PlaySound(kErrorSound);
    return;
  }
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->RemoveRoleFromRoleDeck(m_role);
  Close();
}

void RoleMenuPopupController::OnClickAddBanToRoleList() {
  // Modifier cards are refused as well, since a ban applies to roles; the other deck handlers let
  // them through.
  if (RoleMenuRules::IsInvalidForDeck(m_role) || RoleExtensions::IsModifierCard(m_role) || !HostEditNow()) {
    PlaySound(kErrorSound);
    return;
  }
  // When the gate refuses, no sound is played here and no ban is sent, yet the menu closes.
  if (RoleDeckHelper::CanAddBanToRoleDeck(m_role, true)) {
    PlaySound(kClickSound);
    if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->AddBannedRoleToRoleDeck(m_role);
  }
  Close();
}

void RoleMenuPopupController::OnClickRemoveBanFromRoleList() {
  if (RoleMenuRules::IsInvalidForDeck(m_role) || !HostEditNow()) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->RemoveBannedRoleFromRoleDeck(m_role);
  Close();
}

// ---- the container ----------------------------------------------------------------------

void RoleMenuPopupElementsPanel::Awake() {
  if (RoleMenuPopupTemplate) RoleMenuPopupTemplate->gameObject()->SetActive(false);
  m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
}

void RoleMenuPopupElementsPanel::Start() {
  GameInterfaceService& hub = RolesGame().Interface();
  // Role clicks of every kind go to the handler, which closes the menu before it looks at what the
  // click asks for.
  subs_ += hub.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData& click) { HandleOnRoleClicked(click); });
  subs_ += hub.OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData&) { CloseRoleMenuIfOpen(); });
  subs_ += hub.OnKeywordClicked.OnChanged.Subscribe([this](const KeywordClickData&) { CloseRoleMenuIfOpen(); });
}

void RoleMenuPopupElementsPanel::CloseRoleMenuIfOpen() {
  CloseThenForget([](RoleMenuPopupController& open) { open.Close(); });
}

void RoleMenuPopupElementsPanel::HandleOnRoleClicked(const RoleClickData& click) {
  // Must be read before the close on the next line; afterwards the routing could not tell a second
  // click on the same role from a first one.
  const bool wasOpen = OpenPopup() != nullptr;
  CloseRoleMenuIfOpen();
  // The stored click is that of the last menu made and outlives its closing. Right clicks on one
  // role thus go: open; close, as wasOpen is true and the roles match; open again, as wasOpen is
  // now false and the stored role no longer counts.
  const auto route = RoleMenuRules::OnRoleClick(click, wasOpen, m_roleClickData.role, RoleMenuPopupTemplate.Get() != nullptr);
  if (!route.open) return;
  platform::GameObject* made =
      platform::Templates::InstantiateCopy(*RoleMenuPopupTemplate->gameObject(), transform());
  // A failed copy is recorded as no open menu, and the stored click stays as it was.
  SetOpenPopup(made ? made->GetComponent<RoleMenuPopupController>() : nullptr);
  RoleMenuPopupController* menu = OpenPopup();
  if (!menu) return;
  m_roleClickData = click;
  const RoleMenuRules::DeckState deck = RoleMenuRules::FromDeck(RoleDeckHelper::GetRoleDeckBuilder(), click.role);
  menu->Show(click.role, m_rectTransform.Get(), false, deck.allowAdd, deck.allowRemove, deck.isBan, click.popupOwner);
}
