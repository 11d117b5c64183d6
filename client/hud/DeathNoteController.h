#pragma once
// The death note: its view, which shows the note left on a dead player (from the who-died
// messages of the game), and the editor of the local player's own note. Both work as the last
// will's do; a death note has no send-to-chat button.

#include <cstdint>

#include "client/hud/LastWillController.h"

class DeathNoteCommonElementsPanel final : public BaseLWDNCommonElementsPanel {
 public:
  void Start() override;
  // Shows the note the first death-note message for `position` carried.
  void HandleOnClickDeathNote(int32_t position);
};

class DeathNotePanel final : public NoteEditorPanel {
 public:
  platform::Ref<DeathNoteCommonElementsPanel> deathNoteCommonElementsPanel;
  platform::Ref<platform::CanvasGroup> deathNoteCanvas;

  void Start() override;
  void SaveDeathNote() { Save(); }
  void HandleOnIsDeathNoteOpenChanged(bool isOpen) { HandleOnIsOpenChanged(isOpen); }

 protected:
  StateProperty<bool>& OpenFlag() const override;
  platform::CanvasGroup* EditorCanvas() const override { return deathNoteCanvas.Get(); }
  BaseLWDNCommonElementsPanel* View() const override { return deathNoteCommonElementsPanel.Get(); }
  const char* SendLogLine() const override { return "Sending death note to server."; }
  const std::string& StoredText(const GameSimulation& sim) const override { return sim.deathNoteText; }
  void Send(GameSimulation& sim, const std::string& encoded) override { sim.SetDeathNote(encoded); }
};
