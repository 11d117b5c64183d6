#pragma once
// Broadcast points for banner messages and HUD timers. Any part of the client asks for one;
// the HUD panels on screen at that moment show it. With no panel listening the request is
// lost, which is what the callers expect.

#include <string>
#include <string_view>
#include <utility>

#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/core/EnumNames.h"

enum class HudMessageType : int32_t { Normal = 0, Critical = 1, Warning = 2, Success = 3, Info = 4 };

struct HudMessage {
  std::string Text;
  float Duration = 0.0f;
  bool Interrupt = false;               // replace the message on show at once
  bool RetainUntilNextMessage = false;  // stay on screen until the next message
  HudMessageType MessageType = HudMessageType::Normal;
  std::string MessageSprite;  // content key of the picture; empty for none

  HudMessage() = default;
  HudMessage(std::string text, float duration, bool interrupt, bool retainUntilNextMessage, HudMessageType messageType,
             std::string messageSprite = {})
      : Text(std::move(text)),
        Duration(duration),
        Interrupt(interrupt),
        RetainUntilNextMessage(retainUntilNextMessage),
        MessageType(messageType),
        MessageSprite(std::move(messageSprite)) {}
};

class HudMessageService {
 public:
  platform::Event<const HudMessage&> OnHudMessageSent;
  // Asks the listeners to empty their message queues; raised by them, never by the service.
  platform::Event<> Clear;

  HudMessageService& Init(ILogger& logger);
  void Start() {}
  void Shutdown() {}

  void ShowMessage(std::string_view message, float duration, bool interrupt, bool retainUntilNextMessage,
                   HudMessageType messageType, std::string_view sprite = {});
};

#define ZIRE_HUD_TIMER_TYPES(X) \
  X(Discussion, 0)              \
  X(Voting, 1)                  \
  X(LastWords, 2)               \
  X(BloodMoonSpell, 3)          \
  X(LockOutSpell, 4)            \
  X(Minigame, 5)                \
  X(HexSpell, 6)                \
  X(ConfuseSpell, 7)            \
  X(SeeingDoubleSpell, 8)       \
  X(IceStormSpell, 9)

ZIRE_ENUM(HudTimerType, int32_t, ZIRE_HUD_TIMER_TYPES)


struct HudTimer {
  // The localized text of LabelKey(type); empty when the string tables have no such key (the
  // key itself is never shown).
  std::string TimerTypeText;
  float Duration = 0.0f;
  HudTimerType TypeOfTimer = HudTimerType::Discussion;

  HudTimer(HudTimerType type, float duration);
  // "GUI_TIMER_" + the type's name in upper case.
  static std::string LabelKey(HudTimerType type);
};

class HudTimerService {
 public:
  platform::Event<const HudTimer&> OnHudTimerSet;
  platform::Event<> OnHudTimerHide;

  HudTimerService& Init(ILogger& logger);
  void Start() {}
  void Shutdown() {}

  void SetTimer(HudTimerType type, float duration);
  void HideTimer() { OnHudTimerHide.Raise(); }

 private:
  ILogger* logger_ = nullptr;
};
