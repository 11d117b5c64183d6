/*
 * Turns chat log messages into the rich text of chat rows in two steps. Encode picks a localized
 * text by key and fills its placeholders, players and roles mostly as codes such as [[@4]]; Decode
 * runs Encode, hands the encoded line back through encodedText and, for lines that may hold codes,
 * lets the mention panel's provider expand them. DecoderFactory maps a line kind to a decoder that
 * is built on first use and then shared, so a field kept in a decoder holds what its latest Encode
 * left there. An empty string means that there is no line to show.
 */
#include "client/chat/ChatLineDecoders.h"

#include <cctype>
#include <string_view>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatLineTextTargets.h"
#include "client/game/CastService.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/TextKeys.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/MentionsProvider.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

// Names match without regard to ASCII case, so "Chat_Normal" finds "chat_normal". The first match
// in the list wins. The pointer leads into the caller's vector and is good only while that vector
// stays unchanged; null when no style has the name.
const HudChatStyle* FindChatStyle(const std::vector<HudChatStyle>& styles, const std::string& name) {
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      // The casts matter: std::tolower is undefined for negative values other than EOF, and a byte
      // of a UTF-8 character can be negative as a plain char.
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
        return false;
      }
    }
    return true;
  };
  for (const HudChatStyle& style : styles) {
    if (same(style.ChatStyleName, name)) return &style;
  }
  return nullptr;
}

// Six upper-case digits without a leading "#", as the caller adds that itself. The fourth
// component, alpha, is left out. Components outside 0 to 1 are clamped first, so each one fits in
// two digits.
std::string HexRgb(const std::array<float, 4>& color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < 3; ++i) {
    const float clamped = color[i] < 0 ? 0.0f : (color[i] > 1 ? 1.0f : color[i]);
    // Adding 0.5 before the cast rounds to the nearest value instead of cutting down: 0.5 gives
    // 127.5 + 0.5 = 128, written as "80", and 1.0 gives 255, written as "FF".
    const int value = static_cast<int>(clamped * 255.0f + 0.5f);
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
  }
  return out;
}

namespace ChatLineDecodersDetail {
namespace {

// Asks the chat's game context at every call instead of keeping a reference, so a context put in
// place later is used from the next line on.
HomeLocalizationService& Localization() { return ChatGame().Localization(); }
std::string L10n(const std::string& key) { return Localization().GetLocalizedString(key); }
// The key's text when the table has it, else the empty text.
std::string L10nIfExists(const std::string& key) { return Localization().StringExists(key) ? L10n(key) : std::string(); }

void Warn(std::string_view text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void Info(std::string_view text) { platform::PlatformLog(platform::LogLevel::Info, text); }

// Seats count from 0 in the entries and from 1 in the codes: seat 3 becomes [[@4]].
// ChatItemData::MatchesFilter searches encoded lines for exactly this form, so a change here must
// be made there too.
std::string PlayerCode(int32_t position) { return "[[@" + std::to_string(position + 1) + "]]"; }
// The role's number goes in as it is, without the shift by one that seats get: role number 5
// becomes [[#5]].
std::string RoleCode(Role role) { return "[[#" + std::to_string(static_cast<int32_t>(role)) + "]]"; }

// True for the empty text as well, since the loop then finds no character that is not a space.
bool IsBlank(const std::string& text) {
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The entry of the message when it is of the type and class asked for.
template <typename Entry>
const Entry* EntryOf(const ChatLogMessage& message, ChatType type) {
  // The type tag is checked before the cast, so an entry with another tag is refused even when its
  // class would fit. A message without an entry gives null too.
  if (!message.entry || message.entry->type() != type) return nullptr;
  return dynamic_cast<const Entry*>(message.entry.get());
}

// A decoder of one entry type: checks the entry, and decodes like the base with its warning.
template <typename Entry, ChatType kType>
class TypedDecoder : public BaseDecoder {
 public:
  // Final, so that every subclass gets its entry already checked and writes its line in
  // EncodeEntry. A wrong or missing entry logs the subclass's warning and gives the empty text.
  std::string Encode(const ChatLogMessage& message, const ChatLineContext& context) final {
    const Entry* entry = EntryOf<Entry>(message, kType);
    if (!entry) {
      Warn(EncodeWarning());
      return {};
    }
    return EncodeEntry(*entry, context);
  }
  // The message is encoded anew at each call, through the virtual Encode inside DecodeWith, and
  // encodedText is overwritten. Nothing is taken over from an earlier encoding.
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    return DecodeWith(message, context, encodedText, DecodeWarning(), BlankIsEmpty());
  }

 protected:
  // Called with an entry of the right type and class. Returning the empty text is the way to say
  // that the entry makes no line; Decode then warns and returns empty as well.
  virtual std::string EncodeEntry(const Entry& entry, const ChatLineContext& context) = 0;
  virtual const char* EncodeWarning() const = 0;
  virtual const char* DecodeWarning() const = 0;
  // Whether a line of nothing but spaces counts as a failure. Subclasses that return false let
  // such a line through to the mention provider; an entirely empty one fails either way.
  virtual bool BlankIsEmpty() const { return true; }
};

// A private line (a whisper or an elder tell): the sender's own key, the recipient's, or the
// key of a third party who may read it; then the body, escaped.
std::string PrivateLine(int32_t sender, int32_t recipient, const std::string& body, const char* fromMeKey,
                        const char* toMeKey, const char* othersKey) {
  // The viewer's own seat picks one of three texts. The sender is tested first, so a message whose
  // sender and recipient are both the viewer reads as sent by the viewer.
  const int32_t me = ChatGame().Game().GetMyPosition();
  std::string text;
  if (sender == me) {
    text = ReplaceAll(L10n(fromMeKey), "%name%", PlayerCode(recipient));
  } else if (recipient == me) {
    text = ReplaceAll(L10n(toMeKey), "%name%", PlayerCode(sender));
  } else {
    // A third party sees both names, so this text has two placeholders. "%name1%" and "%name2%"
    // each end in a percent sign and cannot match inside one another, so their order is free.
    text = ReplaceAll(L10n(othersKey), "%name1%", PlayerCode(sender));
    text = ReplaceAll(text, "%name2%", PlayerCode(recipient));
  }
  // The body goes in last. If it went in earlier, a player who typed "%name2%" would have it
  // replaced by a mention code; this way the typed characters stay as they are.
  return ReplaceAll(text, "%message%", RichText::EscapeMarkup(body));
}

// ---- whispers and elder tells

class PlayerWhisperDecoder final : public TypedDecoder<ChatLogWhisperMessageEntry, ChatType::WHISPER> {
 public:
  // The seats of the latest whisper this decoder encoded. The factory gives one decoder to all
  // whisper rows, so they must be read before the next whisper is encoded.
  int32_t whispererId = 0;
  int32_t whispereeId = 0;

 protected:
  std::string EncodeEntry(const ChatLogWhisperMessageEntry& entry, const ChatLineContext&) override {
    whispererId = entry.speakerId;
    whispereeId = entry.targetId;
    return PrivateLine(whispererId, whispereeId, entry.message, "GUI_PRIVATE_MESSAGE_FROM_ME",
                       "GUI_PRIVATE_MESSAGE_TO_ME", "GUI_X_IS_WHISPERING_TO_Y_WILDLING");
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogWhisperMessageEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogWhisperMessageEntry."; }
};

class PlayerIsWhisperingDecoder final : public TypedDecoder<ChatLogWhisperMessageEntry, ChatType::WHISPER> {
 public:
  int32_t whispererId = 0;
  int32_t whispereeId = 0;

 protected:
  // Takes the same entry as PlayerWhisperDecoder but leaves entry.message out: the line tells who
  // whispers to whom and nothing of what was said.
  std::string EncodeEntry(const ChatLogWhisperMessageEntry& entry, const ChatLineContext&) override {
    whispererId = entry.speakerId;
    whispereeId = entry.targetId;
    std::string text = ReplaceAll(L10n("GUI_XIS_WHISPERING_TO_Y"), "%name1%", PlayerCode(whispererId));
    return ReplaceAll(text, "%name2%", PlayerCode(whispereeId));
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogWhisperMessageEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogWhisperMessageEntry."; }
};

class ElderTellDecoder final : public TypedDecoder<ChatLogElderTellFeedbackEntry, ChatType::ELDER_TELL> {
 public:
  int32_t elderId = 0;
  int32_t targetId = 0;

 protected:
  std::string EncodeEntry(const ChatLogElderTellFeedbackEntry& entry, const ChatLineContext&) override {
    elderId = entry.speakerId;
    targetId = entry.targetId;
    // The keys follow the parameters of PrivateLine: the sender's text, the recipient's, then a
    // third party's. GUI_ELDER_TELL_FROM_OTHER is thus what the recipient reads, and
    // GUI_ELDER_TELL_TO_OTHER what everyone else reads.
    return PrivateLine(elderId, targetId, entry.message, "GUI_ELDER_TELL_FROM_ME", "GUI_ELDER_TELL_FROM_OTHER",
                       "GUI_ELDER_TELL_TO_OTHER");
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogElderTellFeedbackEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogElderTellFeedbackEntry."; }
};

// ---- lines whose text comes whole

class ClientFeedbackDecoder final : public BaseDecoder {
 public:
  std::string Encode(const ChatLogMessage& message, const ChatLineContext&) override {
    // Goes by the class of the entry alone, without the type tag that TypedDecoder checks. A
    // missing entry, one of another class and an empty message all end in the same warning.
    const auto* entry = message.entry ? dynamic_cast<const ChatLogClientFeedbackEntry*>(message.entry.get()) : nullptr;
    // The client's own notice: its markup is ours and stays.
    if (entry && !entry->feedbackMessage.empty()) return entry->feedbackMessage;
    Warn("Unable to encode ChatLogClientFeedbackEntry. Message was zero-length string.");
    return {};
  }
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    return DecodeWith(message, context, encodedText, "Unable to decode ChatLogClientFeedbackEntry.", false);
  }
};

class CustomLookupDecoder final : public BaseDecoder {
 public:
  std::string Encode(const ChatLogMessage& message, const ChatLineContext&) override {
    const auto* entry = message.entry ? dynamic_cast<const ChatLogCustomLookupEntry*>(message.entry.get()) : nullptr;
    // The entry carries a text key, not a text. A key that the table lacks gives the empty text
    // and so the warning, instead of whatever the plain lookup returns for an unknown key.
    std::string text = entry ? L10nIfExists(entry->lookupKey) : std::string();
    if (text.empty()) Warn("Unable to encode ChatLogCustomLookupEntry. Message was zero-length string.");
    return text;
  }
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    return DecodeWith(message, context, encodedText, "Unable to decode ChatLogCustomLookupEntry.", false);
  }
};

class CustomTextDecoder final : public TypedDecoder<ChatLogCustomTextEntry, ChatType::CUSTOM_TEXT> {
 protected:
  std::string EncodeEntry(const ChatLogCustomTextEntry& entry, const ChatLineContext&) override {
    // Tested here for a warning that names the cause; DecodeWith would refuse the empty line
    // anyway, with its more general one.
    if (entry.customText.empty()) {
      Warn("Unable to encode invalid ChatLogCustomTextEntry. Message was zero-length string.");
      return {};
    }
    // The server's text is shown as written; the client's own announcements keep their markup.
    // Entries from the server carry the time of their arrival, the client's own none.
    const bool fromServer = entry.timestamp != platform::DateTime{};
    return fromServer ? RichText::EscapeMarkup(entry.customText) : entry.customText;
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogCustomTextEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogCustomTextEntry."; }
  // Text made of spaces alone is still a line here; only the zero-length text is refused.
  bool BlankIsEmpty() const override { return false; }
};

// ---- phases, trials and votes

class DayNightDecoder final : public TypedDecoder<ChatLogDayNightEntry, ChatType::DAY_NIGHT> {
 protected:
  std::string EncodeEntry(const ChatLogDayNightEntry& entry, const ChatLineContext&) override {
    // The phase picks the key and the number fills it: day 2 takes GUI_DAY_NUM with "%num%"
    // replaced by "2", night 2 takes GUI_NIGHT_NUM.
    std::string text = ReplaceAll(L10n(entry.isDay ? "GUI_DAY_NUM" : "GUI_NIGHT_NUM"), "%num%", std::to_string(entry.number));
    if (text.empty()) Warn("Unable to encode invalid ChatLogDayNightEntry. Message was zero-length string.");
    return text;
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogDayNightEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogDayNightEntry."; }
  bool BlankIsEmpty() const override { return false; }
};

class TargetSelectionDecoder final
    : public TypedDecoder<ChatLogTargetSelectionFeedbackEntry, ChatType::TARGET_SELECTION> {
 public:
  // Leaves the wording to HudTargetSelectionShared and passes its text on only when it reports the
  // message as valid; otherwise the line is empty, whatever text came back.
  std::string EncodeMessage(const ChatLogMessage& message) {
    bool valid = false;
    std::string text = HudTargetSelectionShared::HandleMessage(message, valid);
    return valid ? text : std::string();
  }

 protected:
  std::string EncodeEntry(const ChatLogTargetSelectionFeedbackEntry& entry, const ChatLineContext&) override {
    // The shared handler takes a whole message while EncodeEntry receives just the entry, so a
    // copy is wrapped in a temporary message. The entry handed in stays untouched and its
    // ownership is not shared.
    auto copy = std::make_shared<ChatLogTargetSelectionFeedbackEntry>(entry);
    return EncodeMessage(ChatLogMessage(std::move(copy)));
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogTargetSelectionFeedbackEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogTargetSelectionFeedbackEntry."; }
};

class FactionTargetSelectionDecoder final
    : public TypedDecoder<ChatLogFactionTargetSelectionFeedbackEntry, ChatType::FACTION_TARGET_SELECTION> {
 protected:
  std::string EncodeEntry(const ChatLogFactionTargetSelectionFeedbackEntry& entry, const ChatLineContext&) override {
    bool valid = false;
    // Works like the target selection above: the entry is copied into a temporary message that
    // lives until the handler returns, and the text counts only when the handler sets `valid`.
    std::string text = HudFactionTargetSelectionChatLogShared::HandleMessage(
        ChatLogMessage(std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>(entry)), valid);
    return valid ? text : std::string();
  }
  const char* EncodeWarning() const override {
    return "Unable to encode invalid ChatLogFactionTargetSelectionFeedbackEntry.";
  }
  const char* DecodeWarning() const override {
    return "Unable to decode invalid ChatLogFactionTargetSelectionFeedbackEntry.";
  }
  bool BlankIsEmpty() const override { return false; }
};

class TrialVoteDecoder final : public TypedDecoder<ChatLogTrialVoteEntry, ChatType::TRIAL_VOTE> {
 protected:
  std::string EncodeEntry(const ChatLogTrialVoteEntry& entry, const ChatLineContext&) override {
    // Only the final result makes a line; the single votes are shown elsewhere.
    if (entry.trialVote != TrialVote::TrialVoteEnum::FINALRESULT) return {};
    // A negative position means that the vote ended without a player to name, and PlayerCode would
    // turn -1 into [[@0]], so this case has a text of its own without a name.
    if (entry.position < 0) return L10n("GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT_NOBODY");
    return ReplaceAll(L10n("GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT"), "%name%", PlayerCode(entry.position));
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogTrialVoteEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogTrialVoteEntry."; }
};

class JudgmentVoteDecoder final : public BaseDecoder {
 public:
  std::string Encode(const ChatLogMessage& message, const ChatLineContext&) override {
    // The tag and the class are tested apart so that each failure logs its own warning; the result
    // is the empty text in both cases.
    if (!message.entry || message.entry->type() != ChatType::JUDGMENT_VOTE) {
      Warn("Unable to encode invalid ChatLogJudgmentVoteEntry.");
      return {};
    }
    const auto* entry = dynamic_cast<const ChatLogJudgmentVoteEntry*>(message.entry.get());
    if (!entry) {
      Warn("Failed to cast chat log entry to ChatLogJudgmentVoteEntry");
      return {};
    }
    using Vote = JudgmentVote::JudgmentVoteEnum;
    std::string key;
    // Gives the stem of the key. The suffixes are added further down, so each stem needs its
    // matching variants in the text table.
    switch (entry->judgmentVoteEnum) {
      case Vote::ABSTAIN: key = "GUI_GAME_VOTED_ABSTAINED_SINGLE"; break;
      case Vote::GUILTY: key = "GUI_GAME_VOTED_GUILTY_SINGLE"; break;
      case Vote::INNOCENT: key = "GUI_GAME_VOTED_INNOCENT_SINGLE"; break;
      default:
        Warn("WE made this judgement vote for no vote... is that right? pos: " + std::to_string(entry->position));
        Warn("Unable to encode invalid ChatLogJudgmentVoteEntry.");
        return {};
    }
    // Settled before the suffixes because it decides two of them: it rules out "_ANONYMOUS" and
    // adds "_ME".
    const bool me = entry->position == ChatGame().Game().GetMyPosition();
    // The player's own anonymous vote reads as their own ("You voted ..."), but it stays
    // anonymous: the voter's name is never filled in, whatever the text holds.
    if (!me && entry->isAnonymous) key += "_ANONYMOUS";
    // The order of the suffixes is part of the key: anonymous, changed, me. Another player's
    // changed anonymous guilty vote looks up GUI_GAME_VOTED_GUILTY_SINGLE_ANONYMOUS_CHANGED, the
    // viewer's own changed one GUI_GAME_VOTED_GUILTY_SINGLE_CHANGED_ME.
    if (entry->isChanged) key += "_CHANGED";
    if (me) key += "_ME";
    std::string text = L10n(key);
    if (!entry->isAnonymous) text = ReplaceAll(text, "%name%", PlayerCode(entry->position));
    // The defendant is filled in for anonymous votes too; only the voter is held back. "%name%"
    // does not match inside "%name2%", so the replacement above leaves this placeholder whole.
    return ReplaceAll(text, "%name2%", PlayerCode(entry->defendantPosition));
  }
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    return DecodeWith(message, context, encodedText, "Unable to decode invalid ChatLogJudgmentVoteEntry.", true);
  }
};

class TrialVerdictDecoder final : public TypedDecoder<ChatLogTrialVerdictEntry, ChatType::TRIAL_VERDICT> {
 protected:
  std::string EncodeEntry(const ChatLogTrialVerdictEntry& entry, const ChatLineContext& context) override {
    // Every verdict other than GUILTY takes the innocent text. The chat log window has its own
    // pair of texts, so a line encoded for one window type cannot be reused for the other.
    const bool guilty = entry.trialVerdict == TrialVerdict::GUILTY;
    const char* key = context.chatWindowType == ChatWindowType::ChatLog
                          ? (guilty ? "GUI_GAME_VOTED_GUILTY_LOG" : "GUI_GAME_VOTED_INNOCENT_LOG")
                          : (guilty ? "GUI_GAME_VOTED_GUILTY" : "GUI_GAME_VOTED_INNOCENT");
    return ReplaceAll(L10n(key), "%name%", PlayerCode(entry.defendantPosition));
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogTrialVerdictEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogTrialVerdictEntry."; }
};

class TrialsRemainingDecoder final : public TypedDecoder<ChatLogTrialsRemainingEntry, ChatType::TRIALS_REMAINING> {
 protected:
  std::string EncodeEntry(const ChatLogTrialsRemainingEntry& entry, const ChatLineContext&) override {
    // Zero and one have whole texts of their own, with no number filled in. Any other count goes
    // into the plural text in bold: 3 becomes "<b>3</b>".
    if (entry.trialsRemaining == 0) return L10n("GUI_GAME_NO_TRIALS_REMAINING");
    if (entry.trialsRemaining == 1) return L10n("GUI_GAME_TRIALS_REMAINING_SINGLE");
    return ReplaceAll(L10n("GUI_GAME_TRIALS_REMAINING_PLURAL"), "%number%",
                   "<b>" + std::to_string(entry.trialsRemaining) + "</b>");
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogTrialsRemainingEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogTrialsRemainingEntry."; }
};

// ---- deaths

std::string RoleLineOf(const KillRecord& record) {
  // Shared by WhoDiedDecoder and WhoDiedRoleDecoder; both check that the record exists before they
  // call it.
  std::string role = RoleCode(record.playerRole);
  // A second role is added in brackets when there is one to show, for example "[[#5]] ([[#9]])".
  // NONE and HIDDEN both leave the first role standing alone.
  if (record.hiddenPlayerRole != Role::NONE && record.hiddenPlayerRole != Role::HIDDEN) {
    role += " (" + RoleCode(record.hiddenPlayerRole) + ")";
  }
  std::string text = L10n(record.isDay ? "GUI_XROLE_TODAY" : "GUI_XROLE_LAST_NIGHT");
  text = ReplaceAll(text, "%name%", PlayerCode(record.playerId));
  return ReplaceAll(text, "%role%", role);
}

class WhoDiedDecoder : public TypedDecoder<ChatLogWhoDiedEntry, ChatType::WHO_DIED> {
 protected:
  std::string EncodeEntry(const ChatLogWhoDiedEntry& entry, const ChatLineContext&) override {
    if (!entry.killRecord) {
      Warn(EncodeWarning());
      return {};
    }
    const KillRecord& record = *entry.killRecord;
    // One entry type serves two lines: the subphase tells whether this one announces the death or
    // the role. Other subphases log a warning and make no line.
    switch (entry.subphase) {
      case WhoDiedAndHowSubphase::Role:
        return RoleLineOf(record);
      case WhoDiedAndHowSubphase::WhoDied:
        return ReplaceAll(L10n(record.isDay ? "GUI_XDIED_TODAY" : "GUI_XDIED_LAST_NIGHT"), "%name%",
                       PlayerCode(record.playerId));
      default:
        Warn("Invalid SubPhase " + ToString(entry.subphase) + " in WhoDiedAndHowDecoder");
        return {};
    }
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogWhoDiedEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogWhoDiedEntry."; }
};

class WhoDiedRoleDecoder final : public TypedDecoder<ChatLogWhoDiedEntry, ChatType::WHO_DIED> {
 protected:
  // Gives the role line whatever the entry's subphase is, where WhoDiedDecoder gives it for the
  // Role subphase alone. The chat can thus show the role from an entry that was sent for another
  // subphase.
  std::string EncodeEntry(const ChatLogWhoDiedEntry& entry, const ChatLineContext&) override {
    if (!entry.killRecord) {
      Warn(EncodeWarning());
      return {};
    }
    return RoleLineOf(*entry.killRecord);
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogWhoDiedEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogWhoDiedEntry."; }
};

class WhoKilledDecoder final : public TypedDecoder<ChatLogWhoDiedEntry, ChatType::WHO_DIED> {
 protected:
  std::string EncodeEntry(const ChatLogWhoDiedEntry& entry, const ChatLineContext&) override {
    if (!entry.killRecord) {
      Warn(EncodeWarning());
      return {};
    }
    const KillRecord& record = *entry.killRecord;
    const std::string name = PlayerCode(record.playerId);
    // A lynching anywhere in the list decides the whole line, so the list is searched for it first
    // and the other reasons are then left out. The lynched player reads a text of their own.
    for (KilledByReason reason : record.killedByReasons) {
      if (reason == KilledByReason::LYNCHED) {
        const bool me = ChatGame().Game().CheckIfThisIsMe(record.playerId);
        return ReplaceAll(L10n(me ? "GUI_CHAT_LOG_DIED_TO_LYNCH_ME" : "GUI_CHAT_LOG_DIED_TO_LYNCH"), "%name%", name);
      }
    }
    std::string text;
    // Without a lynching every reason adds a sentence, joined by a space. The first takes the
    // "killed by" key and later ones the "also killed by" key, each with the reason's number:
    // reasons 2 and 5 use the first key with 2 and the second with 5. An empty list gives the
    // empty text, which Decode reports as a failure.
    for (size_t i = 0; i < record.killedByReasons.size(); ++i) {
      const std::string number = std::to_string(static_cast<int32_t>(record.killedByReasons[i]));
      const std::string key = TextKeys::Named(i == 0 ? TextKeys::kKilledByMention : TextKeys::kAlsoKilledByMention, number);
      if (i > 0) text += ' ';
      text += ReplaceAll(L10n(key), "%name%", name);
    }
    return text;
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogWhoDiedEntry - KilledBy."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogWhoDiedEntry - KilledBy."; }
};

// ---- feedback of the rules engine and bets

class GameMessageDecoderBase : public TypedDecoder<ChatLogGameMessageEntry, ChatType::GAME_MESSAGE> {
 protected:
  // The looked-up text, or empty (with the warning for a standard message).
  static std::string LookUp(const ChatLogGameMessageEntry& entry) {
    Info("Received ChatLogGameMessageEntry - messageId: " + ToString(entry.messageId) + " | gameMessageType:  " +
         ToString(entry.gameMessageType) + " | playerNumber1: " + std::to_string(entry.playerNumber1) +
         " | playerNumber2: " + std::to_string(entry.playerNumber2) + " | playerNumber3: " +
         std::to_string(entry.playerNumber3) + " | role1: " + ToString(entry.role1));
    // The message id's number makes the key. Messages of type SPY read the same id's text under a
    // key ending in "_SPY".
    std::string key = TextKeys::Numbered(TextKeys::kGameFeedback, static_cast<int32_t>(entry.messageId));
    if (entry.gameMessageType == ChatLogGameMessageType::SPY) key += "_SPY";
    std::string text = L10nIfExists(key);
    // Only a missing text of a STANDARD message is reported here with its key. For other types the
    // text just comes back empty, and the caller makes no line of it.
    if (text.empty() && entry.gameMessageType == ChatLogGameMessageType::STANDARD) {
      Warn("Unable to find string for game message: " + ToString(entry.messageId) + " using lookup key: " + key);
    }
    return text;
  }
  // A negative number means that the message names no such player, and its placeholder is then
  // left as it stands. Seat 0 is a real player and becomes [[@1]], so the test must be for >= 0.
  static std::string FillNames(std::string text, const ChatLogGameMessageEntry& entry) {
    if (entry.playerNumber1 >= 0) text = ReplaceAll(text, "%name%", PlayerCode(entry.playerNumber1));
    if (entry.playerNumber2 >= 0) text = ReplaceAll(text, "%name2%", PlayerCode(entry.playerNumber2));
    if (entry.playerNumber3 >= 0) text = ReplaceAll(text, "%name3%", PlayerCode(entry.playerNumber3));
    return text;
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogGameMessageEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogGameMessageEntry."; }
};

class GameMessageDecoder final : public GameMessageDecoderBase {
 protected:
  std::string EncodeEntry(const ChatLogGameMessageEntry& entry, const ChatLineContext&) override {
    std::string text = LookUp(entry);
    if (text.empty()) return {};
    // "%number%" is the seat itself, as the texts count it.
    if (entry.playerNumber1 >= 0) text = ReplaceAll(text, "%number%", std::to_string(entry.playerNumber1));
    // The text is moved in and the filled one taken back, which spares a copy of the string;
    // `text` must not be read between the two.
    text = FillNames(std::move(text), entry);
    // NONE means that the message has no role to name, so "%role%" is left alone.
    if (entry.role1 != Role::NONE) text = ReplaceAll(text, "%role%", RoleCode(entry.role1));
    return text;
  }
};

class TransformGameMessageDecoder final : public GameMessageDecoderBase {
 protected:
  std::string EncodeEntry(const ChatLogGameMessageEntry& entry, const ChatLineContext&) override {
    std::string text = LookUp(entry);
    if (text.empty()) return {};
    text = FillNames(std::move(text), entry);
    if (entry.role1 != Role::NONE) {
      // The role goes in as finished coloured text here, where GameMessageDecoder leaves a [[#n]]
      // code for the mention provider to expand.
      text = ReplaceAll(text, "%role%", ClientRoleExtensions::ToColorizedDisplayString(entry.role1));
    }
    return text;
  }
};

class BetDecoder final : public TypedDecoder<ChatLogBetFeedbackEntry, ChatType::BET> {
 public:
  // The house opponent's seat in bets, named by its keyword.
  static constexpr int32_t kHouseOpponent = 30;

 protected:
  std::string EncodeEntry(const ChatLogBetFeedbackEntry& entry, const ChatLineContext&) override {
    Info("Received ChatLogBetFeedbackEntry - messageId: " + ToString(entry.feedbackMessage) +
         " | ownerPosition: " + std::to_string(entry.ownerPosition) +
         " | opponentPosition: " + std::to_string(entry.opponentPosition));
    // A missing key gives the empty text; the replacements below then have nothing to work on, and
    // the line stays empty until DecodeWith reports it.
    std::string text = L10nIfExists(TextKeys::Numbered(TextKeys::kBetFeedback, static_cast<int32_t>(entry.feedbackMessage)));
    if (entry.ownerPosition >= 0) {
      text = ReplaceAll(text, "%number%", std::to_string(entry.ownerPosition));
      text = ReplaceAll(text, "%name%", PlayerCode(entry.ownerPosition));
    }
    text = ReplaceAll(text, "%wager%", std::to_string(entry.wager));
    text = ReplaceAll(text, "%value%", std::to_string(entry.extraData));
    // Must come before the general replacement below. Seat 30 passes that test as well, but by
    // then "%name2%" is gone; in the other order the house would be written as the player code
    // [[@31]].
    if (entry.opponentPosition == kHouseOpponent) text = ReplaceAll(text, "%name2%", "[[:96]]");
    if (entry.opponentPosition >= 0) text = ReplaceAll(text, "%name2%", PlayerCode(entry.opponentPosition));
    return text;
  }
  const char* EncodeWarning() const override { return "Unable to encode invalid ChatLogBetFeedbackEntry."; }
  const char* DecodeWarning() const override { return "Unable to decode invalid ChatLogBetFeedbackEntry."; }
  bool BlankIsEmpty() const override { return false; }
};


// ---- what players say

class ChatDecoder final : public BaseDecoder {
 public:
  // The checks run from the entry to the scene: no entry or a negative speaker, a message of
  // spaces alone, then the home scene. Each gives the empty text, which Decode reports as an
  // invalid line.
  std::string Encode(const ChatLogMessage& message, const ChatLineContext& context) override {
    const auto* entry = message.entry ? dynamic_cast<const ChatLogChatMessageEntry*>(message.entry.get()) : nullptr;
    if (!entry || entry->speakerId < 0) {
      Warn("Unable to encode invalid ChatLogChatMessageEntry.");
      return {};
    }
    if (IsBlank(entry->message)) {
      Warn("chatLogMessage contained no usable content.");
      return {};
    }
    if (ChatGame().IsHomeScene()) return {};
    // Read again for every line while a simulation runs. Without one the member keeps the value of
    // the last line that had one, since the decoder is shared between lines.
    if (const GameSimulation* sim = ChatGame().Game().GetCurrentGameSim()) {
      m_showNamesHostOption = sim->hostOptions.Data()->GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES);
    }
    // What the player wrote shows as written: its markup is escaped after the cleaning.
    const std::string body =
        RichText::EscapeMarkup(HomeLocalizationService::CleanMessage(entry->message, false, false));
    // Handled before any name lookup, as this id stands for a role and not for a player's seat.
    // The line shows the role's name and no player's.
    if (entry->speakerId == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID) {
      // The "r" before the number tells a role link from a player link, which carries the bare
      // seat number.
      const std::string prefix = "<link=\"r" + std::to_string(static_cast<int32_t>(Role::JAILOR)) + "\"><b>" +
                                 ClientRoleExtensions::ToDisplayString(Role::JAILOR) + ": </b></link>";
      return "<b>" + prefix + "</b><color=#FCCE3B>" + body + "</color>";
    }
    CastService& cast = ChatGame().Cast();
    // The host's option decides between the player's name and the character's. Either one is
    // escaped, because it is set between tags and markup inside it would otherwise take effect.
    const std::string name = RichText::EscapeMarkup(m_showNamesHostOption ? cast.GetPlayerName(entry->speakerId, true)
                                                                          : cast.GetCharacterName(entry->speakerId));
    const bool alive = entry->speakerWasAlive;
    // Null when the context has no styles or the list lacks the name; the colour then falls back
    // to white.
    const HudChatStyle* style =
        context.chatStyles ? FindChatStyle(*context.chatStyles, alive ? "chat_normal" : "chat_dead") : nullptr;
    const std::string colour = style ? HexRgb(style->ChatStyleFontColor) : "FFFFFF";
    const std::string prefix =
        "<link=\"" + std::to_string(entry->speakerId) + "\"><color=#" + colour + ">" + name + ": </color></link>";
    // A living speaker's body is forced to white. A dead speaker's body gets no colour tag and so
    // takes the colour of the text field it is shown in.
    if (alive) return "<b>" + prefix + "</b><color=white>" + body + "</color>";
    return "<b>" + prefix + "</b>" + body;
  }

  // Replaces the common DecodeWith because the speaker's name needs a step of its own before the
  // mention codes are expanded.
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    const auto* entry = message.entry ? dynamic_cast<const ChatLogChatMessageEntry*>(message.entry.get()) : nullptr;
    // Cleared when the speaker is invalid, so that no text from an earlier line is left in the
    // caller's string. Past the check below `entry` cannot be null, since a null entry leaves this
    // empty.
    encodedText = entry && entry->speakerId >= 0 ? Encode(message, context) : std::string();
    if (encodedText.empty() || !context.mentionPanel) {
      Warn("Unable to decode invalid ChatLogChatMessageEntry.");
      return {};
    }
    IMentionsProviderSeam& provider = context.mentionPanel->mentionsProvider();
    std::string text = encodedText;
    // Decoding the speaker is a step of the concrete provider, not of the seam. With another
    // provider it is skipped and the line goes straight to DecodeText.
    if (const auto* mentions = dynamic_cast<const MentionsProvider*>(&provider)) {
      // The jailor's line counts as spoken by the living, whatever the entry's own flag holds,
      // which agrees with Encode: it returns the jailor's line before it looks at that flag.
      const bool alive =
          entry->speakerId == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID || entry->speakerWasAlive;
      text = mentions->DecodeSpeaker(text, entry->speakerId, alive);
    }
    return provider.DecodeText(text);
  }
};

// A lobby vote: my own key, or another's with the voter's name as plain text. The line holds
// no mention codes, so decoding gives it back unchanged.
template <typename Entry, ChatType kType>
class LobbyVoteDecoder : public BaseDecoder {
 public:
  // The subclass supplies the texts and this class the order: check the entry, try the viewer's
  // own text, then the one that names the voter.
  std::string Encode(const ChatLogMessage& message, const ChatLineContext&) override {
    const Entry* entry = EntryOf<Entry>(message, kType);
    if (!entry) {
      Warn(Warning());
      return {};
    }
    if (entry->position == ChatGame().Game().GetMyPosition()) return L10n(MyKey());
    // When the subclass calls the text optional and the table lacks it, the vote makes no line.
    // Otherwise the lookup goes ahead without asking whether the key exists.
    if (OthersKeyIsOptional() && !Localization().StringExists(OthersKey())) return {};
    // Asks for the player's name whatever the host's name option says, and escapes it since it
    // becomes part of rich text.
    const std::string name = ChatGame().Cast().GetPlayerName(entry->position, true);
    return ReplaceAll(L10n(OthersKey()), "%name%", RichText::EscapeMarkup(name));
  }
  // Needs no mention panel, unlike the decoders that go through DecodeWith. An entry of the wrong
  // type is warned about twice, once in Encode and once here.
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    encodedText = Encode(message, context);
    if (encodedText.empty()) Warn(Warning());
    return encodedText;
  }

 protected:
  virtual const char* Warning() const = 0;
  virtual const char* MyKey() const = 0;
  virtual const char* OthersKey() const = 0;
  virtual bool OthersKeyIsOptional() const = 0;
};

class VoteToStartDecoder final : public LobbyVoteDecoder<ChatLogVoteToStartEntry, ChatType::VOTE_TO_START> {
 protected:
  const char* Warning() const override { return "Unable to decode invalid ChatLogVoteToStartEntry."; }
  const char* MyKey() const override { return "GUI_GAME_YOU_VOTED_TO_START"; }
  const char* OthersKey() const override { return "GUI_GAME_X_VOTED_TO_START"; }
  bool OthersKeyIsOptional() const override { return false; }
};

class VoteToRepickDecoder final : public LobbyVoteDecoder<ChatLogVoteToRepickEntry, ChatType::VOTE_TO_REPICK> {
 protected:
  const char* Warning() const override { return "Unable to decode invalid ChatLogVoteToRepickEntry."; }
  const char* MyKey() const override { return "GUI_GAME_YOU_VOTED_TO_REPICK"; }
  const char* OthersKey() const override { return "GUI_GAME_X_VOTED_TO_REPICK"; }
  bool OthersKeyIsOptional() const override { return true; }
};

// A doom's line: the display name (escaped by the simulation) in white, after the doomed
// player's headshot. It carries no mention codes.
class DoomDiedDecoder final : public BaseDecoder {
 public:
  // An empty result covers both a wrong entry and a doom that has nothing to tell this viewer; the
  // same warning is logged for either.
  std::string Encode(const ChatLogMessage& message, const ChatLineContext&) override {
    const auto* entry = EntryOf<ChatLogDoomDiedEntry>(message, ChatType::DOOM_DIED);
    std::string text = entry ? LineOf(entry->playerDoom) : std::string();
    if (text.empty()) Warn("Unable to decode invalid ChatLogDoomDiedEntry.");
    return text;
  }
  // The line is complete once encoded, so both texts are the same and the context's mention panel
  // is not asked for.
  std::string Decode(const ChatLogMessage& message, const ChatLineContext& context, std::string& encodedText) override {
    encodedText = Encode(message, context);
    return encodedText;
  }

 private:
  static std::string LineOf(const PlayerDoom& doom) {
    Info("HudDoomDiedChatLogListItem received - doomedPlayerId: " + std::to_string(doom.playerPosition) +
         " | doomStage: " + ToString(doom.doomStage) + " | doomType: " + ToString(doom.doomType));
    const GameView game = ChatGame().Game();
    const GameSimulation* sim = game.GetCurrentGameSim();
    // The name and the headshot both come from the simulation, so without one there can be no
    // line.
    if (!sim) return {};
    const std::string name = ExtensionMethods::ToWhiteNameString(sim->GetDisplayName(doom.playerPosition));
    const bool me = doom.playerPosition == game.GetMyPosition();
    std::string key;
    bool named = true;
    // The final stage always makes a line: a doom type without its own text takes the general one.
    // The doomed player reads the "_ME" form, so EXE_CURSE gives GUI_GAME_EXE_TARGET_DIED to
    // others and GUI_GAME_EXE_TARGET_DIED_ME to the target.
    if (doom.doomStage == DoomStage::FINAL) {
      switch (doom.doomType) {
        case DoomType::PROSECUTOR_GUILT: key = "GUI_GAME_PROSECUTOR_DIED_OF_GUILT"; break;
        case DoomType::EXE_CURSE: key = "GUI_GAME_EXE_TARGET_DIED"; break;
        case DoomType::VIGILANTE_GUILT: key = "GUI_GAME_VIG_DIED_OF_GUILT"; break;
        default: key = "GUI_GAME_DIED_OF_DOOM"; break;
      }
      if (me) key += "_ME";
    } else if (doom.doomStage == DoomStage::NEW) {
      // A new executioner's curse is told to everyone. Other new dooms are told to the doomed
      // player alone; for the rest `key` stays empty and no line is made.
      if (doom.doomType == DoomType::EXE_CURSE) {
        key = me ? "GUI_GAME_EXECUTIONER_DOOM_ME" : "GUI_GAME_EXECUTIONER_DOOM";
      } else if (me) {
        // Of the two warnings to the doomed player only the prosecutor's gets its name placeholder
        // filled in; `named` carries that to the replacement below.
        const bool guilt = doom.doomType == DoomType::PROSECUTOR_GUILT;
        key = guilt ? "GUI_GAME_PROSECUTOR_SENSE_OF_GUILT" : "GUI_GAME_SENSE_OF_DOOM";
        named = guilt;
      }
    }
    // Reached with no key for a stage other than FINAL and NEW, and for another player's new doom
    // that is not the curse.
    if (key.empty()) return {};
    std::string text = L10n(key);
    if (named) text = ReplaceAll(text, "%name%", name);
    // Tested before the headshot is added; otherwise an empty text would give a row with nothing
    // but a picture, and Encode would not see it as empty.
    if (text.empty()) return {};
    const std::string headshot = sim->GetPlayerInlineHeadshotString(doom.playerPosition, false, 1.1);
    return headshot + text;
  }
};

}  // namespace
}  // namespace ChatLineDecodersDetail

using namespace ChatLineDecodersDetail;

// A decoder without an override shows nothing. encodedText is cleared so that the caller does not
// keep the text of an earlier line.
std::string BaseDecoder::Decode(const ChatLogMessage&, const ChatLineContext&, std::string& encodedText) {
  encodedText.clear();
  return {};
}

std::string BaseDecoder::Encode(const ChatLogMessage&, const ChatLineContext&) { return {}; }

// The common path of the decoders whose lines may hold mention codes. `warning` is logged when the
// encoded line is unusable, which with `blankIsEmpty` includes a line of spaces alone.
std::string BaseDecoder::DecodeWith(const ChatLogMessage& message, const ChatLineContext& context,
                                    std::string& encodedText, const char* warning, bool blankIsEmpty) {
  // Stored in the caller's string before any check, so the encoded line is there for the player
  // filter even when decoding then fails for want of a mention panel.
  encodedText = Encode(message, context);
  if (encodedText.empty() || (blankIsEmpty && IsBlank(encodedText))) {
    Warn(warning);
    return {};
  }
  // Encoding does not need the panel, so a missing one is found only now. It gets a warning of its
  // own, as the message itself was good.
  if (!context.mentionPanel) {
    Warn("Chat line has no mention panel to decode with");
    return {};
  }
  return context.mentionPanel->mentionsProvider().DecodeText(encodedText);
}

// One slot for each decoder class, empty until a line kind first asks for it. The slots own the
// decoders; the factory hands out plain pointers.
struct DecoderFactory::Cache {
  std::unique_ptr<ChatDecoder> _chatDecoder;
  std::unique_ptr<DoomDiedDecoder> _doomDiedDecoder;
  std::unique_ptr<VoteToRepickDecoder> _voteToRepickDecoder;
  std::unique_ptr<VoteToStartDecoder> _voteToStartDecoder;
  std::unique_ptr<PlayerIsWhisperingDecoder> _playerIsWhisperingDecoder;
  std::unique_ptr<PlayerWhisperDecoder> _playerWhisperDecoder;
  std::unique_ptr<GameMessageDecoder> _gameMessageDecoder;
  std::unique_ptr<BetDecoder> _betDecoder;
  std::unique_ptr<ClientFeedbackDecoder> _clientFeedbackDecoder;
  std::unique_ptr<CustomLookupDecoder> _customLookupDecoder;
  std::unique_ptr<CustomTextDecoder> _customTextDecoder;
  std::unique_ptr<DayNightDecoder> _dayNightDecoder;
  std::unique_ptr<FactionTargetSelectionDecoder> _factionTargetSelectionDecoder;
  std::unique_ptr<JudgmentVoteDecoder> _judgmentVoteDecoder;
  std::unique_ptr<TargetSelectionDecoder> _targetSelectionDecoder;
  std::unique_ptr<TransformGameMessageDecoder> _transformGameMessageDecoder;
  std::unique_ptr<TrialsRemainingDecoder> _trialsRemainingDecoder;
  std::unique_ptr<TrialVerdictDecoder> _trialVerdictDecoder;
  std::unique_ptr<TrialVoteDecoder> _trialVoteDecoder;
  std::unique_ptr<WhoDiedDecoder> _whoDiedDecoder;
  std::unique_ptr<WhoKilledDecoder> _whoKilledDecoder;
  std::unique_ptr<WhoDiedRoleDecoder> _whoDiedRoleDecoder;
  std::unique_ptr<ElderTellDecoder> _elderTellDecoder;

  template <typename D>
  static BaseDecoder* Get(std::unique_ptr<D>& slot) {
    // Built once and then kept, so a pointer given out stays valid until the factory is destroyed.
    if (!slot) slot = std::make_unique<D>();
    return slot.get();
  }
};

DecoderFactory::DecoderFactory() : cache_(std::make_unique<Cache>()) {}
// Defined here because destroying the cache needs the full definition of Cache, which stands in
// this file.
DecoderFactory::~DecoderFactory() = default;

// The caller must not delete the result. Kinds that share a case share one decoder, and with it
// the fields that decoder keeps.
BaseDecoder* DecoderFactory::GetDecoder(ChatItemType kind) {
  const int32_t number = static_cast<int32_t>(kind);
  // Kinds run from 1 to 31. The range is checked first because the switch's default would
  // otherwise hand the chat decoder to any stray number.
  if (number <= 0 || number >= 32) return nullptr;
  Cache& c = *cache_;
  switch (kind) {
    case ChatItemType::WhisperItem: return Cache::Get(c._playerWhisperDecoder);
    case ChatItemType::IsWhisperingItem: return Cache::Get(c._playerIsWhisperingDecoder);
    case ChatItemType::FeedbackItem: return Cache::Get(c._clientFeedbackDecoder);
    // A TrialVoteItem carries a target selection entry and is decoded as one. TrialVoteDecoder
    // serves the two final-result kinds below instead.
    case ChatItemType::TargetSelectionItem:
    case ChatItemType::TargetSelectionLogItem:
    case ChatItemType::TrialVoteItem: return Cache::Get(c._targetSelectionDecoder);
    case ChatItemType::FactionTargetSelectionItem: return Cache::Get(c._factionTargetSelectionDecoder);
    case ChatItemType::DayNightItem: return Cache::Get(c._dayNightDecoder);
    case ChatItemType::FinalTrialVoteItem:
    case ChatItemType::FinalTrialVoteLogItem: return Cache::Get(c._trialVoteDecoder);
    case ChatItemType::JudgmentVoteItem:
    case ChatItemType::JudgmentVoteLogItem: return Cache::Get(c._judgmentVoteDecoder);
    case ChatItemType::TrialVerdictItem:
    case ChatItemType::TrialVerdictLogItem: return Cache::Get(c._trialVerdictDecoder);
    case ChatItemType::TrialsRemainingItem: return Cache::Get(c._trialsRemainingDecoder);
    case ChatItemType::WhoDiedItem: return Cache::Get(c._whoDiedDecoder);
    case ChatItemType::WhoKilledItem: return Cache::Get(c._whoKilledDecoder);
    case ChatItemType::CustomLookupItem: return Cache::Get(c._customLookupDecoder);
    case ChatItemType::CustomTextItem:
    case ChatItemType::CustomTextLogItem: return Cache::Get(c._customTextDecoder);
    case ChatItemType::GameMessageItem: return Cache::Get(c._gameMessageDecoder);
    case ChatItemType::TransformGameItem: return Cache::Get(c._transformGameMessageDecoder);
    case ChatItemType::BetItem: return Cache::Get(c._betDecoder);
    case ChatItemType::WhoDiedRoleItem: return Cache::Get(c._whoDiedRoleDecoder);
    case ChatItemType::ElderTellItem: return Cache::Get(c._elderTellDecoder);
    case ChatItemType::VoteToRepickItem: return Cache::Get(c._voteToRepickDecoder);
    case ChatItemType::VoteToStartItem: return Cache::Get(c._voteToStartDecoder);
    case ChatItemType::DoomDiedItem: return Cache::Get(c._doomDiedDecoder);
    // What players say, living or dead, ends up here, as does any kind within the range that has
    // no case above. An entry that is not a chat message is then refused by ChatDecoder with a
    // warning.
    default: return Cache::Get(c._chatDecoder);
  }
}
