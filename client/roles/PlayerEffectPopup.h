#pragma once
// The pop-out list of one player's effect badges (doused, hexed and the like) that a player
// list row fills while its icons are folded: one badge per effect with its tooltip text, and a
// click that opens the keyword explaining the effect.

#include <cstdint>
#include <utility>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/game/GameInterfaceService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class PlayerEffectPopup final : public UIController {
 public:
  // A hidden object with an image and a label; badges are copies beside it.
  platform::Ref<platform::GameObject> effectTemplate;
  std::vector<std::pair<PlayerEffectInfo, platform::Ref<platform::GameObject>>> effectImages;

  void Awake() override;
  void OnDestroy() override;

  void ClearEffects();
  void AddEffect(const PlayerEffectInfo& playerEffect);
  // Broadcasts the keyword whose title is the effect's keyword text; nothing when there is none.
  void ShowKeywordPopup(PointerButton button, int32_t id);

 private:
  std::vector<platform::Subscription> clicks_;
};

// The keyword an effect's badge opens: the one whose title is the text of
// "GUI_ABILITY_EFFECT_KEYWORD_{id}", compared ignoring case; none without the key or a match.
const KeywordInfo* EffectKeyword(const UIController& texts, int32_t effectId, const std::vector<KeywordInfo>& keywords);
