#pragma once
// Clicks on links in rich text. Three small handlers find the link under a pointer click in a
// label or in the mention-aware input field and report its id; LinkOpener turns a reported id
// into the game interface's click broadcast, so the player popup, the role card or the keyword
// tooltip opens exactly as if the player, role or keyword had been clicked elsewhere.
//
// Link ids (first character, compared lower-cased): "r<n>" a role (the low 8 bits of n), "k<n>"
// a keyword id, "a<n>" the account mention of the player at position n, "<n>" the player at
// position n. Numbers are 16-bit signed decimals.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/game/GameInterfaceService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextLabel.h"

class FWK_InputField;

// (link id, link text, link index, pointer button).
using LinkClickedEvent = platform::Event<const std::string&, const std::string&, int32_t, PointerButton>;

// Reports clicks on the links of the label on its object.
class RtxProTextLinkHandler : public platform::Component, public platform::IPointerClickHandler {
 public:
  LinkClickedEvent onLinkClicked;
  platform::Ref<platform::TextLabel> m_RichText;
  // For labels outside any canvas; a label in a canvas reaches the screen through it.
  platform::Ref<platform::Camera> m_Camera;

  void Awake() override;
  void OnPointerClick(platform::PointerEventData& eventData) override;
};

// Reports right clicks on the links of the input field on its object (the left button places
// the caret).
class FWK_InputFieldLinkHandler : public platform::Component, public platform::IPointerClickHandler {
 public:
  LinkClickedEvent onLinkClicked;
  platform::Ref<FWK_InputField> m_RichText;
  platform::Ref<platform::Camera> m_Camera;

  void Awake() override;
  void OnPointerClick(platform::PointerEventData& eventData) override;
};

// Remembers and reports the last clicked link of its label (the registration screen's links).
class RtxProTextEventHandler : public platform::Component,
                               public platform::IPointerEnterHandler,
                               public platform::IPointerExitHandler,
                               public platform::IPointerClickHandler,
                               public platform::IPointerUpHandler {
 public:
  platform::Event<const std::string&, const std::string&, int32_t> onLinkClicked;
  platform::Ref<platform::TextLabel> m_RichText;
  platform::Ref<platform::Camera> m_Camera;
  platform::Ref<platform::Canvas> m_Canvas;
  int32_t m_selectedLink = -1;

  void Awake() override;
  void OnPointerEnter(platform::PointerEventData&) override {}
  void OnPointerExit(platform::PointerEventData&) override {}
  void OnPointerClick(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData&) override {}
};

// Opens what a clicked link names through the game interface's click broadcasts.
class LinkOpener : public UIController {
 public:
  platform::Ref<RtxProTextLinkHandler> linkHandler;
  platform::Ref<FWK_InputFieldLinkHandler> inputFieldLinkHandler;

  void Start() override;
  // A middle click is ignored; the other buttons open the link.
  virtual void HandleOnLinkClicked(const std::string& id, const std::string& text, int32_t index, PointerButton button);
  // Only a right click opens a link inside the input field.
  virtual void HandleOnInputFieldLinkClicked(const std::string& id, const std::string& text, int32_t index,
                                             PointerButton button);

 private:
  void OpenLink(std::string_view id, PointerButton button);
};
