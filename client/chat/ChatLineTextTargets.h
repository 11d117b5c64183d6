#pragma once
// Target lines: whom a player voted for, what the local player's ability is aimed at, what a
// teammate's ability is aimed at. Each line's key is composed from the choice, the role and
// its present state; its placeholders become mention codes ("[[@n]]" a player by number from
// 1, "[[#n]]" a role), which the row decodes when it shows the line. Every builder is
// stateless; each gives its text and a flag that is false when the choice has no line or the
// key is missing (the text is then empty or a red warning).

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/records/MenuChoiceExtraData.h"
#include "rules/roles/RoleEnums.h"

class ChatLogMessage;

// The placeholder fillers and the key look-up the line builders share.
class TargetSelectionChatLogShared {
 public:
  // A negative player leaves the text as it is; otherwise every `tag` becomes the player's
  // code (or nothing for seat 255).
  static std::string ProcessNameOut(std::string msg, std::string_view tag, int32_t player);
  // Empty for seat 255 or -1, else the player code of the seat.
  static void GetProcessedName(int32_t playerId, std::string& processedNameOut);
  static std::string ProcessRole(Role targetRole, std::string msg);
  static void GetProcessedRole(Role targetRole, std::string& processedRoleOut);
  static std::string ProcessMonster(Role targetRole, std::string msg);
  static std::string ProcessActionType(Role targetRoleId, std::string msg);
  // The localized text of the key and true; for a missing key a logged warning, the warning
  // in red as the text, and false.
  static bool PrepareLocalizedMessage(const std::string& lookupKey, std::string& localizedMessage);
};

namespace TargetSelectionDetail {
enum class Window { Pooled, ChatLog };

// The own-choice line of one window; the two windows differ only in the keys noted below.
template <Window kWindow>
class OwnChoiceLines {
 public:
  // For a target selection entry; any other message gives no line.
  static std::string HandleMessage(const ChatLogMessage& chatLogMessage, bool& isValidMessage);
  static std::string ProcessMessage(Role myRole, MenuChoiceType menuChoiceType, int32_t player1, int32_t player2,
                                    bool isChangingTarget, bool isCancel, Role targetRole, bool& isValidMessage);
  static std::string GetTargetSelectionMessage(Role myRole, MenuChoiceType menuChoiceType, int32_t player1,
                                               int32_t player2, bool isChangingTarget, bool isCancel,
                                               bool& isValidMessage);
};
}  // namespace TargetSelectionDetail

// The vote and target line of the pooled chat window.
class HudTargetSelectionShared : public TargetSelectionDetail::OwnChoiceLines<TargetSelectionDetail::Window::Pooled> {};

// The same line for the non-pooled chat-log window: it also has keys of anonymous voters, and
// no investigator form.
class HudTargetSelectionChatLogShared
    : public TargetSelectionDetail::OwnChoiceLines<TargetSelectionDetail::Window::ChatLog> {};

// A teammate's target line, for both chat windows.
class HudFactionTargetSelectionChatLogShared {
 public:
  static std::string HandleMessage(const ChatLogMessage& chatLogMessage, bool& isValidMessage);
  static std::string ProcessMessage(MenuChoiceType menuChoiceType, int32_t teammatePosition, Role teammateRole,
                                    int32_t teammateTargetingPosition1, int32_t teammateTargetingPosition2,
                                    Role teammatesTargetRole, bool isChangingTarget, bool isCancel,
                                    int32_t specialData, bool hasNecronomicon, bool& isValidMessage);
  static std::string GetTargetSelectionMessage(MenuChoiceType menuChoiceType, Role teammateRole,
                                               bool isChangingTarget, bool isCancel, int32_t specialData,
                                               bool hasNecronomicon, bool& isValidMessage);
};
