#pragma once
// The templates of the will, death-note and report panels: plain coloured placeholder art.
// BuildNotesPanels fills the canvases these panels live on as the HUD canvas templates are
// built.

#include <string_view>

#include "client/hud/GameCanvasManager.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/UiElements.h"

class BaseLWDNCommonElementsPanel;
class FWK_InputField;
class IMentionPanelSeam;

inline constexpr std::string_view kReportPlayerPanelTemplateKey = "ReportPlayerPanel";

// Adds the panels that belong on `canvas` (none for most canvases).
void BuildNotesPanels(HudCanvas canvas, platform::GameObject& root);

// The mention menu of a note editor's field, on the view beside the field.
IMentionPanelSeam& BuildNoteMentionMenuFor(BaseLWDNCommonElementsPanel& view, MentionPanelType type);
void BuildLastWillEditor(platform::GameObject& root);
void BuildDeathNoteEditor(platform::GameObject& root);
void RegisterReportPlayerTemplates();
void BuildReportPlayerHost(platform::GameObject& root);

