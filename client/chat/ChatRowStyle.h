#pragma once
// What both chat row bases (the pooled rows and the one-row-per-line rows) keep alike: the
// window, message, phase and mention panel a row was made for, its text and background
// colours, the named colour styles, the chat log's outline and the highlight of lines that
// mention the player. A row base says which label takes the text colour. The day-or-night rows
// of both windows share their icons and ornaments too.

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "client/chat/ChatRowTypes.h"
#include "platform/core/Object.h"
#include "rules/records/GamePhases.h"

class ChatLogMessage;
class IMentionPanelSeam;
namespace platform {
class Animator;
class GameObject;
class Image;
class Sprite;
class TextLabel;
}  // namespace platform

// A row kind of either window: its tree's shared row (`Row`) answering the row's kind from the
// tree's table of kinds, so that a kind class states only what differs.
template <typename Row, const auto& kKind>
class RowOfKind : public Row {
 protected:
  const std::remove_cvref_t<decltype(kKind)>& Kind() const final { return kKind; }
};

// A row's icon or ornament by its sprite key; none for an empty key.
std::shared_ptr<platform::Sprite> ChatRowSprite(const std::string& key);

// The day-or-night row's icons and ornaments, alike in both windows; any may be absent.
struct DayNightOrnaments {
  platform::GameObject* DayIconGO = nullptr;
  platform::GameObject* NightIconGO = nullptr;
  // The ornaments either side of the title: their sprites by day and by night, and the images.
  std::string DayFiligree;
  std::string NightFiligree;
  platform::Image* Filigree_L = nullptr;
  platform::Image* Filigree_R = nullptr;

  // The day's icon and ornaments, or the night's.
  void ShowDayOrNight(bool day);
};

class ChatRowStyle {
 public:
  using Color4 = std::array<float, 4>;

  // Parts of the row template; any may be absent.
  platform::Image* backgroundImage = nullptr;
  platform::Image* outline = nullptr;
  platform::Image* highlight = nullptr;
  platform::Ref<platform::Animator> animator;

  virtual ~ChatRowStyle() = default;

  ChatWindowType chatWindowType() const { return chatWindowType_; }
  const std::shared_ptr<ChatLogMessage>& chatLogMessage() const { return chatLogMessage_; }
  const Color4& ChatColor() const { return chatColor_; }
  void SetChatColor(const Color4& color);
  bool EnableOutline() const;
  void SetEnableOutline(bool on);
  const Color4& ChatBackgroundColor() const { return backgroundColor_; }
  void SetChatBackgroundColor(const Color4& color);
  GamePhase chatPhase() const { return chatPhase_; }
  void SetChatPhase(GamePhase phase) { chatPhase_ = phase; }
  IMentionPanelSeam* mentionPanel() const { return mentionPanel_; }
  void SetMentionPanel(IMentionPanelSeam* panel) { mentionPanel_ = panel; }

 protected:
  // The label the text colour goes to, or null.
  virtual platform::TextLabel* ColouredText() const = 0;
  // Both colours of a style.
  void ApplyChatStyle(const HudChatStyle& style);
  // The style of that name among `styles` (none: no styles); a missing one is logged and
  // changes nothing.
  void ApplyChatStyleNamed(const std::vector<HudChatStyle>* styles, const std::string& name);
  // Lights the highlight when the text mentions the player.
  void HighlightIfMentionsMe(const std::string& text);

  ChatWindowType chatWindowType_ = ChatWindowType::Chat;
  std::shared_ptr<ChatLogMessage> chatLogMessage_;
  Color4 chatColor_{1, 1, 1, 1};
  Color4 backgroundColor_{0, 0, 0, 0};
  GamePhase chatPhase_ = GamePhase::NONE;
  IMentionPanelSeam* mentionPanel_ = nullptr;
};
