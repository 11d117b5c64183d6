#pragma once
// The owned skins of the character in the current selections, for the personalization panel
// and the lobby wardrobe. A pick goes back to the caller's handler as (skin id, character id)
// and closes the popup; the popup itself changes no selection.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/ui/FWK_Button.h"
#include "client/ui/UIController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace Personalization {

class SkinSelectionItem : public UIController {
 public:
  platform::Ref<platform::Image> selectionImage, image;
  platform::Ref<platform::TextLabel> skinText;
  int32_t selectionIndex = 0;  // not set by the popup
  int32_t decorationID = 0;    // the skin id
  std::function<void(int32_t)> clickHandler;

  void Init(int32_t skinId, std::function<void(int32_t)> handler);
  void SetSelection(bool select);
  bool IsSelected() const;
  // Bound to the row's button.
  void OnClick();
  void OverrideImage(const std::string& sprite);
  void DisableSelection();
  FWK_Button* Button() const;
};

class SkinSelectionPopup : public UIController {
 public:
  using Handler = std::function<void(int32_t skinId, int32_t charId)>;

  platform::Ref<SkinSelectionItem> rowTemplate;  // rows go under its parent
  Handler clickHandler;
  int32_t charId = -1;

  void ShowSkinsForCharacter(int32_t characterId, Handler handler);
  void OnClose();
  void OnSelectSkin(int32_t skinId);
  void CreateListItems();
  void DestroyListItems();
  bool IsOpen() const;
  const std::vector<platform::Ref<SkinSelectionItem>>& skinSelectionItems() const { return items_; }

 private:
  std::vector<platform::Ref<SkinSelectionItem>> items_;
};

// The popup from its template under `parent`, hidden; its rows come from the template that
// RegisterSkinSelectionPopupTemplates registers.
SkinSelectionPopup* BuildSkinSelectionPopup(platform::GameObject& parent);
void RegisterSkinSelectionPopupTemplates();

}  // namespace Personalization
