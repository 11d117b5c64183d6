#pragma once

// The role screens' panels on the HUD's canvases: each family adds its builder here.
// Call once, before the HUD templates are first registered.
void InstallRolePanels();
