#pragma once
// The non-pooled chat panel as its canvas carries it: the chat and the chat log, each a window
// with a row template per line kind, the log's filter bar and the switcher between the views.
// The friends panel's conversation rows are templates here too.

namespace platform {
class GameObject;
}

// Template keys of the friend conversation rows.
inline constexpr const char* kFriendChatOwnTemplate = "FriendChatRow.Own";
inline constexpr const char* kFriendChatOtherTemplate = "FriendChatRow.Other";
inline constexpr const char* kFriendChatInviteTemplate = "FriendChatRow.Invite";

void RegisterChatLogRowTemplates();
// Adds the panel to a canvas root, sized for the layout.
void BuildChatPanel(platform::GameObject& canvasRoot, bool phoneLayout);
