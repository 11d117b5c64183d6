/*
 * Runs the custom-game browser: it asks the user service for the game list, shows one row per game
 * and sends the join, create or random-join request. Switching to the BROWSER view blocks the
 * buttons and requests the list; the answer arrives in UpdateBrowserList, which fills reused rows
 * and unblocks them. A click on a row goes through Select, which also feeds the deck preview. The
 * action buttons share RequestRoutine, which waits a second before sending. blockingButtons holds
 * back join, create and random join meanwhile, while the refresh button follows its own timed
 * lock.
 */
#include "client/home/browser/Hxm2GameBrowserController.h"

#include <utility>

#include "client/game/GameServices.h"
#include "client/game/HudMessageService.h"
#include "client/game/NetworkService.h"
#include "client/game/RichText.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/LobbyIcons.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace {

HomeUserService& User() { return Service::Home().UserService(); }
// Can be null, so callers test the result before using it.
ApplicationController* App() { return ApplicationController::ApplicationContext.Get(); }
void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
bool IsOnBetaBranch() { return Service::Home().PlatformService().IsOnBetaBranch(); }
bool InRankedQueue() { return User().RankedQueueInfo.Get().IsInRankedQueue; }
// A missing button is skipped. The party lobby's browser relies on this: it is built with a
// refresh button but without join, create and random join.
void SetInteractable(const platform::Ref<platform::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}
void SetText(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- one row

void Hxm2GameBrowserListItem::Initialize(const Home::Data::GameBrowserGameEntry* entry,
                                         std::function<void(Hxm2GameBrowserListItem*)> onSelect) {
  // Points into the user service's entry list and owns nothing, so it is good only until that list
  // is replaced; UpdateBrowserList then sets it anew for the rows. With a null entry the old texts
  // stay, but Select and UpdateCountText treat the row as having no game.
  Data = entry;
  if (!entry) {
    platform::PlatformLog(platform::LogLevel::Warning, "Hxm2GameBrowserListItem got bad data");
    return;
  }
  // Replaced on each refill; the click listener reads this member when it fires, so it calls the
  // latest callback.
  onSelect_ = std::move(onSelect);
  // One listener for the row's whole life: a row refilled many times still selects once a click.
  if (mainButton && !clickWired_) {
    clickWired_ = true;
    mainButton->onClick.AddListener([this] {
      if (onSelect_) onSelect_(this);
    });
  }
  gameObject()->SetName("ListItem" + std::to_string(entry->GameID));
  // Host and title come from other players: their markup shows as text.
  SetText(descriptionText, RichText::EscapeMarkup(GameBrowserRules::DescriptionText(*entry)));
  SetText(hostText, RichText::EscapeMarkup(entry->Host));
  UpdateCountText();
  if (lobbyIconImage) {
    std::shared_ptr<platform::Sprite> sprite;
    // The icon number comes with the game entry and is range-checked at both ends before it is
    // used as an index.
    if (lobbyIcons && entry->Icon >= 0 && static_cast<size_t>(entry->Icon) < lobbyIcons->sprites.size())
      sprite = lobbyIcons->sprites[static_cast<size_t>(entry->Icon)];
    // Without its picture the slot stays empty rather than a plain white square.
    lobbyIconImage->SetEnabled(sprite != nullptr);
    // Comes after SetEnabled because the move empties the local pointer that the test reads.
    lobbyIconImage->SetSprite(std::move(sprite));
  }
  SetAnimatorBool(kCanJoin, entry->CanJoin);
}

void Hxm2GameBrowserListItem::UpdateCountText() {
  if (!Data) return;
  const GameBrowserRules::RoleCounts counts = GameBrowserRules::CountRoles(Data->RoleList);
  SetText(townieCountText, std::to_string(counts.town));
  SetText(covenCountText, std::to_string(counts.coven));
  SetText(neutralCountText, std::to_string(counts.neutral));
  SetText(anyCountText, std::to_string(counts.any));
  SetText(xOfYText, GameBrowserRules::PlayerCountText(*Data));
}

void Hxm2GameBrowserListItem::OnDestroy() {
  // The listener captures this row, so it must not outlive it on the button.
  if (mainButton) mainButton->onClick.RemoveAllListeners();
}

bool Hxm2GameBrowserListItem::AnimatorBool(const std::string& name) const {
  const auto found = animatorBools_.find(name);
  // A name that was never set reads as false and is not added to the map.
  return found != animatorBools_.end() && found->second;
}

void Hxm2GameBrowserListItem::SetAnimatorBool(const std::string& name, bool value) {
  // Stored even when there is no animator or it lacks the parameter, so AnimatorBool still returns
  // the last value set.
  animatorBools_[name] = value;
  if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

// ---- the browser

void Hxm2GameBrowserController::Awake() {
  Listen(User().OnGameBrowserUpdated, [this] { UpdateBrowserList(); });
  Listen(User().RankedQueueInfo.OnChanged, [this](const RankedQueueInfo&) { ValidateButtons(); });
  Listen(Service::Home().Interface().View.OnChanged, [this](const HomeView& view) { OnViewChanged(view); });
  // A game that ended before the join reached it: the list is stale, so it is asked for again.
  Listen(User().OnFailedToJoinGame, [this](const Home::Messages::Incoming::ConnectToCellPayload& cell) {
    using Home::Shared::Enums::ConnectMessageReason;
    // A canvas group that takes no input skips the refresh, so no list is requested for a browser
    // that can't be used at the moment.
    if (cell.Reason == ConnectMessageReason::GameNoLongerExists && PrimaryCanvasGroup && PrimaryCanvasGroup->interactable())
      ManualRefresh();
  });
  Listen(GameServices::Instance().Network().OnDisconnected,
         [this](const NetworkService::DisconnectFromCellInfo& info) { OnDisconnected(info.disconnectReason); });
  // Starts hidden; OnViewChanged shows it once the view becomes BROWSER.
  ShowGroup(PrimaryCanvasGroup, false);
  ValidateButtons();
}

void Hxm2GameBrowserController::OnDisconnected(platform::net::DisconnectReason reason) {
  // Handled just in the DEFAULT view, and not when the user service asks for the popup to be
  // skipped. In those cases the overlay and blockingButtons are left as they are.
  if (Service::Home().Interface().View.Get() != HomeView::DEFAULT || User().IgnoreNextDisconnectPopup) return;
  PlayErrorSound();
  if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->EnableTransitionOverlay(false, false, "");
  GameServices::Instance().HudMessage().ShowMessage(platform::net::DisconnectReasonName(reason), 8, true, false,
                                                    HudMessageType::Critical);
  blockingButtons = false;
  ValidateButtons();
}

void Hxm2GameBrowserController::Start() {}

void Hxm2GameBrowserController::Update() {
  const bool before = refreshLock_.Interactable();
  refreshLock_.Tick(static_cast<float>(platform::Time::deltaTime()));
  // Acts only on the frame in which the lock opens. ValidateButtons leaves the refresh button
  // alone, so this is where the controller turns it back on.
  if (!before && refreshLock_.Interactable()) SetInteractable(RefreshButton, true);
}

void Hxm2GameBrowserController::OnViewChanged(HomeView view) {
  // The screen mode is always the phone's in this client, so the view alone decides.
  const bool shown = view == HomeView::BROWSER;
  ShowGroup(PrimaryCanvasGroup, shown);
  // When embedded, the surrounding area is switched along with the browser, not just the browser's
  // own canvas group.
  if (showsParentWithView)
    if (platform::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(shown);
  if (!shown) return;
  // Blocks before asking, so that the answer, handled in UpdateBrowserList, is what lifts the
  // block.
  DisableButtons();
  User().RequestGameBrowserInfo();
}

// Finds the row by identity. The result also serves as an index into the entry list, because
// UpdateBrowserList puts entry i into row i; keep that pairing if rows are ever reordered or
// filtered.
std::optional<size_t> Hxm2GameBrowserController::SelectedIndex() const {
  if (!SelectedItem) return std::nullopt;
  for (size_t i = 0; i < ListItemInstances.size(); ++i)
    if (ListItemInstances[i].Get() == SelectedItem.Get()) return i;
  return std::nullopt;
}

int32_t Hxm2GameBrowserController::GetSelectedGameID() const {
  // -1 stands for no selection, or for a selected row that has no entry.
  if (!SelectedItem || !SelectedItem->Data) return -1;
  return SelectedItem->Data->GameID;
}

void Hxm2GameBrowserController::CreateListItem() {
  if (!listContent) return;
  auto* row = platform::Templates::Instantiate<Hxm2GameBrowserListItem>(ListItemTemplate, listContent.Get());
  if (!row) return;
  row->gameObject()->SetActive(true);
  ListItemInstances.emplace_back(row);
}

Hxm2GameBrowserListItem* Hxm2GameBrowserController::GetOrInstantiateListItem(int index) {
  while (static_cast<int>(ListItemInstances.size()) <= index) {
    const size_t before = ListItemInstances.size();
    CreateListItem();
    // If creation added nothing, another try would loop forever, so the caller gets null and stops
    // filling.
    if (ListItemInstances.size() == before) return nullptr;  // no template: logged by the registry
  }
  return ListItemInstances[static_cast<size_t>(index)].Get();
}

void Hxm2GameBrowserController::UpdateBrowserList() {
  const auto& entries = User().GameBrowserGameEntries;
  // The larger size covers both cases. With 3 entries and 5 rows, rows 0 to 2 are refilled and
  // rows 3 and 4 are emptied and hidden; with 9 entries and 5 rows, four rows are created.
  const int count = static_cast<int>(std::max(entries.size(), ListItemInstances.size()));
  for (int i = 0; i < count; ++i) {
    Hxm2GameBrowserListItem* row = GetOrInstantiateListItem(i);
    if (!row) break;
    if (static_cast<size_t>(i) < entries.size()) {
      row->Initialize(&entries[static_cast<size_t>(i)], [this](Hxm2GameBrowserListItem* r) { Select(r); });
      row->gameObject()->SetActive(true);
    } else {
      row->Data = nullptr;  // the entry list it pointed into was replaced
      row->gameObject()->SetActive(false);
    }
  }
  if (ApplicationController* app = App()) app->EnableTransitionOverlay(false, false, "");
  // The list has arrived, so the block set by the request ends here. The refresh button stays off
  // until its lock runs out.
  blockingButtons = false;
  ValidateButtons();
}

// Takes null to clear the selection. The old row is deselected before the new one is stored, so
// clicking the selected row again leaves it selected.
void Hxm2GameBrowserController::Select(Hxm2GameBrowserListItem* row) {
  if (row) PlayClickSound();
  Log(row ? "Selecting " + row->gameObject()->name() : std::string("Selecting nothing"));
  if (SelectedItem) SelectedItem->Deselect();
  SelectedItem = row;
  if (row) row->Select();
  // Stays empty when there is no row or the row has no entry; passing it to the preview then hides
  // the previous deck.
  RoleDeckBuilder deck;
  if (row && row->Data) {
    for (int32_t v : row->Data->RoleList)
      if (IsKnownRole(v)) deck.roles.push_back(static_cast<Role>(v));
    for (int32_t v : row->Data->ModifierCards)
      if (IsKnownRole(v)) deck.modifierCards.push_back(static_cast<Role>(v));
    for (int32_t v : row->Data->RoleBans)
      if (IsKnownRole(v)) deck.bannedRoles.push_back(static_cast<Role>(v));
    blockingButtons = false;
    ValidateButtons();
    // Must come after ValidateButtons, which turns join on for any selection; this narrows it to
    // games whose CanJoin is set.
    SetInteractable(JoinButton, GameBrowserRules::JoinAfterSelect(InRankedQueue(), row->Data->CanJoin));
  } else {
    // With nothing to show, the buttons are blocked and the refresh lock is engaged, until a list
    // update, a disconnect or a valid selection lifts the block.
    DisableButtons();
  }
  if (RoleDeck) RoleDeck->SetData(deck);
}

void Hxm2GameBrowserController::ValidateButtons() {
  // Tests the object behind the reference, so a selected row that has been destroyed counts as no
  // selection.
  const GameBrowserRules::Buttons b = GameBrowserRules::ValidateButtons(InRankedQueue(), blockingButtons, SelectedItem.Get() != nullptr);
  SetInteractable(JoinButton, b.join);
  SetInteractable(CreateButton, b.create);
  SetInteractable(JoinRandomButton, b.joinRandom);
}

void Hxm2GameBrowserController::DisableButtons() {
  blockingButtons = true;
  ValidateButtons();
  SetInteractable(RefreshButton, false);
  refreshLock_.Disable();
}

void Hxm2GameBrowserController::EnableButtons() {
  // Leaves the refresh button out on purpose of its timer: it returns when refreshLock_ opens, not
  // when a request ends.
  blockingButtons = false;
  ValidateButtons();
}

void Hxm2GameBrowserController::OnClickManualRefresh() {
  PlayClickSound();
  ManualRefresh();
}

void Hxm2GameBrowserController::ManualRefresh() {
  DisableButtons();
  // The selection goes before the request because the new list may put a different game into the
  // same row. Select(nullptr) calls DisableButtons a second time, which does not lengthen the
  // refresh lock.
  Select(nullptr);
  User().RequestGameBrowserInfo();
}

void Hxm2GameBrowserController::JoinSelectedGame() {
  PlayClickSound();
  Log("Join selected game");
  // Checked before anything is blocked, so a click without a selection leaves the buttons usable.
  // RequestRoutine checks again after its wait.
  if (!SelectedItem) return;
  DisableButtons();
  StartRoutine(RequestRoutine(Request::Join));
}

void Hxm2GameBrowserController::OnClickCreateNew() {
  Log("User clicked create new Custom game.");
  PlayClickSound();
  // Blocking first keeps the buttons off during the routine's wait, so a second click doesn't
  // start another request.
  DisableButtons();
  StartRoutine(RequestRoutine(Request::Create));
}

void Hxm2GameBrowserController::OnClickJoinRandom() {
  Log("User clicked create Join Random game.");
  PlayClickSound();
  DisableButtons();
  StartRoutine(RequestRoutine(Request::JoinRandom));
}

void Hxm2GameBrowserController::OnClickGoBack() {
  PlayClickSound();
  // Changes just the view; OnViewChanged reacts to it and hides the browser.
  Service::Home().Interface().View.Set(HomeView::DEFAULT);
}

platform::Routine Hxm2GameBrowserController::RequestRoutine(Request request) {
  // The application controller is looked up again after the wait instead of being held across it,
  // since it may be gone by then.
  if (ApplicationController* app = App()) app->EnableCutoutTransitionOverlay(CutoutTransitionType::CUSTOM, "");
  co_await platform::WaitSeconds{1};
  if (request == Request::Join) {
    // The game is the one selected now, read when the request goes: a refresh or a shorter list
    // during the wait leaves nothing to join, and the player is given the browser back.
    const std::optional<int32_t> game = GameBrowserRules::GameToJoin(SelectedIndex(), User().GameBrowserGameEntries);
    if (!game || !SelectedItem || !SelectedItem->Data) {
      Log("Join selected game: the selected game is gone; nothing is sent");
      if (ApplicationController* app = App()) app->EnableTransitionOverlay(false, false, "");
      // No request went out, so no answer will unblock the buttons; it has to happen here.
      EnableButtons();
      co_return;
    }
    if (ApplicationController* app = App()) app->EnableTransitionOverlay(true, true, "");
    // The routine ends with the buttons still blocked. A list update, a new selection or a handled
    // disconnect clears blockingButtons later.
    User().RequestGameFromBrowser(*game);
    co_return;
  }
  // Create and random join depend on no selection, so there is nothing to recheck after the wait.
  if (ApplicationController* app = App()) app->EnableTransitionOverlay(true, true, "");
  if (request == Request::Create)
    User().CreateGame(GameType::Custom, IsOnBetaBranch());
  else
    User().RequestGame("", GameType::Custom, IsOnBetaBranch());
}
