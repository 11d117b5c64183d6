/*
 * Keeps a player drop-down, a limit toggle and a chat window in step. Start subscribes to the
 * toggle, the window's refilter request and player updates, then fills the drop-down. A choice
 * there goes through SetPositionFilter, which stores the number here and in the window before the
 * derived bar's ReapplyFilters redraws the rows. The option list and _filterMapper run in
 * parallel, so an option's place in one is its place in the other.
 */
#include "client/chat/ChatLogFilterBase.h"

#include "client/chat/ChatController.h"
#include "client/chat/ChatGame.h"
#include "client/chat/PooledChatController.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/shell/audio/Sounds.h"
#include "client/ui/InputMasks.h"
#include "platform/ui/Dropdown.h"

// With seats 0, 1 and 3 valid and seat 2 empty, the labels run 1, 2, 3 while the mapper holds 0,
// 1, 2, 4: the third player is labelled 3 but filters as number 4.
FilterDropdownOptions BuildFilterDropdownOptions(const std::vector<const DiscussionPlayerState*>& players,
                                                 const std::string& unfilteredText) {
  FilterDropdownOptions options;
  options.texts.push_back(" " + unfilteredText);
  options.mapper.push_back({0});
  int32_t n = 1;
  for (const DiscussionPlayerState* player : players) {
    if (!player || !player->valid) continue;
    // Numbers below 10 get a leading space, so 9 and 10 take the same number of characters.
    options.texts.push_back(std::string(n < 10 ? " " : "") + std::to_string(n) + ". " + player->gameName);
    // The option filters the player it names, whichever seats are empty before it.
    options.mapper.push_back({player->position + 1});
    ++n;
  }
  return options;
}

platform::Subscription FillFilterDropdown(platform::Dropdown* dropdown, const std::string& unfilteredText,
                                          int32_t filter, std::vector<FilterDropdownMapper>& mapper,
                                          std::function<void(int32_t)> onChosen) {
  std::vector<const DiscussionPlayerState*> players;
  if (const GameSimulation* sim = ChatGame().Game().GetCurrentGameSim(); sim && sim->observations) {
    for (const auto& slot : sim->observations->discussionPlayers) players.push_back(slot.Data.get());
  }
  FilterDropdownOptions options = BuildFilterDropdownOptions(players, unfilteredText);
  // The mapper is filled even without a drop-down, so SetPositionFilter can still find its entry.
  mapper = std::move(options.mapper);
  if (!dropdown) return {};
  dropdown->ClearOptions();
  dropdown->AddOptions(options.texts);
  // Entry 0, the unfiltered one, is selected when no option carries the filter.
  int selected = 0;
  for (size_t i = 0; i < mapper.size(); ++i) {
    if (mapper[i].Index == filter) selected = static_cast<int>(i);
  }
  dropdown->SetValueWithoutNotify(selected);
  // The handler holds the mapper by reference, so the vector must outlive the returned
  // subscription. An index outside the mapper is ignored.
  return dropdown->onValueChanged.Subscribe([&mapper, onChosen = std::move(onChosen)](int index) {
    if (index >= 0 && static_cast<size_t>(index) < mapper.size()) onChosen(mapper[static_cast<size_t>(index)].Index);
  });
}

template <typename Window>
void ChatLogFilterBase<Window>::Start() {
  if (filterToggle) {
    subscriptions_ += filterToggle->onValueChanged.Subscribe([this](bool on) { HandleFilterToggleValueChanged(on); });
    subscriptions_ += filterToggle->OnToggleClicked.Subscribe([this](ToggleCustomClick& t) { OnToggleClick(t); });
  }
  if (chatController) subscriptions_ += ReapplyRequest(*chatController.Get()).Subscribe([this] { ReapplyFilters(); });
  // Players who join later get their option too.
  if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim(); sim && sim->observations) {
    subscriptions_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe(
        [this](int32_t, const DiscussionPlayerState&) { PopulateFilterDropdown(); });
  }
  PopulateFilterDropdown();
  // Set last, so an OnEnable that comes before Start does not refilter while the drop-down is
  // still empty.
  started_ = true;
}

template <typename Window>
void ChatLogFilterBase<Window>::OnEnable() {
  if (started_) ReapplyFilters();
}

template <typename Window>
void ChatLogFilterBase<Window>::OnDestroy() {
  subscriptions_.Clear();
  dropdownChanged_ = {};
}

template <typename Window>
bool ChatLogFilterBase<Window>::LimitOn() const {
  return filterToggle && filterToggle->isOn();
}

template <typename Window>
void ChatLogFilterBase<Window>::PopulateFilterDropdown() {
  // The old handler reads _filterMapper, so it is dropped before that vector is refilled. The
  // current filter is passed along, which keeps the selection when a player update rebuilds the
  // list.
  dropdownChanged_ = {};
  dropdownChanged_ = FillFilterDropdown(filterDropdown.Get(), l10n("GUI_CHAT_LOG_FILTER_UNFILTERED"), _positionFilter,
                                        _filterMapper, [this](int32_t filter) { SetPositionFilter(filter); });
}

template <typename Window>
void ChatLogFilterBase<Window>::SetPositionFilter(int32_t filter) {
  // Choosing the current filter again does no work.
  if (filter == _positionFilter) return;
  _positionFilter = filter;
  // The window gets the number before ReapplyFilters runs, so both hold the same filter while rows
  // are redrawn.
  if (chatController) chatController->positionFilter = filter;
  for (size_t i = 0; i < _filterMapper.size(); ++i) {
    if (_filterMapper[i].Index != filter) continue;
    ReapplyFilters();
    // Set without notifying, because the filter may have come from code and the drop-down must
    // follow without reporting a new choice.
    if (filterDropdown) filterDropdown->SetValueWithoutNotify(static_cast<int>(i));
    return;
  }
}

template <typename Window>
void ChatLogFilterBase<Window>::HandleClickScrollToBottom() {
  PlaySound(Sounds::CLICK2);
  if (chatController) chatController->ScrollToBottom();
}

template <typename Window>
void ChatLogFilterBase<Window>::OnToggleClick(ToggleCustomClick&) {
  PlayClickSound();
}

template <typename Window>
void ChatLogFilterBase<Window>::HandleFilterToggleValueChanged(bool isOn) {
  if (chatController) chatController->limitToFilteredPlayer = isOn;
  RefilterForToggle();
}

// The member bodies live in this source file, so a bar for another window type needs its own
// instantiation here.
template class ChatLogFilterBase<ChatController>;
template class ChatLogFilterBase<PooledChatController>;
