#pragma once
// The chat box's part of its HUD chat canvas: the one-line field at the bottom of the screen
// with its input checker, mention provider and mention menu, the send button and the whisper
// and elder-tell panels. The chat window on the same canvas is built by its own family.

#include "client/ui/MentionMenuTemplates.h"

namespace platform {
class GameObject;
}

void RegisterChatBoxTemplates();
// The chat box under `root` (a chat canvas).
void BuildChatBoxPanel(platform::GameObject& root);
