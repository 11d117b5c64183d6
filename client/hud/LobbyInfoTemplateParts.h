#pragma once
// A captioned button wired to its handler, for the placeholder templates of the lobby's panels.

#include <utility>

#include "client/hud/NotesTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace LobbyInfoTemplateParts {

template <typename F>
platform::Button* MakeButton(platform::GameObject& parent, const char* name, const char* caption, platform::Vector2 position,
                             platform::Vector2 size, F onClick) {
  auto* button = NotesTemplatesDetail::ButtonObject(parent, name, position, size, caption).AddComponent<platform::Button>();
  button->onClick.AddPersistentListener(std::move(onClick));
  return button;
}

}  // namespace LobbyInfoTemplateParts
