#pragma once
// The role deck preview: 30 reused rows showing a deck's modifier cards and roles in their
// groups, separators between the groups, a stripe on every second role row, then the bans after
// their own separator. Display only: it sends nothing and changes no deck.

#include <optional>
#include <string>
#include <vector>

#include "client/home/browser/GameBrowserRules.h"
#include "client/ui/seams/GameBrowserSeams.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class GameBrowserRoleDeckListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> roleName;
  platform::Ref<platform::Image> roleImage;
  platform::Ref<platform::GameObject> separatorGO, separatorBannedGO, background;
  Role role = Role::NONE;
  bool isBan = false;

  void SetData(Role shown, bool banned);
  void EnableSeparator(bool enable, bool banned);
  void ShowBackground() { SetActive(background, true); }
  void Reset();
  bool IsSeparator() const;
};

class GameBrowserRoleDeck final : public IGameBrowserRoleDeckSeam {
 public:
  static constexpr size_t MAX_ITEMS = GameBrowserRules::MAX_ITEMS;

  std::string deckListItemTemplate;  // the row template's key
  platform::Ref<platform::RectTransform> listContent;
  std::optional<RoleDeckBuilder> roleDeckBuilder;
  std::vector<platform::Ref<GameBrowserRoleDeckListItem>> roleDeckListItems;

  void Awake() override;
  void SetData(const RoleDeckBuilder& deck) override;
  void ClearItems() override;
  void PopuplateListItems();
  void PopulateDeckItems();
};
