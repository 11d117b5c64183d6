/*
 * Turns one chat-log entry into the rows a window should add. The entry's type picks a case, the
 * case casts to the concrete entry, applies the text and mute rules, and appends row kinds with
 * their delay and sound to the route. Whatever depends on the window or the phase comes in through
 * the context, and no state is kept between calls. A case that breaks out early returns an empty
 * route, which means the entry shows nothing.
 */
#include "client/chat/ChatRoutingRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "client/shell/audio/Sounds.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/records/Tuning.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// An empty string counts as blank too, since all_of is true over no characters. The cast keeps
// bytes above 127, as in UTF-8 text, from reaching isspace as negative values, which is undefined.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Written text holding markup or a link is refused before it can reach a line.
bool PassesTextCheck(const std::string& text, const char* htmlWarning, const char* linkWarning) {
  // Markup is tested first, so a text that fails both checks logs just the html warning.
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(text)) {
    Warn(htmlWarning);
    return false;
  }
  if (Home::Utils::StringUtils::ContainsLink(text)) {
    Warn(linkWarning);
    return false;
  }
  return true;
}

// Only the first reason decides: a day death with LYNCHED in front is an execution, one with
// LYNCHED second is not. The empty test must stay ahead of front().
bool IsExecution(const KillRecord& record) {
  if (!record.isDay || record.killedByReasons.empty()) return false;
  const KilledByReason first = record.killedByReasons.front();
  return first == KilledByReason::LYNCHED || first == KilledByReason::HANGMAN || first == KilledByReason::PROSECUTION;
}

// The chat kind in the chat, the log kind in the chat log.
ChatItemType ByWindow(const ChatRoutingContext& context, ChatItemType chat, ChatItemType log) {
  // The Friends window falls on the chat side, since only ChatLog selects the log kind.
  return context.windowType == ChatWindowType::ChatLog ? log : chat;
}

}  // namespace

ChatRoute RouteChatEntry(const ChatLogEntryBase& entry, const ChatRoutingContext& context, bool playSound,
                         bool skipDelay) {
  ChatRoute route;
  auto add = [&](ChatItemType kind, int16_t delay = 0, bool sound = false) {
    route.lines.push_back({kind, skipDelay ? int16_t{0} : delay, sound});
  };
  // Calling an unset std::function throws, so a context without the callback is read as nobody
  // muted.
  auto muted = [&](int32_t seat) { return context.isMuted && context.isMuted(seat); };
  using K = ChatItemType;
  switch (entry.type()) {
    case ChatType::CHAT: {
      const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(&entry);
      if (!chat) break;
      if (!PassesTextCheck(chat->message, "Received chat message containing html.",
                           "Received chat message containing link.")) {
        break;
      }
      // Tested before the mute rule, so this speaker id is never looked up as a seat and muting
      // cannot hide the line.
      if (chat->speakerId == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID) {
        add(K::JailorChatItem, 0, playSound);
        break;
      }
      // The player's own seat is exempt from the mute list.
      if (chat->speakerId != context.myPosition && muted(chat->speakerId)) break;
      add(chat->speakerWasAlive ? K::ChatItem : K::DeadChatItem, 0, playSound);
      break;
    }
    case ChatType::WHO_DIED: {
      const auto* death = dynamic_cast<const ChatLogWhoDiedEntry*>(&entry);
      if (!death) break;
      add(K::WhoDiedItem);
      // Other subphases, or a death without a kill record, stop at the single line above.
      if (death->subphase != WhoDiedAndHowSubphase::WhoDied || !death->killRecord) break;
      // Line delays are whole seconds, so the tuning value is rounded, halves away from zero: 2.5
      // would become 3.
      const auto reveal = static_cast<int16_t>(std::lround(Tuning::REVEAL_TIME_PER_ADDL_KILLED_BY_REASON));
      // An execution names the cause after 1 second and adds the role line after the reveal time.
      // Any other death holds the cause back for the reveal time and adds no role line here.
      if (IsExecution(*death->killRecord)) {
        add(K::WhoKilledItem, 1);
        add(K::WhoDiedRoleItem, reveal);
      } else {
        add(K::WhoKilledItem, reveal);
      }
      break;
    }
    case ChatType::TARGET_SELECTION: {
      const auto* target = dynamic_cast<const ChatLogTargetSelectionFeedbackEntry*>(&entry);
      if (!target) break;
      if (target->menuChoiceType == MenuChoiceType::Vote) {
        add(K::TrialVoteItem);
      } else {
        add(ByWindow(context, K::TargetSelectionItem, K::TargetSelectionLogItem));
      }
      break;
    }
    case ChatType::TRIAL_VOTE: add(ByWindow(context, K::FinalTrialVoteItem, K::FinalTrialVoteLogItem)); break;
    case ChatType::JUDGMENT_VOTE: add(ByWindow(context, K::JudgmentVoteItem, K::JudgmentVoteLogItem)); break;
    case ChatType::DAY_NIGHT: {
      const auto* dayNight = dynamic_cast<const ChatLogDayNightEntry*>(&entry);
      if (!dayNight || !context.isGamePhasePlay) break;
      add(K::DayNightItem);
      // Set for a night entry alone; the day entry that follows a full moon gives no notice.
      route.fullMoonNotice =
          !dayNight->isDay && context.isFullMoonNight && context.windowType != ChatWindowType::Friends;
      break;
    }
    case ChatType::DOOM_DIED: add(K::DoomDiedItem); break;
    case ChatType::VOTE_TO_START: add(K::VoteToStartItem, 0, playSound); break;
    case ChatType::VOTE_TO_REPICK: add(K::VoteToRepickItem, 0, playSound); break;
    case ChatType::CUSTOM_LOOKUP: add(K::CustomLookupItem); break;
    case ChatType::GAME_MESSAGE: {
      const auto* game = dynamic_cast<const ChatLogGameMessageEntry*>(&entry);
      if (!game) break;
      const auto id = static_cast<int32_t>(game->messageId);
      const auto& ids = context.transformGameMessages;
      add(std::find(ids.begin(), ids.end(), id) != ids.end() ? K::TransformGameItem : K::GameMessageItem);
      break;
    }
    case ChatType::FACTION_TARGET_SELECTION: add(K::FactionTargetSelectionItem); break;
    case ChatType::CUSTOM_TEXT: add(ByWindow(context, K::CustomTextItem, K::CustomTextLogItem)); break;
    case ChatType::WHISPER: {
      const auto* whisper = dynamic_cast<const ChatLogWhisperMessageEntry*>(&entry);
      if (!whisper) break;
      // Comes before the text and mute checks: a blank whisper only shows that someone is
      // whispering, so it appears even for a muted seat and plays no sound.
      if (IsBlank(whisper->message)) {
        add(K::IsWhisperingItem);
        break;
      }
      if (!PassesTextCheck(whisper->message, "Received whisper message containing html.",
                           "Received whisper message containing link.")) {
        break;
      }
      if (muted(whisper->speakerId)) break;
      add(K::WhisperItem);
      // The window's own sound does not depend on playSound, which this case never reads.
      if (context.windowType == ChatWindowType::Chat) route.windowSound = Sounds::WHISPER_SOUND;
      break;
    }
    case ChatType::TRIAL_VERDICT: add(ByWindow(context, K::TrialVerdictItem, K::TrialVerdictLogItem)); break;
    case ChatType::TRIALS_REMAINING: add(K::TrialsRemainingItem); break;
    case ChatType::BET: add(K::BetItem, 0, playSound); break;
    case ChatType::CLIENT_FEEDBACK: add(K::FeedbackItem, 0, playSound); break;
    case ChatType::ELDER_TELL: {
      const auto* tell = dynamic_cast<const ChatLogElderTellFeedbackEntry*>(&entry);
      if (!tell || !PassesTextCheck(tell->message, "Received whisper message containing html.",
                                    "Received whisper message containing link.")) {
        break;
      }
      // The line carries the sound in the chat log, while the chat window plays the whisper sound
      // through windowSound, so one route never asks for both.
      add(K::ElderTellItem, 0, context.windowType == ChatWindowType::ChatLog);
      if (context.windowType == ChatWindowType::Chat) route.windowSound = Sounds::WHISPER_SOUND;
      break;
    }
    default:
      // A ChatType without a case of its own ends here: it is logged and yields no lines.
      Warn("ChatLogType " + platform::EnumToString(entry.type()) + " has not been implemented yet.");
      break;
  }
  return route;
}
