#pragma once
// The pooled chat window as the HUD's chat canvas carries it: the window with its recycled
// list, its factory and one hidden row template per line kind.

namespace platform {
class GameObject;
}

// Adds the chat window to a chat canvas root, sized for the layout.
void BuildPooledChatWindow(platform::GameObject& canvasRoot, bool phoneLayout);
