#pragma once
// The templates of the will, death-note and report panels: plain coloured placeholder art.
// BuildNotesPanels fills the canvases these panels live on as the HUD canvas templates are
// built.

#include <string_view>

#include "client/hud/GameCanvasManager.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/UiElements.h"

class BaseLWDNCommonElementsPanel;
class FWK_InputField;

inline constexpr std::string_view kReportPlayerPanelTemplateKey = "ReportPlayerPanel";

// Adds the panels that belong on `canvas` (none for most canvases).
void BuildNotesPanels(HudCanvas canvas, platform::GameObject& root);

void BuildLastWillEditor(platform::GameObject& root);
void BuildDeathNoteEditor(platform::GameObject& root);
void BuildReportPlayerHost(platform::GameObject& root);

namespace NotesTemplatesDetail {
using TemplateParts::Child;
using TemplateParts::Label;
// A button with a caption.
platform::GameObject& ButtonObject(platform::GameObject& parent, const char* name, platform::Vector2 position,
                                   platform::Vector2 size, const char* caption);
FWK_InputField* Field(platform::GameObject& parent, const char* name, platform::Vector2 position,
                      platform::Vector2 size);
// The shared view of a note: field, read-only label and close button, on a canvas group.
template <typename TView>
TView* BuildNoteView(platform::GameObject& parent);
}  // namespace NotesTemplatesDetail
