/*
 * Applies colours, sprites, outline and highlight to the parts of a chat row. Template parts may
 * be absent, so each is tested before use. The named style lookup ends in the two colour setters,
 * which also remember the colours they were given.
 */
#include "client/chat/ChatRowStyle.h"

#include "client/chat/ChatGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace {

platform::Color ToColor(const ChatRowStyle::Color4& c) { return platform::Color{c[0], c[1], c[2], c[3]}; }

}  // namespace

std::shared_ptr<platform::Sprite> ChatRowSprite(const std::string& key) {
  return key.empty() ? nullptr : platform::Sprite::Create(key, {64, 64});
}

void DayNightOrnaments::ShowDayOrNight(bool day) {
  if (DayIconGO) DayIconGO->SetActive(day);
  if (NightIconGO) NightIconGO->SetActive(!day);
  const auto filigree = ChatRowSprite(day ? DayFiligree : NightFiligree);
  if (Filigree_L) Filigree_L->SetSprite(filigree);
  if (Filigree_R) Filigree_R->SetSprite(filigree);
}

void ChatRowStyle::SetChatColor(const Color4& color) {
  // Stored even when the row has no label, so ChatColor still reports the last colour set.
  chatColor_ = color;
  if (platform::TextLabel* text = ColouredText()) text->SetColor(ToColor(color));
}

// The outline image itself holds this state; a row without one reports false, even after being
// switched on.
bool ChatRowStyle::EnableOutline() const { return outline && outline->enabled(); }

void ChatRowStyle::SetEnableOutline(bool on) {
  if (outline) outline->SetEnabled(on);
}

void ChatRowStyle::SetChatBackgroundColor(const Color4& color) {
  backgroundColor_ = color;
  if (backgroundImage) backgroundImage->SetColor(ToColor(color));
}

void ChatRowStyle::ApplyChatStyle(const HudChatStyle& style) {
  SetChatBackgroundColor(style.ChatStyleBackgroundColor);
  SetChatColor(style.ChatStyleFontColor);
}

void ChatRowStyle::ApplyChatStyleNamed(const std::vector<HudChatStyle>* styles, const std::string& name) {
  const HudChatStyle* style = styles ? FindChatStyle(*styles, name) : nullptr;
  if (!style) {
    platform::PlatformLog(platform::LogLevel::Warning, "Unable to locate style: " + name);
    return;
  }
  ApplyChatStyle(*style);
}

void ChatRowStyle::HighlightIfMentionsMe(const std::string& text) {
  if (!highlight) return;
  const std::string me = "[[@" + std::to_string(ChatGame().Game().GetMyPosition() + 1) + "]]";
  // Sets the highlight both ways, so a row given a new text loses an earlier highlight. At
  // position 0 the code sought is "[[@1]]".
  highlight->SetEnabled(text.find(me) != std::string::npos);
}
