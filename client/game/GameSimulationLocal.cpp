// The changes screens make to the model. They go through these methods rather than writing
// the properties, so what a change raises is decided here, once.

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "client/game/GameSimulation.h"

void GameSimulation::PostLocalLine(std::shared_ptr<ChatLogEntryBase> entry, LocalLineWindow window) {
  auto line = std::make_shared<ChatLogMessage>(std::move(entry));
  if (window != LocalLineWindow::ChatLog) incomingChatMessage.ForceSet(line);
  if (window != LocalLineWindow::Chat) incomingChatLogMessage.ForceSet(line);
}

void GameSimulation::PostFeedbackWarning(const std::string& text) {
  clientFeedbackMessage.ForceSet(std::make_shared<ClientFeedbackMessage>(ClientFeedbackType::Warning, text));
  auto entry = std::make_shared<ChatLogClientFeedbackEntry>(ClientFeedbackType::Warning, text);
  entry->showInChat = true;
  entry->showInChatLog = false;
  feedbackMessage.ForceSet(std::make_shared<ChatLogMessage>(entry));
}

void GameSimulation::WhisperTo(int32_t position) { whisperingTo.ForceSet(position); }

void GameSimulation::ElderTellTo(int32_t position) { elderTellingTo.ForceSet(position); }

void GameSimulation::SetMapTrigger(MapTriggerType trigger, bool on) {
  std::set<MapTriggerType> triggers = mapTriggers.Data();
  const bool changed = on ? triggers.insert(trigger).second : triggers.erase(trigger) > 0;
  if (changed) mapTriggers.ForceSet(triggers);
}

void GameSimulation::SetMyInGameNameSet(bool isSet) { isMyInGameNameSet.ForceSet(isSet); }

void GameSimulation::OverrideAbilityIcon(OverrideAbilityType look) { abilityIconAndVerbOverride.ForceSet(look); }

void GameSimulation::DeselectSpecialAbility() { deselectSpecialAbility.ForceSet(true); }
