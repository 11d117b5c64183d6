#pragma once
// The panels of name picking, the phase clock, the HUD timers and the developer console on
// their HUD canvases: the canvas templates call this for every canvas they build.

#include "client/hud/GameCanvasManager.h"
#include "platform/core/GameObject.h"

void BuildHudClockPanels(HudCanvas canvas, platform::GameObject& root);
