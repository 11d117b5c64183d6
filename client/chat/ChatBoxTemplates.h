#pragma once
// The chat box's part of its HUD chat canvas: the one-line field at the bottom of the screen
// with its input checker, mention provider and mention menu, the send button and the whisper
// and elder-tell panels. The chat window on the same canvas is built by its own family.

#include <string_view>

namespace platform {
class GameObject;
}

// The template of one mention menu row; the menu copies it for every candidate.
inline constexpr std::string_view kMentionMenuItemTemplateKey = "MentionMenuItem";

void RegisterChatBoxTemplates();
// The chat box under `root` (a chat canvas).
void BuildChatBoxPanel(platform::GameObject& root);
