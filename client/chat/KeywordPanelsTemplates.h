#pragma once
// The keyword panels' parts of their HUD canvases.

namespace platform {
class GameObject;
}

// The keyword menu panel (opened by a right click on a keyword) under `root`.
void BuildKeywordMenuPanel(platform::GameObject& root);
// The keyword tooltip panel (opened by a left click on a keyword) under `root`.
void BuildKeywordTooltipPanel(platform::GameObject& root);
