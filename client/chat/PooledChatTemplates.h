#pragma once
// The pooled chat windows as the HUD's chat canvas carries them: each window with its recycled
// list, its factory and one hidden row template per line kind.

namespace platform {
class GameObject;
}

// Adds one chat window to a root, sized for the layout.
void BuildPooledChatWindow(platform::GameObject& canvasRoot, bool phoneLayout);
void RegisterPooledChatTemplates();
// Adds the HUD's chat panel to a chat canvas root: the chat, the chat log with its filter bar,
// and the switcher between the two views.
void BuildPooledChatPanel(platform::GameObject& canvasRoot, bool phoneLayout);
