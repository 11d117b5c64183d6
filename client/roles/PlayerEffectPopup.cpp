/*
 * Copies a hidden template into one badge per added effect and turns a badge click into a keyword
 * broadcast. AddEffect keeps the copy in effectImages and its click subscription in clicks_, and
 * ClearEffects empties both. Adding neither replaces earlier badges nor looks for duplicates, so a
 * refill has to clear first.
 */
#include "client/roles/PlayerEffectPopup.h"

#include <algorithm>
#include <cctype>

#include "client/game/KeywordService.h"
#include "client/game/PlayerEffectsService.h"
#include "client/roles/RolesGame.h"
#include "client/shell/TextKeys.h"
#include "platform/core/Templates.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which non-ASCII bytes can be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// The result points into the given vector, so it holds only while that vector is unchanged. The
// first of several equal titles wins.
const KeywordInfo* EffectKeyword(const UIController& texts, int32_t effectId, const std::vector<KeywordInfo>& keywords) {
  const std::string key = TextKeys::Numbered(TextKeys::kEffectKeyword, effectId);
  if (!texts.l10nStringExists(key)) return nullptr;
  const std::string title = Lower(texts.l10n(key));
  for (const KeywordInfo& keyword : keywords)
    if (Lower(keyword.Title) == title) return &keyword;
  return nullptr;
}

void PlayerEffectPopup::Awake() {
  if (effectTemplate) effectTemplate->SetActive(false);
}

void PlayerEffectPopup::OnDestroy() { ClearEffects(); }

// The subscriptions go first because their handlers capture this popup and belong to buttons on
// the badges destroyed next.
void PlayerEffectPopup::ClearEffects() {
  clicks_.clear();
  for (auto& [effect, badge] : effectImages)
    if (badge) platform::Object::Destroy(badge.Get());
  effectImages.clear();
}

void PlayerEffectPopup::AddEffect(const PlayerEffectInfo& playerEffect) {
  if (!effectTemplate) return;
  platform::GameObject* badge =
      platform::Templates::InstantiateCopy(*effectTemplate, effectTemplate->transform()->parent());
  if (!badge) return;
  const PlayerEffectInfo* entry = RolesGame().PlayerEffects().GetEffect(playerEffect.effectType);
  // An effect without a catalogue entry or sprite name gets a null sprite, so the template's own
  // picture does not stay on the badge.
  if (auto* image = badge->GetComponentInChildren<platform::Image>(true))
    image->SetSprite(entry && !entry->sprite.empty() ? platform::Sprite::Create(entry->sprite, {48, 48}) : nullptr);
  badge->SetActive(true);
  effectImages.emplace_back(playerEffect, badge);
  const auto id = static_cast<int32_t>(playerEffect.effectType);
  if (auto* label = badge->GetComponentInChildren<platform::TextLabel>(true)) {
    label->SetText(l10n(TextKeys::Numbered(TextKeys::kEffectTooltip, id)));
    // The width below is measured from the new text, so the mesh is rebuilt first; a preferred
    // width of 80 makes the label 85 wide, with its height kept.
    label->ForceMeshUpdate();
    if (auto* rect = label->gameObject()->GetComponent<platform::RectTransform>())
      rect->SetSizeDelta({label->preferredWidth() + 5, rect->sizeDelta().y});
  }
  // The number is captured by value because the effect reference may be gone by the time of the
  // click.
  if (auto* button = badge->GetComponentInChildren<platform::Button>(true))
    clicks_.push_back(button->onClick.Subscribe([this, id] {
      PlayClickSound();
      ShowKeywordPopup(PointerButton::Left, id);
    }));
}

void PlayerEffectPopup::ShowKeywordPopup(PointerButton button, int32_t id) {
  const KeywordInfo* keyword = EffectKeyword(*this, id, RolesGame().Keyword().keywordInfo);
  if (!keyword) return;
  using platform::input::KeyCode;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  KeywordClickData click;
  click.id = keyword->KeywordId;
  click.prevId = -1;
  click.keywordKey = keyword->KeywordKey;
  click.keywordTooltipKey = keyword->KeywordTooltipKey;
  click.button = button;
  // Modifier keys are read when the click is handled, and either the left or the right key counts.
  click.isShift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  click.isControl = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  click.isMention = false;
  RolesGame().Interface().BroadcastKeywordClicked(click);
}
