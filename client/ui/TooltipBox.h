#pragma once
// The shared tooltip box: a dark text box with its TooltipView, put under a canvas. Every
// screen with hover triggers builds one (the HUD on its tooltip canvas, the cauldron on its
// own canvas); the triggers that have no view of their own show their texts in it.

namespace platform {
class GameObject;
}

void BuildTooltipBox(platform::GameObject& root);
