#pragma once

// The role screens' one installation: their templates, their panel families on the game
// scene's canvases (each under its name and order) and their seams. Once per engine (a second
// call adds nothing).
void InstallRoles();
