/*
 * Binds a recycled chat row to its line, sizes its text and reports the row's height to the list
 * that lays it out. Activate subscribes to the settings and filter, lets the pool base take the
 * data, then calls Validate, which is empty here and left to the row kinds to fill. A measured
 * height goes from SetBounds to the row's rect, and SendSizeChange stores it in the line and
 * raises the list's event. Since rows are reused, the subscriptions and the cached line fields
 * belong to one activation.
 */
#include "client/chat/BaseChatPoolItem.h"

#include <cmath>

#include "client/chat/ChatGame.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/ui/FontControllers.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

// Null until the font settings seam is ready, so callers have to cope with having no settings:
// Activate skips the text-size subscription and SetFont falls back to size 1.
UserSettings* Settings() {
  IFontSettingsSeam& seam = CurrentFontSettings();
  return seam.ready() ? seam.settings() : nullptr;
}

// The tallest a line may measure.
constexpr float kHeightLimit = 10000;

}  // namespace

void BaseChatPoolItem::Activate(std::shared_ptr<FWK::Pooling::PoolItemData> data,
                                std::shared_ptr<FWK::Pooling::ItemPoolEvents> events, int32_t laneId) {
  doInitialValidation = true;
  revalidate_ = ChatGame().Interface().OnRequestChatItemRevalidate.Subscribe([this] { Revalidate(); });
  if (UserSettings* settings = Settings()) {
    textSizeChanged_ =
        settings->OnTextSizeSettingChanged.Subscribe([this](int32_t size) { HandleOnTextSizeSettingChanged(size); });
  }
  // This cast has to come before the call to PoolItem::Activate, which is handed `events` by move.
  // Events of another kind give null, and the row then runs without a filter.
  chatItemPoolEvents = std::dynamic_pointer_cast<ChatItemPoolEvents>(events);
  // Cleared first, so a reused row given no chat events does not go on listening to the filter of
  // its previous activation.
  filterChanged_ = {};
  if (chatItemPoolEvents) {
    filterChanged_ = chatItemPoolEvents->OnChatFilterChanged.OnChanged.Subscribe(
        [this](const PooledChatLogFilterData& filter) { HandleOnChatFilterChanged(filter); });
  }
  PoolItem::Activate(std::move(data), std::move(events), laneId);

  // Read only after PoolItem::Activate has received the data. A row whose data is not a
  // ChatItemData stops here, with its subscriptions made but nothing filled in.
  ChatItemData* line = itemData();
  if (!line) return;
  chatWindowType_ = line->chatWindowType;
  if (chatWindowType_ == ChatWindowType::ChatLog && animator) {
    // Lines of the log never animate.
    platform::Object::Destroy(animator.Get());
    animator.Reset();
  }
  if (backgroundImage) {
    const platform::Color c = backgroundImage->color();
    backgroundColor_ = {c.r, c.g, c.b, c.a};
  }
  // In the home scene the row stops before taking the message and mention panel from its line, and
  // Validate is not called from here.
  if (ChatGame().IsHomeScene()) return;
  if (const GameSimulation* sim = ChatGame().Game().GetCurrentGameSim()) {
    m_showNamesHostOption = sim->hostOptions.Data()->GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES);
  }
  mentionPanel_ = line->mentionPanel;
  chatLogMessage_ = line->chatLogMessage;
  doInitialValidation = true;
  Validate(false);
  if (chatWindowType_ == ChatWindowType::ChatLog) {
    // Applies the filter's present value at once, so a row that scrolls into view need not wait
    // for the next filter change.
    if (chatItemPoolEvents) HandleOnChatFilterChanged(chatItemPoolEvents->OnChatFilterChanged.Data());
  } else {
    Animate();
  }
}

void BaseChatPoolItem::OnRectTransformDimensionsChange() { SendSizeChange(); }

void BaseChatPoolItem::Free() {
  revalidate_ = {};
  filterChanged_ = {};
  PoolItem::Free();
}

void BaseChatPoolItem::OnDisable() { textSizeChanged_ = {}; }

void BaseChatPoolItem::OnDestroy() { DropLineSubscriptions(); }

void BaseChatPoolItem::DropLineSubscriptions() {
  revalidate_ = {};
  filterChanged_ = {};
  textSizeChanged_ = {};
}

void BaseChatPoolItem::SetFont() {
  if (!textField) return;
  UserSettings* settings = Settings();
  // Bounds are not measured here, because the text may not be filled in yet; whoever sets the text
  // calls SetBounds afterwards.
  SetTextSize(settings ? settings->TextSize : 1, false);
  if (!settings) return;
  const FWK_FontControllerSource* source = FWK_FontControllerSource::Current();
  // A font index outside the source's list leaves the label's present font and material in place,
  // though the size above has already been applied.
  if (!source || settings->ChatFont < 0 || static_cast<size_t>(settings->ChatFont) >= source->fonts.size()) return;
  const FWK_FontData& font = source->fonts[static_cast<size_t>(settings->ChatFont)];
  textField->SetFont(font.rtx_FontAsset);
  textField->SetMaterial(font.standardFontMaterial);
}

void BaseChatPoolItem::SetTextSize(int32_t size, bool doSetBounds) {
  if (!textField) {
    platform::PlatformLog(platform::LogLevel::Warning, "Chat row has no text control to size");
    return;
  }
  textSize = size;
  switch (size) {
    case 3: setToSize = ExtraLargeTextSize; break;
    case 2: setToSize = LargeTextSize; break;
    case 0: setToSize = SmallTextSize; break;
    // Setting 1 and any unknown value fall back to the normal size.
    default: setToSize = NormalTextSize; break;
  }
  textField->SetFontSize(static_cast<float>(setToSize));
  if (doSetBounds) SetBounds(textField->text());
}

void BaseChatPoolItem::SendSizeChange() {
  ChatItemData* line = itemData();
  platform::RectTransform* rect = rectTransform();
  if (!line || !rect || !events()) return;
  const float height = rect->sizeDelta().y;
  // Stops repeated reports. The size is stored before the event is raised, so a nested call caused
  // by the list's layout finds no difference and returns.
  if (std::fabs(height - line->Size) < SMALL_AMOUNT) return;
  line->Size = height;
  // The list may free this row while it lays out; keep the events through the call.
  std::shared_ptr<FWK::Pooling::ItemPoolEvents> shared = events();
  shared->OnRectTransformDimensionChanged.Raise(*this);
}

// The argument is ignored: the height is read back from the row's rect, so the rect must be
// resized before this call.
void BaseChatPoolItem::SendSize(float) { SendSizeChange(); }

void BaseChatPoolItem::SetBounds(const std::string& decodedText) {
  if (!textRect) return;
  const float width = chatWindowType_ == ChatWindowType::ChatLog ? magicChatLogWidthNumber : magicChatWidthNumber;
  float height = 0;
  if (textField) {
    if (textField->text() != decodedText) textField->SetText(decodedText);
    // The cap applies to the measured text alone, and the nudges are added after it. A text
    // measuring 40 with both nudges at 0 makes the text rect and the row 40 high.
    height = std::fmin(textField->GetPreferredValues(width).y, kHeightLimit);
  }
  textRect->SetSizeDelta({width, height + magicVerticalTextNudge});
  if (platform::RectTransform* rect = rectTransform()) rect->SetSizeDelta({0, height + magicVerticalRectNudge});
  SendSize(height + magicVerticalRectNudge);
}

void BaseChatPoolItem::HandleOnTextSizeSettingChanged(int32_t size) { SetTextSize(size, true); }

void BaseChatPoolItem::HandleOnChatFilterChanged(const PooledChatLogFilterData& filter) { SetOutline(filter); }

void BaseChatPoolItem::SetOutline(const PooledChatLogFilterData& filter) {
  // The base only ever turns the outline off; lighting it for the filtered player is left to an
  // override.
  if (outline && (outline->enabled() || filter.IsLimitToPlayerFilterApplied())) outline->SetEnabled(false);
}

void BaseChatPoolItem::Validate(bool) {}

void BaseChatPoolItem::Animate() {
  ChatItemData* line = itemData();
  if (chatWindowType_ != ChatWindowType::Chat || !animator || !line) return;
  const ChatLogEntryBase* entry = chatLogMessage_ && chatLogMessage_->entry ? chatLogMessage_->entry.get() : nullptr;
  const platform::DateTime now = platform::CurrentClock().UtcNow();
  // Only a fresh line animates: one logged 0.4 seconds ago may play, one logged 1.5 seconds ago or
  // lacking an entry may not. The flag is then cleared on the line, not the row, so scrolling back
  // to it does not replay the arrival.
  if (!entry || now.SecondsSince(entry->timestamp) > 1.0) line->isFirstTimeAnimation = false;
  animator->SetBool("ShouldPlay", line->isFirstTimeAnimation);
  line->isFirstTimeAnimation = false;
}

void BaseChatPoolItem::SetChatStyle(const std::string& key) {
  // An empty key keeps the present style. Without a style table the lookup is handed null.
  if (!key.empty()) ApplyChatStyleNamed(chatStyles ? &chatStyles->ChatStyles : nullptr, key);
}

void BaseChatPoolItem::SetChatLogMessage(std::shared_ptr<ChatLogMessage> message) {
  chatLogMessage_ = std::move(message);
  doInitialValidation = true;
  Validate(false);
}
