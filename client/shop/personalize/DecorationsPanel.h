#pragma once
// The option panel of the personalization scene: categories (character, pet, scrolls, the
// house outside and in), a type button per option type, and the list of what the account owns
// of the type on show. A choice is written at once into the home selections, copied into the
// account record and announced; the scene shows it and sends the whole look when it closes.
// The panel also picks the scene's camera for the type being edited.

#include <cstdint>
#include <map>
#include <vector>

#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/personalize/DecorationSelectionItem.h"
#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/ui/Toggle.h"
#include "protocol/home/HomeData.h"

namespace Personalization {

class DecorationsPanel : public UIController {
 public:
  enum class PersonalizationCategoryType : int32_t { NONE = -1, CHARACTER = 0, PET = 1, SCROLLS = 2, EXTERIOR = 3, INTERIOR = 4 };

  // The inventory category an option of a type is owned under: the shell's table with every
  // scroll slot under Scroll; Skin, AlternativeDeathAnimation and Trinket have none.
  static const std::map<DecorationType, ItemTypeCategory>& DecorationToItemTypeMap();
  // The scene's camera while a type is edited (Inside for None and unknown values).
  static CustomizationCameraType CameraFor(DecorationType type);
  static bool IsScrollType(DecorationType type) { return IsScrollSlotType(type); }
  static bool IsDecreaseScrollType(DecorationType type);
  // The field of the selections a choice of the type writes; null for types without one.
  static int32_t* FieldOf(PlayerCustomizationSelections& selections, DecorationType type);

  PersonalizationCategoryType currentCategory = PersonalizationCategoryType::NONE;
  std::vector<platform::Ref<DecorationSelectionItem>> categoryButtons;  // by category value
  std::vector<platform::Ref<DecorationSelectionItem>> interiorOptionsButtons, exteriorOptionsButtons, scrollOptionsButtons;
  platform::Ref<DecorationSelectionItem> itemTemplate;
  platform::Ref<platform::GameObject> midPanel, characterOptionsPanel, petOptionsPanel, interiorOptionsPanel, exteriorOptionsPanel,
      scrollOptionsPanel, dectorationOptionsPanel;
  platform::Ref<SkinSelectionPopup> skinSelectionPanel;
  platform::Ref<platform::Toggle> anonToggle;
  platform::Ref<FWK_Button> previewAnimationButton;
  DecorationType currentDecorationOptionType = DecorationType::None;
  platform::Ref<DecorationSelectionItem> selectedCategory, selectedOptionType, selectedOption;

  void Start() override;
  void OnDestroy() override;

  void ShowCategories(PersonalizationCategoryType type);
  // A type button: its list, then its camera.
  void OnClickedType(DecorationType type) {
    PopulateDecorationList(type);
    SetSelectedView(type);
  }
  void PopulateDecorationList(DecorationType type);
  void OnClickedSelectionItem(DecorationSelectionItem& row);
  void HandleOnSkinSelected(int32_t skinId, int32_t charId);
  void HandleAnonModeChanged(bool on);
  void OnClickPreviewAnimation();
  static void SetSelectedView(DecorationType type);
  void HandleOnMyCustomizationSelectionsChanged(const PlayerCustomizationSelections& selections);
  void HandleUserInfoChanged(const Home::Data::UserInformation& info);
  void ValidateSelectionItemSelection();

  const std::vector<platform::Ref<DecorationSelectionItem>>& optionsList() const { return optionsList_; }

 private:
  struct Row {
    std::string sprite;
    int32_t id = 0;
    std::string name;
    bool skins = false;
    int32_t role = 0;
  };
  // The frame every list shares: false when the type is on show already.
  bool BeginList(DecorationType type, bool markTypeButton);
  void BuildRows(DecorationType type, const std::vector<Row>& rows);
  void MarkCurrentChoice(DecorationType type);
  std::vector<Row> CastRows(DecorationType type) const;
  std::vector<Row> DecorationRows(DecorationType type) const;
  std::vector<Row> ScrollRows(DecorationType type) const;
  void SetupScrollSelectionImages();
  void DestroyExistingCategorySelection();
  void DestroyExistingOptionTypeSelection();
  void DestroyExistingOptionSelection();
  void DestroyOptionsList();
  void Announce();

  std::vector<platform::Ref<DecorationSelectionItem>> optionsList_;
  platform::SubscriptionSet subscriptions_;
};

}  // namespace Personalization
