/*
 * Turns a running game's events into text lines, each handed to the one writer given at
 * construction. The Follow methods only subscribe: their handlers run later, when the network, the
 * HUD or the cinematics raise an event, and they capture this, so the printer must stay in place
 * while subscribed. Network messages pass through one switch that prints a line, stores a player's
 * name or ignores them. Phase changes are compared with the last pair printed, and rich text loses
 * its mark-up before it is written.
 */
#include "apps/client/GamePrinter.h"

#include "client/chat/PooledChatController.h"
#include "client/cinematics/WrapUpCinematicPlayer.h"
#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"
#include "client/game/CinematicService.h"
#include "client/game/HudMessageService.h"
#include "client/game/NetworkService.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudEndGame.h"
#include "client/roles/RoleCardPanel.h"
#include "foundation/text/Replace.h"
#include "platform/core/EnumNames.h"
#include "protocol/game/Messages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/DeathRecords.h"

namespace clientapp {

void GamePrinter::FollowNetwork(NetworkService& network) {
  subscriptions_ += network.MessageReceived.Subscribe([this](GameMessage& m, platform::net::DeliveryMethod) { HandleMessage(m); });
  // The removal message is optional: without it only the transport reason stands between the
  // brackets, with it the removal reason follows after a comma.
  subscriptions_ += network.OnDisconnected.Subscribe([this](const NetworkService::DisconnectFromCellInfo& info) {
    std::string line = "game: left (" + platform::EnumToString(info.disconnectReason);
    if (info.removePlayerFromCellMessage) line += ", " + platform::EnumToString(info.removePlayerFromCellMessage->reason);
    write_(line + ")");
    // Forgetting the phases lets the next game print its first phase even when it equals the last
    // one printed here; PrintPhase would otherwise drop it as a repeat.
    lastGamePhase_ = GamePhase::NONE;
    lastPlayPhase_ = PlayPhase::NONE;
  });
}

void GamePrinter::FollowHud(HudMessageService& messages) {
  // The canvas name arrives as a string_view, which has no + with a string, hence the copy.
  subscriptions_ += GameCanvasManager::OnCanvasChanged().Subscribe([this](std::string_view canvas, bool made) {
    write_(std::string(made ? "hud: + " : "hud: - ") + std::string(canvas));
  });
  subscriptions_ += messages.OnHudMessageSent.Subscribe([this](const HudMessage& m) { write_("banner: " + m.Text); });
  subscriptions_ += HudEndGame::OnBannerShown().Subscribe([this](const std::string& text) { write_("end: " + text); });
  subscriptions_ += RoleCardPanel::OnCardShown().Subscribe([this](const std::string& line) { write_("card: " + line); });
  // The event belongs to the class, not to one window, so lines from other kinds of chat window
  // arrive here too and are filtered out by type. Lines flagged as repopulated are also dropped.
  subscriptions_ += PooledChatController::OnLineAdded().Subscribe([this](const PooledChatController& window,
                                                                          const ChatItemData& line, bool repopulated) {
    if (window.chatWindowType != ChatWindowType::Chat || repopulated) return;
    // A line may come without a mention panel; its encoded text is then printed undecoded, apart
    // from the mark-up removed later.
    IMentionPanelSeam* panel = line.mentionPanel;
    PrintChatWindowLine(panel ? panel->mentionsProvider().DecodeText(line.encodedText) : line.encodedText);
  });
}

// The static casts rest on MessageId alone: an id must come with its matching message class, as
// nothing checks the type again.
void GamePrinter::HandleMessage(GameMessage& message) {
  switch (message.MessageId) {
    case MessageType::LOGIN: {
      const auto& login = static_cast<const ::LoginMessage&>(message);
      write_("game: joined lobby " + login.lobbyCode + " as player " + std::to_string(login.playerId));
      return;
    }
    case MessageType::OBSERVATION: {
      const auto& observation = static_cast<const ObservationMessage&>(message).observation;
      // dynamic_cast gives null for a null pointer as well as for another type, so a message
      // without an observation falls through both tests. A player's name is stored by position and
      // replaces the earlier one; an invalid or empty name leaves the earlier one standing.
      if (const auto* info = dynamic_cast<const GameInfoObservation*>(observation.get()); info && info->Data)
        PrintPhase(info->Data->gamePhase, info->Data->playPhase);
      else if (const auto* player = dynamic_cast<const DiscussionPlayerObservation*>(observation.get()); player && player->Data)
        if (player->Data->valid && !player->Data->gameName.empty()) names_[player->Data->position] = player->Data->gameName;
      return;
    }
    case MessageType::CHAT_LOG: {
      const auto& entry = static_cast<const ChatLogMessage&>(message).entry;
      if (!entry) return;
      // The chat window prints its own lines, the players' chat among them.
      if (!dynamic_cast<const ChatLogChatMessageEntry*>(entry.get())) write_("log: " + platform::EnumToString(entry->type()));
      return;
    }
    case MessageType::GAME_RESULTS: {
      const auto& results = static_cast<const GameResultsMessage&>(message);
      PrintResults(results.record);
      return;
    }
    default:
      return;
  }
}

// Either phase changing is enough for a new line, which then shows both. A first call with NONE
// for both prints nothing, since the stored phases start there.
void GamePrinter::PrintPhase(GamePhase gamePhase, PlayPhase playPhase) {
  if (gamePhase == lastGamePhase_ && playPhase == lastPlayPhase_) return;
  lastGamePhase_ = gamePhase;
  lastPlayPhase_ = playPhase;
  std::string line = "phase: " + platform::EnumToString(gamePhase);
  if (playPhase != PlayPhase::NONE) line += " " + platform::EnumToString(playPhase);
  write_(line);
}

namespace {

// A rich text as a reader sees it: mark-up left out, escaped characters shown as themselves.
std::string PlainText(const std::string& richText) {
  std::string plain;
  bool inTag = false;
  for (char c : richText) {
    // A '>' outside a tag is kept as text, while a '<' drops everything up to the next '>'. For
    // example, "<b>Hi</b> 2 > 1" becomes "Hi 2 > 1".
    if (c == '<') inTag = true;
    else if (c == '>' && inTag) inTag = false;
    else if (!inTag) plain += c;
  }
  // Entities are decoded only after the tags are gone. Done earlier, "&lt;b&gt;" would turn into
  // "<b>" and be removed as a tag instead of being shown.
  static const std::pair<std::string, std::string> kEntities[] = {{"&lt;", "<"}, {"&gt;", ">"}};
  for (const auto& [entity, character] : kEntities) plain = ReplaceAll(plain, entity, character);
  return plain;
}

// The kind of the cinematic now current, and for a sequence the kinds it plays.
std::string DescribeCurrent(const CinematicService& cinematics) {
  // The data is borrowed from the service just for this call, so the text describes whatever is
  // current at that moment.
  const ICinematicData* data = cinematics.currentCinematicData.get();
  if (!data) return "None";
  std::string text = platform::EnumToString(data->cinematicType());
  if (const auto* sequence = dynamic_cast<const SequenceCinematicData*>(data)) {
    // Null entries are skipped and add no comma: entries of kinds A, null and B give "(A, B)", and
    // a sequence with no entries gives "()".
    std::string kinds;
    for (const auto& entry : sequence->cinematicEntries)
      if (entry) kinds += (kinds.empty() ? "" : ", ") + platform::EnumToString(entry->type());
    text += " (" + kinds + ")";
  }
  return text;
}

}  // namespace

// A line that is nothing but mark-up comes out empty and is not printed.
void GamePrinter::PrintChatWindowLine(const std::string& richText) {
  const std::string plain = PlainText(richText);
  if (!plain.empty()) write_("chat: " + plain);
}

void GamePrinter::FollowCinematics(CinematicService& cinematics) {
  // The service is captured by reference and read again at each event, so it must outlive these
  // subscriptions. A null player prints no start line.
  subscriptions_ += cinematics.OnCinematic.Subscribe([this, &cinematics](ICinematicPlayerSeam* player) {
    if (player) write_("cinematic: " + DescribeCurrent(cinematics) + " started");
  });
  // The kind is looked up afresh rather than remembered from the start, so this line depends on
  // the ending cinematic still being the service's current one when the event is raised.
  subscriptions_ += cinematics.OnCinematicWillEnd.Subscribe(
      [this, &cinematics](ICinematicPlayerSeam*) { write_("cinematic: " + DescribeCurrent(cinematics) + " ended"); });
  subscriptions_ += WhoDiedAndHowTombstonePanel::OnLineAdded().Subscribe([this](const std::string& line) {
    const std::string plain = PlainText(line);
    if (!plain.empty()) write_("who-died: " + plain);
  });
  subscriptions_ += ZeraPointsWrapUpPlayer::OnLineShown().Subscribe([this](const std::string& line) {
    const std::string plain = PlainText(line);
    if (!plain.empty()) write_("wrap-up: " + plain);
  });
}

void GamePrinter::PrintResults(const GameResults& results) {
  write_("results: " + platform::EnumToString(results.winningFaction) + " wins (" + platform::EnumToString(results.winType) + ")");
}

// Uses find, not operator[], so asking for an unknown seat adds no empty name to the map. Position
// 4 with no name stored gives "player 5".
std::string GamePrinter::NameOf(int32_t position) const {
  const auto found = names_.find(position);
  return found != names_.end() ? found->second : "player " + std::to_string(position + 1);
}

}  // namespace clientapp
