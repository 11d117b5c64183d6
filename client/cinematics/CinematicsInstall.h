#pragma once
// Installs the cinematics: their templates, their panels on the game canvases, the game scene's
// who-died controller, and their answer to the game interface.

// Registers every cinematic template (the manifest's keys among them).
void RegisterCinematicTemplates();
// Adds the who-died panel and the you-died effects to their game canvases.
void AddCinematicPanels();
void InstallCinematics();
