#pragma once

// The HUD's panels on the canvases, the canvas templates on the current engine and the canvas
// manager on the game scene. Once per engine; the templates read the other folders' panels
// only when a canvas is built, so those may be added before or after.
void InstallHud();
