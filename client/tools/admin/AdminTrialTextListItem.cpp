/*
 * Shows one log line as a row with its text, colours and outline. ProcessMessage has AdminTrialLog
 * read the line, keeps the parts the filter compares and puts the finished text on the label.
 * UpdatePlayerMentions comes afterwards, once the player names are known, and works on the text
 * ProcessMessage stored. Missing label or image references are skipped.
 */
#include "client/tools/admin/AdminTrialTextListItem.h"

#include <utility>

#include "client/game/GameServices.h"
#include "client/game/KeywordService.h"
#include "client/game/RoleService.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/tools/admin/AdminTrialLogRules.h"
#include "foundation/extensions/ClientExtensions.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// The keyword and role mentions, as the code in a line and its shown text.
std::vector<std::pair<std::string, std::string>> KeywordAndRoleMentions(const UIController& row) {
  std::vector<std::pair<std::string, std::string>> mentions;
  // The sign after the brackets separates the two tables: "[[:5]]" is keyword 5 and "[[#5]]" is
  // role 5. Player codes with "@" are left for UpdatePlayerMentions.
  for (const KeywordInfo& keyword : GameServices::Instance().Keyword().keywordInfo)
    mentions.emplace_back("[[:" + std::to_string(keyword.KeywordId) + "]]", "<b>" + row.l10n(keyword.KeywordKey) + "</b>");
  for (const auto& [role, info] : GameServices::Instance().Roles().roleInfoLookup)
    mentions.emplace_back("[[#" + std::to_string(static_cast<int32_t>(role)) + "]]",
                          "<b>" + ClientRoleExtensions::ToColorizedDisplayString(role, RoleExtensions::GetFaction(role)) + "</b>");
  return mentions;
}

}  // namespace

void AdminTrialTextListItem::Start() {
  if (platform::Image* background = backgroundImage.Get()) backgroundColor_ = background->color();
}

void AdminTrialTextListItem::SetTextColor(platform::Color color) {
  if (platform::TextLabel* label = messageText.Get()) label->SetColor(color);
}

void AdminTrialTextListItem::ProcessMessage(const std::string& message, const Home::Data::TrialMessageInfo&,
                                            bool canProcessPlayerMentions) {
  // Stored for the later UpdatePlayerMentions call, which has no other way to know whether this
  // line may resolve names.
  _canProcessPlayerMentions = canProcessPlayerMentions;
  AdminTrialLog::ReadResult read = AdminTrialLog::ReadLine(message, [this](const std::string& key) { return l10n(key); });
  rawMessage = std::move(read.rawMessage);
  // A blank line leaves the label, type and name untouched. rawMessage is already set by then, and
  // its blankness is how the filter recognises such a row.
  if (rawMessage.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
  trialInfoType = read.type;
  playerName = std::move(read.playerName);
  speakerId = read.speakerId;
  playerType = read.playerType;
  gameMode = read.gameMode;
  // Kinds not listed keep the label's own colour; malformed lines are among them, as they arrive
  // as NONE.
  switch (trialInfoType) {
    case TrialInfoTypes::DEAD_CHAT: SetTextColor(chatDeadColor); break;
    case TrialInfoTypes::WHISPER: SetTextColor(ExtensionMethods::ParseColor("#800080")); break;
    case TrialInfoTypes::ELDER_TELL: SetTextColor(ExtensionMethods::ParseColor("#22FF22")); break;
    case TrialInfoTypes::DAY_NIGHT_NUMBER:
      SetTextColor({1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
      // A heading switches the background image on as well as colouring it, so the colour shows
      // even if the image was disabled.
      if (platform::Image* background = backgroundImage.Get()) background->SetEnabled(true);
      SetBackgroundColor(ExtensionMethods::ParseColor("#4D94FF"));
      break;
    default: break;
  }
  // The mentions bring their own bold and colour tags, so they go in after ReadLine has escaped
  // the line.
  processedMessage = AdminTrialLog::ReplaceMentions(std::move(read.display), KeywordAndRoleMentions(*this));
  if (platform::TextLabel* label = messageText.Get()) label->SetText(processedMessage);
}

void AdminTrialTextListItem::UpdatePlayerMentions(const std::vector<std::string>& playerNames) {
  if (!_canProcessPlayerMentions) return;
  // Replaces codes in the stored text, not in rawMessage, so icons and keyword texts survive. A
  // code without a name in the list stays and can be resolved by a later call with more names.
  processedMessage = AdminTrialLog::ResolvePlayerMentions(std::move(processedMessage), playerNames);
  if (platform::TextLabel* label = messageText.Get()) label->SetText(processedMessage);
}

bool AdminTrialTextListItem::EnableOutline() const {
  const platform::Image* frame = outline.Get();
  // Without an outline image the row counts as not outlined, and SetEnableOutline does nothing.
  return frame && frame->enabled();
}

void AdminTrialTextListItem::SetEnableOutline(bool on) {
  if (platform::Image* frame = outline.Get()) frame->SetEnabled(on);
}

void AdminTrialTextListItem::SetBackgroundColor(platform::Color color) {
  // Remembered even when there is no image to colour.
  backgroundColor_ = color;
  if (platform::Image* background = backgroundImage.Get()) background->SetColor(color);
}
