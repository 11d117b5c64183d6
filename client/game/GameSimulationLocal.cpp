// The changes screens make to the model. They go through these methods rather than writing
// the properties, so what a change raises is decided here, once.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/game/GameSimulation.h"

// Writes the screens' changes into the model's properties, and the setter chosen decides who hears
// of them. ForceSet announces even an unchanged value, Set announces only a difference, and
// SetQuietly stores without telling subscribers. Plain members, such as the awards and the
// reported players, change without any announcement. Swapping one setter for another therefore
// changes when screens react, even though the stored value is the same.
void GameSimulation::PostLocalLine(std::shared_ptr<ChatLogEntryBase> entry, LocalLineWindow window) {
  auto line = std::make_shared<ChatLogMessage>(std::move(entry));
  // Each test excludes the one window that must not show the line, so ChatAndLog passes both.
  if (window != LocalLineWindow::ChatLog) incomingChatMessage.ForceSet(line);
  if (window != LocalLineWindow::Chat) incomingChatLogMessage.ForceSet(line);
}

void GameSimulation::PostFeedbackWarning(const std::string& text) {
  clientFeedbackMessage.ForceSet(std::make_shared<ClientFeedbackMessage>(ClientFeedbackType::Warning, text));
  auto entry = std::make_shared<ChatLogClientFeedbackEntry>(ClientFeedbackType::Warning, text);
  // The flags mark the line for the chat only; the banner gets its text from clientFeedbackMessage
  // above.
  entry->showInChat = true;
  entry->showInChatLog = false;
  feedbackMessage.ForceSet(std::make_shared<ChatLogMessage>(entry));
}

void GameSimulation::WhisperTo(int32_t position) { whisperingTo.ForceSet(position); }

void GameSimulation::ElderTellTo(int32_t position) { elderTellingTo.ForceSet(position); }

void GameSimulation::SetWhisperingTo(int32_t position) { whisperingTo.Set(position); }

void GameSimulation::SetElderTellingTo(int32_t position) { elderTellingTo.Set(position); }

void GameSimulation::SetMapTrigger(MapTriggerType trigger, bool on) {
  std::set<MapTriggerType> triggers = mapTriggers.Data();
  // insert reports true only for a trigger that was absent, and erase returns 1 or 0. Switching on
  // a trigger that is already on therefore gives false, and nothing is raised.
  const bool changed = on ? triggers.insert(trigger).second : triggers.erase(trigger) > 0;
  if (changed) mapTriggers.ForceSet(triggers);
}

void GameSimulation::SetMyInGameNameSet(bool isSet) { isMyInGameNameSet.ForceSet(isSet); }

void GameSimulation::OverrideAbilityIcon(OverrideAbilityType look) { abilityIconAndVerbOverride.ForceSet(look); }

void GameSimulation::StoreAbilityIconOverride(OverrideAbilityType look) { abilityIconAndVerbOverride.SetQuietly(look); }

// Announces even when the flag is already up, unlike RaiseAbilitySignal for the same property.
void GameSimulation::DeselectSpecialAbility() { deselectSpecialAbility.ForceSet(true); }

namespace {

// Maps a signal to its property by reference, so raising and taking act on the same flag.
// DeselectSpecialAbility breaks out to the final return, which also gives the function a result on
// every path.
ModelProperty<bool>& SignalProperty(GameSimulation& sim, GameSimulation::AbilitySignal signal) {
  switch (signal) {
    case GameSimulation::AbilitySignal::ForceSelectSpecialAbility: return sim.forceSelectSpecialAbility;
    case GameSimulation::AbilitySignal::DeselectNightTarget: return sim.deselectNightTarget;
    case GameSimulation::AbilitySignal::DeselectSpecialAbility: break;
  }
  return sim.deselectSpecialAbility;
}

}  // namespace

// The first raise goes from false to true and is announced; a second one before the signal is
// taken is silent. Taking it resets the flag, so the next raise is heard again.
void GameSimulation::RaiseAbilitySignal(AbilitySignal signal) { SignalProperty(*this, signal).Set(true); }

void GameSimulation::TakeAbilitySignal(AbilitySignal signal) { SignalProperty(*this, signal).SetQuietly(false); }

void GameSimulation::SelectPlayerForAltering(int32_t position) { playerSelectedForAltering.Set(position); }

void GameSimulation::PlaceAvatarLocally(int32_t guid, bool isGhost, std::optional<Location> location,
                                        std::optional<int32_t> zoneId) {
  if (!observations) return;
  // Bound by reference, so the store's own map is searched, not a copy.
  auto& byGuid = isGhost ? observations->ghostAvatarByGuid : observations->avatarByGuid;
  auto found = byGuid.find(guid);
  if (found == byGuid.end() || !found->second) return;
  // An empty optional leaves its field alone, so the location or the zone can be changed by
  // itself.
  if (location) found->second->location = *location;
  if (zoneId) found->second->zoneId = *zoneId;
}

void GameSimulation::KeepOnlyGameMessagesStored() {
  for (auto* list : {&chatMessages, &chatLogMessages}) {
    auto kept = list->Data();
    // Works on a copy of the list and keeps the order of what remains. Null lines and lines
    // without an entry are removed too, before their type is read.
    std::erase_if(kept, [](const std::shared_ptr<ChatLogMessage>& m) {
      return !m || !m->entry || m->entry->type() != ChatType::GAME_MESSAGE;
    });
    list->SetQuietly(std::move(kept));
  }
}

void GameSimulation::DismissSplattableBet() {
  // A plain Set, so dismissing when no bet is held announces nothing.
  if (observations) observations->splattableBet.Set(nullptr);
}

void GameSimulation::RememberReportedPlayer(const std::string& accountName) { reportedPlayers.push_back(accountName); }

void GameSimulation::AskToReportPlayer(const std::string& accountName, const std::string& gameName) {
  onReportPlayer.Raise(accountName, gameName);
}

void GameSimulation::AddCurrencyEarned(const CurrencyEarned& earned) { currencyEarnedThisGame.push_back(earned); }

void GameSimulation::ClearCurrencyEarned() { currencyEarnedThisGame.clear(); }

void GameSimulation::KeepCurrencyEarned(size_t count) {
  // The size test lets this only shrink the list: with 3 awards, a count of 2 drops the last,
  // while a count of 5 leaves 3 where resize alone would add two empty ones.
  if (currencyEarnedThisGame.size() > count) currencyEarnedThisGame.resize(count);
}

void GameSimulation::PreviewTrialExecutioner(const TrialExecutionerData& data) { trialExecutionerData.Raise(data); }

void GameSimulation::ToggleDebugHud() { showDebugHud.Set(!showDebugHud.Data()); }

void GameSimulation::ShowConsumedScrolls(const std::vector<int32_t>& scrollIds) { consumedScrollIDs.ForceSet(scrollIds); }
