/*
 * Connects the shared note view and note editor to death notes: the view looks up a dead player's
 * note by position, and the editor is bound to the death note's own open flag.
 */
#include "client/hud/DeathNoteController.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/NoteRules.h"
#include "client/hud/HudGame.h"

void DeathNoteCommonElementsPanel::Start() {
  // Set first, so the type is in place when the base Start runs.
  mentionPanelType = MentionPanelType::DEATH_NOTE;
  BaseLWDNCommonElementsPanel::Start();
}

void DeathNoteCommonElementsPanel::HandleOnClickDeathNote(int32_t position) {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const WhoDiedAndHowPhaseMessage* message =
      sim ? NoteRules::FindDeathNote(sim->whoDiedAndHowMessages, position) : nullptr;
  // With no game or no matching message, empty text is passed on.
  ShowOthersNote(message ? std::string_view(message->extraData) : std::string_view());
}

StateProperty<bool>& DeathNotePanel::OpenFlag() const { return HudGame().Interface().IsDeathNoteOpen; }

void DeathNotePanel::Start() {
  StartEditor();
  FinishStart();
}
