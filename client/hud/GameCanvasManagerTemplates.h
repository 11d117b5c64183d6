#pragma once
// The builders of the HUD's canvases: the canvas templates of both layouts and the settings
// canvas, the HUD's single widgets on their canvases, and the game scene's canvas manager.

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// HUD canvas templates, both layouts and the settings canvas: a canvas root with its
// GameCanvas flags, filled by the panels every folder added for that canvas (on the current
// engine; a second call registers them anew).
void RegisterHudCanvasTemplates();

// The single widgets of their canvases.
void BuildFriendsPanel(platform::GameObject& root);
void BuildAfkPanel(platform::GameObject& root);

// The game scene's backdrop and canvas manager, above the scene's own controllers.
void BuildHudSceneContent(platform::Scene& scene);
