/*
 * Decides whether the player may chat or whisper now, keeps the chat field's mode, and turns a
 * submitted text into a chat message, a whisper, an elder tell or a notice. Start listens to the
 * simulation's whisper and elder-tell seats, and their changes switch the mode; clicks on players,
 * roles and keywords become mentions. SubmitChat reads the mode flags together with the seat held
 * in the simulation, runs its checks in a fixed order and leaves the mode once a message is sent.
 * Seats are counted from 0, with -1 for none.
 */
#include "client/chat/ChatBox.h"

#include <cctype>
#include <charconv>

#include "client/chat/ChatInputChecks.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/ProfanityFilterService.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace {

GameInterfaceService& Hub() { return GameServices::Instance().Interface(); }

using ChatInputChecks::Lower;

std::string Trimmed(std::string_view text) { return std::string(ChatInputChecks::Trim(text)); }

// With no simulation the name counts as not chosen, so submission is held back during name
// picking.
bool IsPickNamesWithoutName() {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  return Gamewise::IsPickNamesPhase() && (!sim || !sim->isMyInGameNameSet.Get());
}

}  // namespace

// ---- availability

bool ChatInputController::CanChatNow() {
  // The lobby and results are open whatever the hub says, and name picking opens once the player's
  // own name is set. Elsewhere the hub's switch comes first, then the list of usable stages. A
  // trial is judged by its own phase, not by the play phase.
  const GamePhase phase = Gamewise::GetCurrentGamePhase();
  if (phase == GamePhase::LOBBY || phase == GamePhase::RESULTS) return true;
  if (phase == GamePhase::PICK_NAMES) {
    const GameSimulation* sim = Gamewise::GetCurrentGameSim();
    return sim && sim->isMyInGameNameSet.Get();
  }
  if (!Hub().IsChatOpen.Get()) return false;
  const ActiveChatStagesInfo& stages = Hub().activeChatStages;
  const PlayPhase play = Gamewise::GetCurrentPlayPhase();
  if (play == PlayPhase::TRIAL) {
    const TrialData* trial = Gamewise::GetCurrentTrialData();
    return trial && stages.usableTrialStages.Contains(trial->trialPhase);
  }
  return stages.usablePlayStages.Contains(play);
}

bool ChatInputController::CanWhisperNow() {
  if (!Hub().IsChatOpen.Get()) return false;
  const PlayPhase play = Gamewise::GetCurrentPlayPhase();
  // These two phases allow whispers even where CanChatNow would refuse, and night refuses them
  // even where chat is usable. The hub's closed switch overrides both.
  if (play == PlayPhase::WHO_DIED_AND_HOW || play == PlayPhase::TRIAL) return true;
  if (play == PlayPhase::NIGHT) return false;
  return CanChatNow();
}

bool ChatInputController::IsJailInteractionDuringVIP() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !sim->observations) return false;
  const auto& effects = *sim->observations->roleAlteringEffectsObservation.Data;
  return (effects.bIsJailing || effects.bIsJailed) && Hub().activeChatStages.m_bIsVIP;
}

// Accepts the command followed by a seat number and nothing more. "/w 5" gives seat 4 and
// "/whisper 12" gives seat 11, while "/w 5 hello" fails. On failure playerPos stays -1.
bool ChatInputController::IsValidWhisperIntroOnEnter(std::string_view text, int32_t& playerPos) {
  playerPos = -1;
  const std::string lower = Lower(text);
  if (!Lower(Trimmed(text)).starts_with("/w")) return false;
  // The size checks demand at least one character after the space, which also ensures that the
  // search for a space below finds one.
  const bool shortIntro = lower.starts_with("/w ") && lower.size() > 3;
  const bool longIntro = lower.starts_with("/whisper ") && lower.size() > 9;
  if (!shortIntro && !longIntro) return false;
  // The rest after the command, as one part: only a number and nothing else is a seat.
  std::string_view rest = text.substr(text.find(' '));
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) return false;
  int32_t number = 0;
  const char* end = rest.data() + rest.size();
  auto [ptr, ec] = std::from_chars(rest.data(), end, number);
  if (ec != std::errc{} || ptr != end) return false;
  playerPos = number - 1;
  return true;
}

// ---- modes

void ChatInputController::Start() {
  // Clears any whisper mode left over before listening begins. Without a simulation nothing is
  // subscribed, not even the hub's clicks.
  ExitWhisperMode();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  subscriptions_ += sim->whisperingTo.OnChanged.Subscribe([this](int32_t position) {
    if (position == -1) {
      ExitWhisperMode();
      ExitElderTellMode();
    } else {
      EnterWhisperMode(position);
    }
  });
  // A click that asks for a mention becomes the name with its trigger character.
  subscriptions_ += Hub().OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData& click) {
    if (!click.isMention) return;
    const DiscussionPlayerState& player = click.discussionPlayerState;
    // A lobby player may have no game name yet, so the account name is used instead; in other
    // phases the game name is used even if empty.
    const bool useAccount = Gamewise::IsLobbyPhase() && player.gameName.empty();
    Hub().insertMentionToChat.ForceSet("@" + (useAccount ? player.accountName : player.gameName));
  });
  subscriptions_ += Hub().OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData& click) {
    if (!click.isMention || click.role == Role::NONE || click.role == Role::UNKNOWN) return;
    // The name is looked up by the role's number: a role with value 5 uses the key GUI_ROLENAME_5.
    Hub().insertMentionToChat.ForceSet("#" + l10n("GUI_ROLENAME_" + std::to_string(static_cast<int32_t>(click.role))));
  });
  subscriptions_ += Hub().OnKeywordClicked.OnChanged.Subscribe([this](const KeywordClickData& click) {
    if (!click.isMention || click.id < 0) return;
    Hub().insertMentionToChat.ForceSet(":" + l10n(click.keywordKey));
  });
  subscriptions_ += sim->elderTellingTo.OnChanged.Subscribe([this](int32_t position) {
    if (position == -1) {
      ExitElderTellMode();
    } else {
      EnterElderTellMode(position);
    }
  });
}

// Ends in one of three ways. A refusal for phase, death or VIP chat posts a notice and leaves both
// modes off. A living player other than oneself gives a normal whisper. Anything else (an empty
// seat, oneself, a dead player) enters whisper mode marked invalid, and SubmitChat explains why.
void ChatInputController::EnterWhisperMode(int32_t position) {
  ExitWhisperMode();
  ExitElderTellMode();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  const DiscussionPlayerState* target = Gamewise::GetDiscussionPlayerByPosition(position);
  if (target) {
    if (Gamewise::IsLobbyOrPickNamesPhase()) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_NOW");
      return;
    }
    if (!Gamewise::AmIAlive()) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_YOU_ARE_DEAD");
      return;
    }
    if (Hub().activeChatStages.m_bIsVIP) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_IN_VIP_MODE");
      return;
    }
    if (position != Gamewise::GetMyPosition() && target->alive) {
      _isWhisperMode = true;
      sim->whisperingTo.Set(position);
      ClearField();
      return;
    }
  }
  _isWhisperMode = true;
  _isInvalidWhisperMode = true;
  sim->whisperingTo.Set(position);
  ClearField();
}

// Clears only the flags; the seat in the simulation's whisperingTo stays as it was.
void ChatInputController::ExitWhisperMode() {
  _isWhisperMode = false;
  _isInvalidWhisperMode = false;
}

void ChatInputController::EnterElderTellMode(int32_t position) {
  ExitWhisperMode();
  ExitElderTellMode();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  // Both modes are already off by now, so an unknown seat leaves the player in plain chat with the
  // field untouched.
  if (!sim || !Gamewise::GetDiscussionPlayerByPosition(position)) return;
  _isElderTellMode = true;
  sim->elderTellingTo.Set(position);
  ClearField();
}

void ChatInputController::ExitElderTellMode() { _isElderTellMode = false; }

// ---- submission

void ChatInputController::HandleSubmitChatClick() {
  PlaySound(kClickSound);
  SubmitChat();
}

void ChatInputController::SubmitChat() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !chatInput) return;
  // Checked before the empty-text test, so even a blank submission tells the player why the target
  // is refused, and the mode ends.
  if (_isInvalidWhisperMode) {
    const int32_t target = sim->whisperingTo.Get();
    std::string key = "GUI_CANNOT_WHISPER_INVALID";
    if (target == Gamewise::GetMyPosition()) {
      key = "GUI_CANNOT_WHISPER_SELF";
    } else if (target >= 0 && target <= 14) {
      const DiscussionPlayerState* player = Gamewise::GetDiscussionPlayerByPosition(target);
      if (player && !player->alive && player->valid) key = "GUI_CANNOT_WHISPER_DEAD";
    }
    ExitWhisperMode();
    ClearField();
    PostNotice(key);
    return;
  }
  const std::string trimmed = Trimmed(FieldText());
  if (trimmed.empty()) {
    ClearField();
    return;
  }
  // This refusal and the two below keep the typed text in the field, so the player can send it
  // once allowed.
  if (IsPickNamesWithoutName()) {
    PostNotice("GUI_CHAT_CHOOSE_NAME");
    return;
  }
  if (_isWhisperMode && !CanWhisperNow()) {
    PostNotice("GUI_WHISPER_BLOCKED");
    return;
  }
  // Elder tells are exempt from the chat check. The jail notice only replaces the general one; it
  // does not change the outcome.
  if (!_isWhisperMode && !_isElderTellMode && !CanChatNow()) {
    PostNotice(IsJailInteractionDuringVIP() ? "GUI_CHAT_BLOCKED_VIP_JAIL" : "GUI_CHAT_BLOCKED");
    return;
  }
  // Declared outside the choice below because `provider` may refer to it until the function ends.
  StandInMentionsProvider passThrough;
  IMentionsProviderSeam& provider = mentionsProvider ? *mentionsProvider : passThrough;
  const std::string encoded = provider.EncodeText(trimmed);
  // The test runs on the encoded text, which is what would be sent, and not on what the field
  // shows. A hit clears the field and ends elder-tell mode, but a whisper mode stays on.
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(encoded) || Home::Utils::StringUtils::ContainsLink(encoded)) {
    ChatInputChecks::PlayErrorSound();
    ChatInputChecks::PostFeedbackWarning("GUI_CHAT_LINK_BLOCKED");
    ClearField();
    if (_isElderTellMode) ExitElderTellMode();
    return;
  }
  chatInput->SetTextWithoutNotify(trimmed);
  // The filter works on a copy, so the unfiltered encoding is still there for a player who has the
  // chat filter off.
  std::string filtered = encoded;
  bool hasProfanity = false;
  // A rejection applies whether or not the player's chat filter is on. The trimmed text stays in
  // the field for editing.
  if (GameServices::Instance().ProfanityFilter().FilterText(ChatInputChecks::UiLanguage(), filtered, hasProfanity)) {
    ChatInputChecks::PlayErrorSound();
    ChatInputChecks::PostFeedbackWarning("GUI_MESSAGE_REJECTED_FOR_VULGARITY");
    if (_isElderTellMode) ExitElderTellMode();
    return;
  }
  const std::string text = Trimmed(ChatInputChecks::ChatFilterOn() ? filtered : encoded);
  if (_isWhisperMode) {
    sim->SendWhisper(sim->whisperingTo.Get(), text);
    ExitWhisperMode();
  } else if (_isElderTellMode) {
    sim->SendElderTell(sim->elderTellingTo.Get(), text);
    ExitElderTellMode();
  } else if (Lower(Trimmed(filtered)).starts_with("/w")) {
    int32_t position = -1;
    if (!Gamewise::IsGamePhasePlay()) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_NOW");
    } else if (IsValidWhisperIntroOnEnter(text, position)) {
      EnterWhisperMode(position);
    } else {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_INVALID_WHISPER_FORMAT");
    }
    // Skips the final ClearField, since each branch above has already emptied the field,
    // EnterWhisperMode included.
    return;
  } else {
    sim->SendChat(text);
  }
  ClearField();
}

void ChatInputController::PostNotice(const std::string& key) { ChatInputChecks::PostNotice(key); }

void ChatInputController::ClearField() {
  if (chatInput) chatInput->SetText("");
}

std::string ChatInputController::FieldText() const { return chatInput ? chatInput->text() : std::string{}; }

// ---- chat-log button

void ChatLogButtonController::SetChatLogActiveState() {
  if (!ChatLogButtonGO) return;
  const GamePhase phase = Gamewise::GetCurrentGamePhase();
  ChatLogButtonGO->SetActive(phase == GamePhase::PLAY || phase == GamePhase::RESULTS);
}
