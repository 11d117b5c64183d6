/*
 * Turns a long text into chat messages and sends them through the current game simulation. The
 * text is flattened to one line, has its mentions encoded, passes the tag and profanity checks,
 * and is then sent whole or in pieces. The order matters: lengths are measured on the encoded
 * text, and the checks see the whole text before any piece of it goes out. Nothing is kept between
 * calls.
 */
#include "client/chat/PasteTextController.h"

#include <string_view>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatInputController.h"
#include "client/chat/ChatInputRules.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/ProfanityFilterService.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/ValueExtensions.h"
#include "platform/core/PlatformLog.h"

namespace {

using ChatSending::ChatFilterOn;
using ChatSending::PlayErrorSound;
using ChatSending::PostFeedbackWarning;
using ChatSending::PostNotice;
using ChatSending::UiLanguage;

// Compares only the first two characters, in lower case, so "/W name" matches and so does a word
// such as "/wave".
bool StartsWithWhisper(std::string_view text) {
  return text.size() >= 2 && ChatInputRules::Lower(text.substr(0, 2)) == "/w";
}

}  // namespace

void PasteTextController::NotifyUser(const std::string& key) { PostNotice(key); }

bool PasteTextController::CanChatNow() {
  const GameView game = ChatGame().Game();
  if (!game.IsGamePhasePlay()) return false;
  const ActiveChatStagesInfo& stages = ChatGame().Interface().activeChatStages;
  if (game.GetCurrentPlayPhase() == PlayPhase::TRIAL) {
    // During a trial the trial's own phase decides, looked up in a separate list; the play stage
    // list is not asked. Without trial data the answer is no.
    const TrialData* trial = game.GetCurrentTrialData();
    return trial && stages.usableTrialStages.Contains(trial->trialPhase);
  }
  return stages.usablePlayStages.Contains(game.GetCurrentPlayPhase());
}

std::vector<std::string> PasteTextController::SplitIntoChunks(const std::string& input) {
  using ChatInputRules::Trim;
  std::string text = input;
  if (text.size() > kTotalLength) {
    // Cuts to 390 characters, then drops everything after the last space, as the cut may have
    // split a word. If that space is at offset 384, 384 characters remain. A text with no space
    // keeps the hard cut.
    std::string_view head = Trim(std::string_view(text).substr(0, kTotalLength));
    const size_t space = head.rfind(' ');
    if (space != std::string_view::npos) head = Trim(head.substr(0, space));
    text = std::string(head);
  }
  std::vector<std::string> chunks;
  size_t index = 0;
  while (index < text.size()) {
    if (chunks.size() == kMaxChunks) {
      platform::PlatformLog(platform::LogLevel::Warning, "Hit Max Iteration Count trying to parse text: " + text);
      break;
    }
    const size_t remaining = text.size() - index;
    if (remaining > kChunkLength) {
      const std::string_view window = Trim(std::string_view(text).substr(index, kChunkLength));
      // The space is searched in the untrimmed window because `index` counts from there. With the
      // last space at offset 120, the piece is the 120 characters before it and the next one
      // starts at 121, past the space.
      const size_t space = std::string_view(text).substr(index, kChunkLength).rfind(' ');
      if (window.find(' ') != std::string_view::npos && space != std::string_view::npos) {
        chunks.emplace_back(Trim(std::string_view(text).substr(index, space)));
        index += space + 1;
      } else {
        // No space between words in this window: a word longer than the limit is cut at 130
        // characters. Each round moves `index` forward, so the loop ends.
        chunks.emplace_back(window);
        index += kChunkLength;
      }
    } else {
      chunks.emplace_back(std::string_view(text).substr(index));
      index = text.size();
    }
  }
  return chunks;
}

void PasteTextController::FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) {
  using ChatInputRules::Trim;
  std::string flat(Trim(input));
  // Line breaks become spaces rather than vanish, so words on neighbouring lines stay apart; the
  // double spaces this can make are removed next.
  flat = ValueExtensions::RemoveNewLines(flat, " ");
  flat = ValueExtensions::RemoveDoubleSpaces(flat);
  flat = std::string(Trim(flat));
  if (flat.empty()) {
    NotifyUser("GUI_COPY_TO_CHAT_EMPTY");
    return;
  }
  if (!CanChatNow()) {
    NotifyUser("GUI_COPY_TO_CHAT_BLOCKED_RIGHT_NOW");
    return;
  }
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  const std::string encoded = mentions.EncodeText(flat);
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(encoded)) {
    PlayErrorSound();
    PostFeedbackWarning("GUI_CHAT_LINK_BLOCKED");
    return;
  }
  // The filter works on a copy, so the unfiltered text is still there for players who have the
  // chat filter off. A true result rejects the message whatever that setting is.
  std::string filtered = encoded;
  bool hasProfanity = false;
  if (ChatGame().ProfanityFilter().FilterText(UiLanguage(), filtered, hasProfanity)) {
    PostFeedbackWarning("GUI_MESSAGE_REJECTED_FOR_VULGARITY");
    return;
  }
  const std::string text = ChatFilterOn() ? filtered : encoded;
  if (text.size() <= kChunkLength) {
    if (text.empty()) return;
    if (StartsWithWhisper(text)) {
      NotifyUser("GUI_COPY_TO_CHAT_WHISPER_BLOCKED");
      return;
    }
    sim->SendChat(text);
    return;
  }
  for (const std::string& chunk : SplitIntoChunks(text)) {
    // Each piece is tested, not just the start of the text, since a split can put a "/w" from the
    // middle at the front of a message. The first such piece ends the sending.
    if (StartsWithWhisper(chunk)) {
      NotifyUser("GUI_COPY_TO_CHAT_WHISPER_BLOCKED");
      return;
    }
    sim->SendChat(chunk);
  }
}

void InstallChatPaste() {
  static ChatPaste paste;
  IChatPasteSeam::Install(&paste);
}
