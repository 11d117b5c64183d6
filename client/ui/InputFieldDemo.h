#pragma once
// A text box on its own: the client's input field with a real label, its caret and selection,
// for trying typing, mouse selection and input-method composition in the window. The scene
// "InputFieldDemoScene" holds one field in the middle of a canvas; BuildInputFieldDemo puts
// the same field under any parent.

#include "client/ui/FWK_InputField.h"

namespace platform {
class SceneManager;
class Transform;
}  // namespace platform

struct InputFieldDemo {
  static constexpr const char* SceneName = "InputFieldDemoScene";
  static constexpr float Width = 360, Height = 48;

  FWK_InputField* field = nullptr;
  platform::TextLabel* label = nullptr;
  platform::TextLabel* placeholder = nullptr;
  InputFieldCaretGraphic* caret = nullptr;
};

// A single-line field of Width x Height centred on `parent`: a white box, the text area
// clipped inside it, the caret graphic, the placeholder and the label.
InputFieldDemo BuildInputFieldDemo(platform::Transform& parent);

// Registers the demo scene (a canvas, an event system and the field).
void RegisterInputFieldDemoScene(platform::SceneManager& scenes);
