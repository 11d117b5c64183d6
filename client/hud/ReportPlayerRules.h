#pragma once
// The rules of the report dialog, without a scene: the check of the typed reason, the name the
// dialog shows, the reasons it offers and the text substitution of its messages.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/game/ActionMessages.h"

namespace ReportPlayerRules {

inline constexpr int32_t kActionReport = 0;
inline constexpr int32_t kActionBan = 1;
inline constexpr int32_t kActionSuspend = 2;
// From this user level on, the dialog offers ban and suspend.
inline constexpr int32_t kDeveloperUserLevel = 3;

enum class TextCheck { Ok, InvalidCharacter, TooShort };
// Mark-up (an opening and a closing angle bracket, plain or escaped) first, then at least three
// characters after trimming.
TextCheck CheckReasonText(std::string_view text);

// The in-game name, or the account name when the in-game name is blank.
std::string DisplayedName(const std::string& acctName, const std::string& ingameName);

struct ReasonOption {
  ReportReason reason{};
  std::string text;
};
// A reason's text: this stem and its number, without a separator.
inline constexpr std::string_view kReasonKeyStem = "GUI_REPORT_REASON";
// Every reason below Count whose "GUI_REPORT_REASON{n}" text exists, in value order.
std::vector<ReasonOption> OfferedReasons(const std::function<bool(const std::string& key, std::string& text)>& tryGet);

}  // namespace ReportPlayerRules
