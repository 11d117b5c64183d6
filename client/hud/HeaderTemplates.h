#pragma once
// The panels of the header family on the HUD canvas templates.

#include "client/hud/GameCanvasManager.h"
#include "platform/core/GameObject.h"

// Adds the family's panels that live on `canvas` to its template root.
void AddHeaderPanels(HudCanvas canvas, platform::GameObject& root);
// The templates of the popups the family makes at run time.
void RegisterHeaderTemplates();
