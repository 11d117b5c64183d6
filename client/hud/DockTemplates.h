#pragma once
// The dock's row of buttons on the dock canvas and the dock item menu on its own canvas, as
// plain coloured placeholder art.

#include <string_view>

#include "client/hud/GameCanvasManager.h"
#include "platform/core/GameObject.h"

inline constexpr std::string_view kDockMenuPopupTemplateKey = "DockMenuPopup";

void RegisterDockTemplates();
// Adds the dock or the dock item menu panel to `canvas` when it is theirs.
void BuildDockPanels(HudCanvas canvas, platform::GameObject& root);
