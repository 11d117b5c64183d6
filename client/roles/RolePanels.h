#pragma once

// The role screens' panels on the game scene's canvases: each family adds its builder here.
// Once per engine (a second call adds nothing).
void InstallRoles();
