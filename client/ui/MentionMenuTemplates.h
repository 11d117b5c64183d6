#pragma once
// The mention menu of a text box in placeholder art, for every box that has one (the chat box,
// the notepad): a canvas of its own above the box's, a scrolling column of candidate rows made
// from one row template, and the positioner that moves it to the caret when it opens.

#include <string_view>

#include "client/ui/seams/MentionCodecSeam.h"
#include "platform/core/Math.h"

class FWK_InputField;
class IMentionPanelSeam;
class MentionPanel;
class MentionsProvider;
namespace platform {
class GameObject;
}

// The template of one mention menu row; the menu copies it for every candidate.
inline constexpr std::string_view kMentionMenuItemTemplateKey = "MentionMenuItem";

// Registers the row template; a second call changes nothing.
void RegisterMentionMenuTemplates();
// A menu under `parent` for `field`, listing what `provider` offers.
MentionPanel& BuildMentionMenu(platform::GameObject& parent, FWK_InputField& field, MentionsProvider& provider,
                               platform::Vector2 position = {0, 200});
// The menu of a note box of the kind `type`, as its field sees it.
IMentionPanelSeam& BuildNoteMentionMenu(platform::GameObject& parent, FWK_InputField& field, MentionsProvider& provider,
                                        MentionPanelType type, platform::Vector2 position);
