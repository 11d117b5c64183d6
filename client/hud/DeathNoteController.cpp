#include "client/hud/DeathNoteController.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NoteRules.h"

void DeathNoteCommonElementsPanel::Start() {
  mentionPanelType = MentionPanelType::DEATH_NOTE;
  BaseLWDNCommonElementsPanel::Start();
}

void DeathNoteCommonElementsPanel::HandleOnClickDeathNote(int32_t position) {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  const WhoDiedAndHowPhaseMessage* message =
      sim ? NoteRules::FindDeathNote(sim->whoDiedAndHowMessages, position) : nullptr;
  ShowOthersNote(message ? std::string_view(message->extraData) : std::string_view());
}

StateProperty<bool>& DeathNotePanel::OpenFlag() const { return GameServices::Instance().Interface().IsDeathNoteOpen; }

void DeathNotePanel::Start() {
  StartEditor();
  FinishStart();
}
