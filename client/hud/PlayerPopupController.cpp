/*
 * Drives the popup for one clicked player and the panel that hosts it. Clicks reach the panel
 * through the interface hub; PlayerPopupRules decides whether to ignore them, close the open popup
 * or open another, and the panel then copies its template, hooks the copy's events and calls Show.
 * From there the popup follows the simulation's observations: each relevant change updates the
 * stored player state and runs Validate, which rebuilds the whole view from a fresh ReadState.
 * Close is the common way out, dropping subscriptions and raising OnClosed so that the panel
 * forgets the popup.
 */
#include "client/hud/PlayerPopupController.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/game/RichText.h"
#include "client/hud/DeathNoteController.h"
#include "client/hud/HudGame.h"
#include "client/hud/LastWillController.h"
#include "client/hud/PlayerPopupActions.h"
#include "client/shell/friends/FriendsService.h"
#include "client/ui/PopupPlacement.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/DialogController.h"
#include "client/ui/MainCamera.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// Tolerates an unassigned label, and writes only when the text differs, because Validate runs on
// every update and would otherwise set the same strings again.
void SetLabel(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

}  // namespace

// ---- PlayerPopupController

void PlayerPopupController::OnDestroy() {
  // The subscriptions and the outside-click callback capture this, so both are dropped here too,
  // for a popup that is destroyed without passing through Close.
  subscriptions_.Clear();
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get()) outside->SetOnClickedOutside(nullptr);
}

void PlayerPopupController::Subscribe() {
  // Clearing first keeps a second Show from registering every handler twice. Without a simulation
  // the popup stays unsubscribed and shows only what its passed-in state offers.
  subscriptions_.Clear();
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim) return;
  if (GameObservations* store = sim->observations.get()) {
    subscriptions_ += store->myDiscussionPlayer.OnDataChanged.Subscribe([this](const auto& state) {
      if (state) HandleOnMyPlayerChanged(*state);
    });
  }
  subscriptions_ += sim->knownRolesAndFactions.OnChanged.Subscribe([this](const KnownRolesAndFactions& roles) {
    // The change delivers the full map of known roles, so the shown seat is looked up in it; a
    // change that leaves this seat unknown causes no refresh.
    if (roles.contains(m_discussionPlayerState.position)) HandleKnownRolesChanged();
  });
  subscriptions_ += sim->whoDiedAndHow.Subscribe(
      [this](const WhoDiedAndHowPhaseMessage& message) { HandleOnWhoDiedAndHow(message.playerNumber); });
  if (GameObservations* store = sim->observations.get()) {
    subscriptions_ += store->OnDiscussionPlayerUpdated.Subscribe(
        [this](int32_t position, const DiscussionPlayerState& state) { HandleOnDiscussionPlayerUpdated(position, state); });
  }
  // Any capability change closes the popup, whatever the new value is.
  subscriptions_ += sim->capability.OnChanged.Subscribe([this](const auto&) { Close(); });
  if (GameObservations* store = sim->observations.get()) {
    subscriptions_ += store->gameInfo.OnDataChanged.Subscribe([this](const auto& info) {
      if (info) OnGameInfoChanged(*info);
    });
  }
}

// Prepares a freshly created popup and makes it visible. The player state must be stored before
// Validate, since ReadState, IsMe and the seat lookups all work from m_discussionPlayerState.
void PlayerPopupController::Show(const DiscussionPlayerState& discussionPlayerState, platform::RectTransform*,
                                 bool suppressInsertMention, bool overrideToUseScreenSpaceCamera) {
  Subscribe();
  m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
  // The override can only switch the camera mode on; passing false keeps whatever the template was
  // configured with.
  if (overrideToUseScreenSpaceCamera) UsesScreenSpaceCamera = true;
  Place();
  m_discussionPlayerState = discussionPlayerState;
  m_suppressInsertMention = suppressInsertMention;
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get())
    outside->SetOnClickedOutside([this] { Close(); });
  gameObject()->SetActive(true);
  Validate();
}

void PlayerPopupController::Place() {
  // The rect is required only in camera mode. In the other mode a null rect is passed on to the
  // placement, and a failed check costs the popup its positioning but not its display.
  if (UsesScreenSpaceCamera && !m_rectTransform) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "PlayerPopup ParentRectTransform is null. Did you pass in the parentRect in Show()?");
  } else {
    PopupPlacement::AtPointer(*transform(), m_rectTransform.Get(), UsesScreenSpaceCamera, nudgePos);
  }
  transform()->SetAsLastSibling();
}

bool PlayerPopupController::IsMe() const { return m_discussionPlayerState.position == HudGame().Game().GetMyPosition(); }

// Gathers every fact the rules need into one plain value, so that PlayerPopupRules::Elements can
// decide visibility without touching the game. It reads live data on each call, which is why the
// ignore handlers call it again at click time.
PlayerPopupRules::PopupState PlayerPopupController::ReadState() const {
  const GameView game = HudGame().Game();
  PlayerPopupRules::PopupState s;
  s.phase = game.GetCurrentGamePhase();
  s.hostedOrPartyLobby = game.InHostedLobby() || game.InPartyLobby();
  s.amIHost = game.AmIHost();
  s.amIAlive = game.AmIAlive();
  s.isMe = IsMe();
  s.hostPosition = game.GetCurrentHostId();
  s.player = m_discussionPlayerState;
  s.suppressInsertMention = m_suppressInsertMention;
  const int32_t seat = m_discussionPlayerState.position;
  // Without a simulation the mute, kill record, known role, will and note flags keep the defaults
  // of PopupState.
  if (const GameSimulation* sim = game.GetCurrentGameSim()) {
    if (sim->observations) s.muted = sim->observations->muteObservation.Data->chatMutedPlayers.Contains(seat);
    s.hasKillRecord = PlayerPopupRules::FindKillRecord(sim->killRecords.Data(), seat) != nullptr;
    s.hasKnownRole = sim->knownRolesAndFactions.Data().contains(seat);
    s.hasLastWill = PlayerPopupRules::HasLastWill(sim->playerLastWills, seat);
    s.hasDeathNote = PlayerPopupRules::HasDeathNote(sim->whoDiedAndHowMessages, seat);
  }
  s.newPlayerClassic = game.GetCurrentGameType() == GameType::NewPlayerClassic;
  // Elder status and friend data are read only when the home exists; otherwise these flags also
  // stay at their defaults.
  if (HudGame().HasHome()) {
    s.amIElder = HudGame().IsZeraElder();
    FriendsService& friends = HudGame().Friends();
    s.isFriend = friends.HasFriend(m_discussionPlayerState.accountName);
    s.friendRequestPending = friends.HasSessionFriendRequest(m_discussionPlayerState.accountName);
  }
  return s;
}

// Rebuilds the complete view from the current state, switching every panel on or off each time, so
// it can be called repeatedly and in any order with the update handlers. Labels of hidden panels
// are left as they were, because their text is written only when the panel is shown.
void PlayerPopupController::Validate() {
  const PlayerPopupRules::PopupState state = ReadState();
  // Kept for the will and death note buttons, which test these flags instead of searching the
  // simulation again.
  m_hasLastWill = state.hasLastWill;
  m_hasDeathNote = state.hasDeathNote;
  const PlayerPopupRules::PopupElements e = PlayerPopupRules::Elements(state);
  const DiscussionPlayerState& player = m_discussionPlayerState;
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const KillRecord* record = sim ? PlayerPopupRules::FindKillRecord(sim->killRecords.Data(), player.position) : nullptr;
  const auto localize = [this](std::string_view key) { return l10n(key); };

  // Player names are free text, so markup in them is escaped before it reaches a label.
  SetLabel(PlayerNameLabel, RichText::EscapeMarkup(PlayerPopupRules::PopupName(state.phase, player)));
  SetActive(PositionPanelGO, e.position);
  if (e.position) SetLabel(PositionLabel, PlayerPopupRules::PositionText(player.position));
  if (HeadshotImage && sim) {
    const std::string headshot = sim->GetPlayerHeadshot(player.position);
    // An empty headshot name leaves the current sprite in place.
    if (!headshot.empty()) HeadshotImage->SetSprite(platform::Sprite::Create(headshot, {96, 96}));
  }
  SetActive(DisconnectedPanelGO, e.disconnected);
  SetActive(PlayerIsHostPanelGO, e.hostMark);
  SetActive(DeathInfoPanelGO, e.deathInfo);
  // The record may be null here, since a dead player can lack one; DeathInfoText then returns its
  // text for an unknown death. The cause of death below does need a record.
  if (e.deathInfo) SetLabel(DeathInfoLabel, PlayerPopupRules::DeathInfoText(record, localize));
  SetActive(InsertMentionPanelGO, e.insertMention);
  SetActive(KilledByPanelGO, e.killedBy);
  if (e.killedBy && record) SetLabel(KilledByLabel, PlayerPopupRules::KilledByText(*record, localize));
  SetActive(SeparatorPanelGO, e.separator);
  SetActive(PromoteHostPanelGO, e.promoteHost);
  SetActive(KickFromLobbyPanelGO, e.kick);
  SetActive(RolePanelGO, e.role);
  if (e.role) ValidateRole(record);
  SetActive(LastWillPanelGO, e.lastWill);
  SetActive(DeathNotePanelGO, e.deathNote);
  SetActive(WhisperPanelGO, e.whisper);
  SetActive(ElderTellPanelGO, e.elderTell);
  SetActive(IgnorePanelGO, e.ignorePanel);
  SetActive(IgnoreButtonGO, e.ignoreButton);
  SetActive(UnignoreButtonGO, e.unignoreButton);
  SetActive(ReportPanelGO, e.report);
  SetActive(AddFriendPanelGO, e.addFriend);
}

// Sets m_role and m_hiddenRole, then the label and icon from them. OnClickRoleButton later reads
// the same two fields, so they must be settled here even when RoleIcon is unassigned. A null
// record means that no death has been recorded for the seat.
void PlayerPopupController::ValidateRole(const KillRecord* record) {
  const GameView game = HudGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  const int32_t seat = m_discussionPlayerState.position;
  // The local player's role comes straight from the game and never gets a hidden role. For others
  // the role comes from the known roles, and the hidden one only from a kill record.
  if (IsMe()) {
    m_role = game.GetMyRole();
    m_hiddenRole = Role::NONE;
  } else {
    m_role = Role::NONE;
    if (sim) {
      const auto& known = sim->knownRolesAndFactions.Data();
      if (const auto found = known.find(seat); found != known.end()) m_role = found->second.first;
    }
    m_hiddenRole = record ? record->hiddenPlayerRole : Role::NONE;
    // Role::HIDDEN in a record is folded into NONE, so the single test against NONE below covers
    // both cases.
    if (m_hiddenRole == Role::HIDDEN) m_hiddenRole = Role::NONE;
  }
  std::string text;
  if (record) {
    // A traitor is shown with the faction stored in the record, because the role alone would give
    // the faction it normally belongs to. For everyone else the faction is derived from the role.
    const FactionType faction = RoleExtensions::IsTraitor(record->playerRole, record->playerFaction)
                                    ? record->playerFaction
                                    : RoleExtensions::GetFaction(record->playerRole);
    text = sim ? sim->GetRoleIconAndNameInlineString(record->playerRole, faction) : std::string();
    // With a hidden role the recorded one moves into brackets: hidden role A over recorded role B
    // reads "A (B)".
    if (m_hiddenRole != Role::NONE) text = ClientRoleExtensions::ToColorizedDisplayString(m_hiddenRole) + " (" + text + ")";
  } else {
    text = ClientRoleExtensions::ToColorizedDisplayString(m_role);
  }
  SetLabel(RoleLabel, text);
  if (!RoleIcon) return;
  // This test comes before the hidden role is considered, so an unknown m_role shows the unknown
  // sprite even if m_hiddenRole is set.
  if (m_role == Role::UNKNOWN) {
    RoleIcon->SetSprite(UnknownRoleSprite);
    return;
  }
  // The icon follows the name that leads the label: the hidden role when there is one. A role
  // without an entry, or an entry without an icon, leaves the sprite unchanged.
  const Role shown = m_hiddenRole != Role::NONE ? m_hiddenRole : m_role;
  if (const UIRoleDataInstance* entry = roleData ? UIRoleData::Find(roleData->roleDataList, shown) : nullptr) {
    if (!entry->roleIcon.empty()) RoleIcon->SetSprite(platform::Sprite::Create(entry->roleIcon, {48, 48}));
  }
}

// Fetches the seat's latest state before validating. If the seat cannot be found, the last known
// state is kept and Validate still runs, since roles, records or wills may have changed on their
// own.
void PlayerPopupController::Refresh() {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const DiscussionPlayerState* state =
      sim && sim->observations ? sim->observations->GetDiscussionPlayer(m_discussionPlayerState.position) : nullptr;
  if (state) m_discussionPlayerState = *state;
  Validate();
}

// Runs its body once, however many paths lead here: buttons, outside clicks, game changes or the
// panel.
void PlayerPopupController::Close() {
  if (closed_) return;
  // Set before OnClosed is raised, so a listener that calls Close again returns at once instead of
  // raising the event a second time.
  closed_ = true;
  subscriptions_.Clear();
  if (RaiseEventIfClickedOutside* outside = raiseEventIfClickedOutside.Get()) outside->SetOnClickedOutside(nullptr);
  OnClosed.Raise();
  platform::Object::Destroy(gameObject());
}

// Updates for other seats are dropped. Position is the popup's identity, so the popup never
// switches to another player while it is open.
void PlayerPopupController::HandleOnMyPlayerChanged(const DiscussionPlayerState& state) {
  if (state.position != m_discussionPlayerState.position) return;
  m_discussionPlayerState = state;
  Validate();
}

void PlayerPopupController::HandleOnDiscussionPlayerUpdated(int32_t position, const DiscussionPlayerState& state) {
  if (position != m_discussionPlayerState.position) return;
  m_discussionPlayerState = state;
  Validate();
}

void PlayerPopupController::HandleKnownRolesChanged() { Refresh(); }

void PlayerPopupController::HandleOnWhoDiedAndHow(int32_t playerNumber) {
  if (playerNumber == m_discussionPlayerState.position) Refresh();
}

// Closes on the step to the WHO_DIED_AND_HOW part of play. Other game info changes pass without
// effect, even when the main phase differs.
void PlayerPopupController::OnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::PLAY && info.playPhase == PlayPhase::WHO_DIED_AND_HOW) Close();
}

// ---- actions

void PlayerPopupController::OnClickClose() {
  PlaySound(kClickSound);
  Close();
}

void PlayerPopupController::OnClickInsertMentionButton() {
  PlaySound(kClickSound);
  const PlayerPopupRules::ModifierKeys keys = PlayerPopupRules::HeldKeys();
  PlayerClickData click;
  click.discussionPlayerState = m_discussionPlayerState;
  click.button = PointerButton::Left;
  click.isShift = keys.leftShift || keys.rightShift;
  click.isControl = keys.leftControl || keys.rightControl;
  // Marks the click as a mention. PlayerPopupRules::OnPlayerClicked ignores such clicks, so the
  // panel does not answer this broadcast by opening another popup.
  click.isMention = true;
  HudGame().Interface().BroadcastPlayerClicked(click);
  Close();
}

void PlayerPopupController::OnClickWhisperPlayer() {
  PlaySound(kClickSound);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) sim->WhisperTo(m_discussionPlayerState.position);
  Close();
}

void PlayerPopupController::OnClickElderTellPlayer() {
  PlaySound(kClickSound);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) sim->ElderTellTo(m_discussionPlayerState.position);
  Close();
}

// Serves both buttons. The muted argument is the state before the click, from which the request
// works out the opposite action, while noticeKey names the matching message. Without a simulation
// nothing is requested or posted, but the popup still closes.
void PlayerPopupController::Ignore(bool muted, std::string_view noticeKey) {
  PlaySound(kClickSound);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    PlayerPopupActions::RequestIgnore(*sim, m_discussionPlayerState, muted);
    PostNotice(m_discussionPlayerState, noticeKey, "system", true);
  }
  Close();
}

// The mute state is read at the moment of the click rather than remembered from the last Validate.
void PlayerPopupController::OnClickIgnorePlayer() { Ignore(ReadState().muted, "GUI_XHAS_BEEN_IGNORED"); }

void PlayerPopupController::OnClickUnignorePlayer() { Ignore(ReadState().muted, "GUI_XHAS_BEEN_UNIGNORED"); }

void PlayerPopupController::OnClickReportPlayer() {
  PlaySound(kClickSound);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    sim->AskToReportPlayer(m_discussionPlayerState.accountName, m_discussionPlayerState.gameName);
  Close();
}

// Shows a refusal with the name filled in. The name is escaped before insertion, so only the
// localized text can contribute markup.
void PlayerPopupController::FriendMessage(std::string_view key, const std::string& name) {
  PlaySound(kErrorSound);
  HudGame().HudMessage().ShowMessage(ReplaceAll(l10n(key), "%name%", RichText::EscapeMarkup(name)),
                                                    kFriendMessageSeconds, false, false, HudMessageType::Critical);
}

// Checks the request again at click time, because friendship or a pending invite may have changed
// since the button was shown. Each refusal returns without closing, which leaves the popup open;
// only the path that asks for confirmation reaches Close.
void PlayerPopupController::OnClickAddFriend() {
  PlaySound(kClickSound);
  // A copy, because the dialog's answer arrives after this popup has closed and its
  // m_discussionPlayerState may be gone.
  const std::string account = m_discussionPlayerState.accountName;
  if (!HudGame().HasHome()) {
    PlaySound(kErrorSound);
    return;
  }
  FriendsService& friends = HudGame().Friends();
  switch (PlayerPopupRules::CheckAddFriend(account, friends.HasFriend(account), friends.HasSessionFriendRequest(account),
                                           HudGame().MyUserInfo().AccountName)) {
    case PlayerPopupRules::AddFriendOutcome::NoAccount:
      PlaySound(kErrorSound);
      return;
    case PlayerPopupRules::AddFriendOutcome::AlreadyFriend:
      FriendMessage("GUI_FRIEND_ALREADY_FRIENDED", account);
      return;
    case PlayerPopupRules::AddFriendOutcome::RequestPending:
      FriendMessage("GUI_FRIEND_INVITE_PENDING", account);
      return;
    case PlayerPopupRules::AddFriendOutcome::IsSelf:
      FriendMessage("GUI_FRIEND_CANNOT_FRIEND_SELF", account);
      return;
    case PlayerPopupRules::AddFriendOutcome::Ask:
      break;
  }
  // FriendRequestName already escapes the name, so the color tags put around it are the only
  // markup added here.
  const std::string name = PlayerPopupRules::FriendRequestName(account, m_discussionPlayerState.gameName);
  const std::string message = ReplaceAll(l10n("GUI_FRIEND_REQUEST"), "%name%", "<color=#FFBE00>" + name + "</color>");
  // The dialog template is taken when first needed: the dialogs register theirs with the scene.
  if (DialogProvider* provider = gameObject()->GetComponent<DialogProvider>();
      provider && !provider->Template.IsValid() && platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
  // The request is sent only from the OK branch of the answer; any other button drops it. If no
  // dialog appears, nothing is sent and the popup still closes.
  if (DialogController* dialog = ShowDialog(l10n("GUI_FRIEND_ADD"), message, IconType::QUESTION, Preset::OK_CANCEL)) {
    // The dialog outlives the popup, which closes now; the answer needs nothing of it.
    dialog->AutoClose()
        ->OnButtonActivated
        .Subscribe([account](int32_t id) {
          if (id == DialogDetails::Button::OK) HudGame().Friends().SendFriendRequest(account);
        })
        .Release();
  } else {
    platform::PlatformLog(
        platform::LogLevel::Warning,
        "PlayerPopupController.OnClickAddFriend: null dialog when trying to show confirmation to send friend invite.");
  }
  Close();
}

void PlayerPopupController::OnClickRoleButton() {
  // Neither value names a role that could be explained, so the click is refused.
  if (m_role == Role::NONE || m_role == Role::UNKNOWN) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  const PlayerPopupRules::ModifierKeys keys = PlayerPopupRules::HeldKeys();
  RoleClickData click;
  // Sends the same role the icon shows, with the hidden one taking precedence over m_role.
  click.role = m_hiddenRole != Role::NONE ? m_hiddenRole : m_role;
  click.button = PointerButton::Left;
  click.isShift = keys.leftShift || keys.rightShift;
  click.isControl = keys.leftControl || keys.rightControl;
  // Shift turns a role click into a mention, unlike the player mention button, which always sends
  // one.
  click.isMention = click.isShift;
  HudGame().Interface().BroadcastRoleClicked(click);
}

void PlayerPopupController::OnClickLastWillButton() {
  if (!m_hasLastWill) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  // Must come before Close: OnClosed makes the panel clear its popup subscriptions, and a later
  // raise would no longer reach it. The death note handler depends on the same order.
  OnClickLastWill.Raise(m_discussionPlayerState.position);
  Close();
}

void PlayerPopupController::OnClickDeathNoteButton() {
  if (!m_hasDeathNote) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  OnClickDeathNote.Raise(m_discussionPlayerState.position);
  Close();
}

// The sound tells the player whether the request went out: the error sound covers both a missing
// simulation and a refused action. The popup closes either way.
void PlayerPopupController::HostAction(HostActionType action) {
  const GameView game = HudGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  const bool sent = sim && PlayerPopupActions::RequestHostAction(*sim, game.AmIHost(), m_discussionPlayerState, action);
  PlaySound(sent ? kClickSound : kErrorSound);
  Close();
}

void PlayerPopupController::OnClickPromoteToHostButton() { HostAction(HostActionType::Promote); }

void PlayerPopupController::OnClickKickFromLobbyButton() { HostAction(HostActionType::Kick); }

void PlayerPopupController::PostNotice(const DiscussionPlayerState& state, std::string_view lookupKey,
                                       const std::string& style, bool doMentionReplacement) {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    PlayerPopupActions::PostNotice(*sim, state, l10n(lookupKey), style, doMentionReplacement);
}

// ---- PlayerPopupElementsPanel

void PlayerPopupElementsPanel::Awake() {
  // The template lives in the scene as a real object, so it is hidden and only its copies are
  // shown.
  if (PlayerPopupTemplate) PlayerPopupTemplate->gameObject()->SetActive(false);
  m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
}

void PlayerPopupElementsPanel::Start() {
  if (PlayerPopupTemplate) PlayerPopupTemplate->gameObject()->SetActive(false);
  if (!m_rectTransform) m_rectTransform = gameObject()->GetComponent<platform::RectTransform>();
  // Both read-only views start out hidden, by way of the same handlers that their close buttons
  // use.
  HandleOnClickCloseLastWill();
  HandleOnClickCloseDeathNote();
  if (LastWillCommonElementsPanel* will = lastWillCommonElementsPanel.Get())
    subscriptions_ += will->OnClickCloseReadOnly.Subscribe([this] { HandleOnClickCloseLastWill(); });
  if (DeathNoteCommonElementsPanel* note = deathNoteCommonElementsPanel.Get())
    subscriptions_ += note->OnClickCloseReadOnly.Subscribe([this] { HandleOnClickCloseDeathNote(); });
  GameInterfaceService& hub = HudGame().Interface();
  subscriptions_ += hub.OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData& click) { HandleOnPlayerClicked(click); });
  subscriptions_ += hub.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData&) { HandleOnOtherClicked(); });
  subscriptions_ += hub.OnKeywordClicked.OnChanged.Subscribe([this](const KeywordClickData&) { HandleOnOtherClicked(); });
}

// The hub subscriptions and those on the open popup are held in separate sets, as the second set
// is replaced with every popup. Both capture this and must go with the panel.
void PlayerPopupElementsPanel::OnDestroy() {
  subscriptions_.Clear();
  popupSubscriptions_.Clear();
  SetOpenPopup(nullptr);
}

void PlayerPopupElementsPanel::HandleOnPlayerClicked(const PlayerClickData& click) {
  const PlayerPopupRules::ClickOutcome outcome =
      PlayerPopupRules::OnPlayerClicked(click, PlayerPopupTemplate.Get() != nullptr, OpenPopup() != nullptr);
  if (outcome == PlayerPopupRules::ClickOutcome::Ignore) return;
  // The old popup goes first for CloseOnly and Open alike, which is what keeps at most one open.
  // For a second click on the same player this is the whole effect.
  ClosePlayerPopupIfOpen();
  if (outcome == PlayerPopupRules::ClickOutcome::CloseOnly) return;
  platform::RectTransform* parent = m_rectTransform.Get();
  PlayerPopupController* popup = parent ? CreateFromTemplate(*PlayerPopupTemplate, *parent) : nullptr;
  if (!popup) return;
  SetOpenPopup(popup);
  // Covers a popup that closes itself, for instance after a button or an outside click, so that
  // OpenPopup does not keep naming it.
  popupSubscriptions_ += popup->OnClosed.Subscribe([this] {
    popupSubscriptions_.Clear();
    SetOpenPopup(nullptr);
  });
  popupSubscriptions_ += popup->OnClickLastWill.Subscribe([this](int32_t position) { HandleOnClickLastWill(position); });
  popupSubscriptions_ += popup->OnClickDeathNote.Subscribe([this](int32_t position) { HandleOnClickDeathNote(position); });
  // Show comes last, after the popup is registered and its events are hooked, so that a close
  // raised from that point on reaches the panel.
  popup->Show(click.discussionPlayerState, parent, click.suppressInsertMention, false);
}

void PlayerPopupElementsPanel::ClosePlayerPopupIfOpen() {
  CloseThenForget([](PlayerPopupController& popup) { popup.Close(); });
  // Clears again in case there was no open popup whose OnClosed handler would have done it.
  popupSubscriptions_.Clear();
}

void PlayerPopupElementsPanel::HandleOnClickLastWill(int32_t position) {
  if (LastWillCommonElementsPanel* will = lastWillCommonElementsPanel.Get()) will->HandleOnClickLastWill(position);
}

void PlayerPopupElementsPanel::HandleOnClickDeathNote(int32_t position) {
  if (DeathNoteCommonElementsPanel* note = deathNoteCommonElementsPanel.Get()) note->HandleOnClickDeathNote(position);
}

// Hides the view through its canvas group and leaves the object itself in place, so that a later
// click can show it again.
void PlayerPopupElementsPanel::HandleOnClickCloseLastWill() {
  if (LastWillCommonElementsPanel* will = lastWillCommonElementsPanel.Get(); will && will->canvasGroup)
    CanvasGroupExtensions::DisableRenderingAndInteraction(*will->canvasGroup);
}

void PlayerPopupElementsPanel::HandleOnClickCloseDeathNote() {
  if (DeathNoteCommonElementsPanel* note = deathNoteCommonElementsPanel.Get(); note && note->canvasGroup)
    CanvasGroupExtensions::DisableRenderingAndInteraction(*note->canvasGroup);
}
