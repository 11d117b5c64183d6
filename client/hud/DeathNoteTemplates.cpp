// The death-note editor on the death-note canvas.

#include "client/hud/DeathNoteController.h"
#include "client/hud/NotesTemplates.h"
#include "foundation/extensions/EngineExtensions.h"

// Builds the editor object with its note view inside, then wires the two together.
void BuildDeathNoteEditor(platform::GameObject& root) {
  using namespace NotesTemplatesDetail;
  platform::GameObject& object = Child(root, "DeathNotePanel", platform::Vector2::Zero(), {700, 900});
  auto* editor = object.AddComponent<DeathNotePanel>();
  editor->deathNoteCanvas = object.AddComponent<platform::CanvasGroup>();
  auto* view = BuildNoteView<DeathNoteCommonElementsPanel>(object, "GUI_DOCK_DEATH_NOTE");
  editor->deathNoteCommonElementsPanel = view;
  // Editor and view share one input field, so the view must be built first.
  editor->inputField = view->inputField;
  editor->mentionsPanel = &BuildNoteMentionMenuFor(*view, MentionPanelType::DEATH_NOTE);
  // The editor starts out invisible and unresponsive. This dereferences the canvas group, which
  // must therefore be assigned by now.
  CanvasGroupExtensions::DisableRenderingAndInteraction(*editor->deathNoteCanvas);
}
