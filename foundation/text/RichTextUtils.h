#pragma once
// Rich-text helpers: the link markup that turns "%startlink%...%endlink%" into a clickable
// link element, opening a clicked link in the browser, and the input-focus queries of the UI
// event system.
//
// Link markup, as authors write it in texts:
//   %startlink%https://example.org%endlink%                 the address is also the visible text,
//                                                          underlined in the given colour
//   %startlink%https://example.org%endlink% read the %linktext%rules%endlinktext%
//                                                          "rules" is the visible text; it may be
//                                                          styled with %startcolor=#RRGGBB% ...
//                                                          %endcolor% and %u% ... %uend%
// Markers are found in any letter case but replaced only where written exactly as above.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"

// What the UI event system offers to these helpers: the selected object and clearing it. The
// UI toolkit installs its event system; with none installed there is no selection.
class IUiEventSystem {
 public:
  virtual ~IUiEventSystem() = default;
  virtual platform::GameObject* currentSelectedGameObject() const = 0;
  virtual void SetSelectedGameObject(platform::GameObject* selected) = 0;
};

class RtxUtils {
 public:
  RtxUtils() = delete;

  // The installed UI event system, or null when there is none. The installed object must
  // outlive its use; nullptr removes it.
  static IUiEventSystem* CurrentEventSystem();
  static void SetEventSystem(IUiEventSystem* eventSystem);

  // The text with its link markup turned into a link element, or nothing when the text holds
  // no "%startlink%" (or the markup names no address: see the source). A failed removal of the
  // visible-text markers is logged and the text goes on unchanged there.
  static std::optional<std::string> LinkifyText(std::string_view text, std::string_view colorString);
  // The address of the first link element ("<link=\"address\">") of a text.
  static std::optional<std::string> GetLinkTarget(std::string_view text);

  // Rewrites the label's link markup and, when the label then holds a link, makes its object
  // open the link when clicked. Null labels and empty texts are left alone.
  static void LinkifyRtxTextField(platform::TextLabel* tf, std::string_view colorString);
  static void OnLinkHover() {}
  // Opens the label's link address in the browser (web addresses only).
  static void OnLinkClick(platform::TextLabel* tf);

  // Whether the event system's selected object carries an input field of the given type: the
  // rich-text input field or the toolkit's FWK_InputField (their types live in the UI layers).
  template <typename TInputField>
  static bool DoesInputFieldHaveFocus() {
    return FocusedField<TInputField>() != nullptr;
  }
  template <typename TFwkInputField>
  static bool DoesFWKInputFieldHaveFocus() {
    return FocusedField<TFwkInputField>() != nullptr;
  }
  // Clears the selection when it holds an input field of the type that is not active and
  // enabled, so typing does not go to a hidden field.
  template <typename TInputField>
  static void DefocusRtxInputFieldIfInactive() {
    IUiEventSystem* events = CurrentEventSystem();
    TInputField* field = FocusedField<TInputField>();
    if (events && field && !field->isActiveAndEnabled()) events->SetSelectedGameObject(nullptr);
  }

 private:
  template <typename TInputField>
  static TInputField* FocusedField() {
    IUiEventSystem* events = CurrentEventSystem();
    if (!events) return nullptr;
    platform::GameObject* selected = events->currentSelectedGameObject();
    return selected ? selected->GetComponent<TInputField>() : nullptr;
  }
};

// The pointer-click handler that LinkifyRtxTextField puts on a label's object: the UI back end
// calls OnPointerClick when the object is clicked.
class RtxLinkClickHandler final : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> label;
  void OnPointerClick() { RtxUtils::OnLinkClick(label.Get()); }
};
