#pragma once
// The message drawer: a panel that slides in from the screen's edge and shows HUD messages one
// after another, each for its duration, tinted and with a sound by its type. It also turns the
// home server's system messages into HUD messages (status "1" to "4" is the type; "0" is
// ignored), so a system message reaches the screen only while a drawer exists. Messages of
// type Normal are not the drawer's and never reach its queue.
//
// Headless: the drawer, the label and the panel tint are plain state that the interface draws.

#include <functional>
#include <string_view>

#include "client/game/BaseMessageController.h"
#include "client/shell/HomeChatService.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

// A panel that slides in and out from a screen edge.
class Drawer {
 public:
  void Show() { shown = true; }
  void Hide() { shown = false; }
  bool shown = false;
};

// An image's tint.
struct TintedImage {
  platform::Color color = platform::Color::White();
};

class MessageDrawerController : public BaseMessageController {
 public:
  static constexpr float kSystemMessageSeconds = 20.0f;

  ::Drawer Drawer;
  // The panel's rectangle; the drawer's look only.
  struct {
  } PanelRect;
  TintedImage PanelBackgroundImage;
  std::function<void(std::string_view)> playSound;

  MessageDrawerController();

  void HandleOnSystemMessage(const HomeChatService::SystemMessagePayload& message);
  void HandleOnMessageSent(const HudMessage& message) override;
  void Close();
  void HandleOnCloseButtonClick();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The tint and sound of a message's type.
  void ApplyLook(HudMessageType type);

  platform::Subscription systemMessages_;
};
