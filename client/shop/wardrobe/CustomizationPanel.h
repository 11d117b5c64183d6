#pragma once
// The lobby wardrobe: while the lobby waits, the player changes the character and pet the others
// see, equips scrolls in the ten slots and picks the trinket's role. Every change goes to the game
// server; the rows are marked from what the server publishes (the customization observations,
// the equipped-scroll echo), never from the click itself. The panel lives on the lobby
// customization canvas and is toggled by the wardrobe's interface trigger.

#include <cstdint>
#include <vector>

#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/shop/wardrobe/CustomizationPanelRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

enum class InterfaceTrigger : int32_t;

namespace Game::Interface::Customization {

// A character row: the character's own skin, greyed while another seat holds the character.
class CustomizationCharacterItem final : public UIController {
 public:
  platform::Ref<FWK_Button> button;
  platform::Ref<platform::Image> headshot, background;
  platform::Ref<platform::TextLabel> nameText;
  platform::Ref<platform::GameObject> skinAvailableGO;
  int32_t skinId = 0;

  static constexpr platform::Color kEnabled{1, 1, 1, 1};
  static constexpr platform::Color kDisabled{0.4f, 0.4f, 0.4f, 1};

  void SetData(int32_t skin);
  // Shows another skin of the same character without changing the one the row stands for.
  void OverrideData(int32_t skin);
  void ResetData() { OverrideData(skinId); }
  void SetButtonEnabled(bool enabled);
};

class CustomizationPetItem final : public UIController {
 public:
  platform::Ref<FWK_Button> button;
  platform::Ref<platform::Image> headshot;
  platform::Ref<platform::TextLabel> nameText;
  platform::Ref<platform::GameObject> selectedImage, checkmarkImage;
  int32_t petId = 0;

  void Start() override;
  void SetSelected(bool selected);
};

// A scroll row, a trinket row or one of the ten slot buttons.
class CustomizationScrollItem final : public UIController {
 public:
  platform::Ref<FWK_Button> button;
  platform::Ref<platform::Image> image;
  platform::Ref<platform::TextLabel> quantityText, nameText;
  platform::Ref<platform::GameObject> selectedImage, checkmarkImage;
  int32_t scrollId = 0;
  int32_t roleId = 0;

  // -1 hides the count.
  void SetQuantity(int32_t count);
  void SetName(const std::string& text);
  // The picture of an atlas sprite; none for an empty name.
  void OverrideImage(const std::string& sprite);
  void EnableSelection();
  void DisableSelection();
  void SetSelected(bool selected);
};

class CustomizationPanel final : public UIController {
 public:
  enum class Tab : int32_t { CHARACTER = 0, PET = 1, INCREASE_SCROLLS = 2, DECREASE_SCROLLS = 3, TRINKET = 4 };

  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<CustomizationCharacterItem> CharacterTemplate;
  platform::Ref<CustomizationPetItem> PetTemplate;
  platform::Ref<CustomizationScrollItem> ScrollTemplate, trinketTemplate;
  platform::Ref<platform::RectTransform> RoleListPopupAnchor, viewport;
  platform::Ref<platform::GameObject> EquippedScrollsBG, EquipIncreaseScrolls, EquipDecreaseScrolls, TrinketGO;
  platform::Ref<FWK_Button> TrinketTabButton;
  platform::Ref<platform::TextLabel> trinketLevelAndTierText, trinketProgressText;
  std::vector<platform::Ref<CustomizationScrollItem>> scrollOptionsButtons;  // slots 0 to 9
  platform::Ref<Personalization::SkinSelectionPopup> skinSelectionPanel;
  // Phone layouts: only the panels sharing the right side close the wardrobe. Read from the
  // platform unless a test sets it.
  std::function<bool()> isMobilePlatform;

  Tab currentTab = Tab::CHARACTER;
  ScrollEquipSelection currentScrollSelection = ScrollEquipSelection::EQUIP_INCREASE_SCROLL1;
  int32_t currentTrinketSelection = 0;

  void Start() override;
  void OnDestroy() override;

  bool IsOpen() const;
  void Show();
  void Hide();
  void OnClickClose() { Hide(); }
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void OnGameInfoChanged();
  // A seat or any player's look changed: the current tab is marked again.
  void Redraw();

  void OnClickCharactersTab();
  void OnClickPetsTab();
  void OnClickIncreaseScrollsTab();
  void OnClickDecreaseScrollsTab();
  void OnClickTrinketTab();
  // Slot buttons: 0 to 4 the increase slots, 5 to 9 the decrease slots.
  void HandleClickSlot(int slot);

  void HandleClickCharacter(int32_t skinId);
  void HandleOnSkinSelected(int32_t skinId, int32_t charId);
  void HandleClickPet(int32_t petId);
  void HandleClickScroll(ScrollEquipSelection slot, int32_t scrollId);
  void HandleClickTrinket(int32_t role);
  void HandleOnScrollEquipUpdated(const std::vector<int32_t>& ids);

  const std::vector<platform::Ref<CustomizationCharacterItem>>& characterInstances() const { return characterInstances_; }
  const std::vector<platform::Ref<CustomizationPetItem>>& petInstances() const { return petInstances_; }
  const std::vector<platform::Ref<CustomizationScrollItem>>& scrollInstances() const {
    return currentTab == Tab::DECREASE_SCROLLS ? decreaseScrollInstances_ : increaseScrollInstances_;
  }
  const std::vector<platform::Ref<CustomizationScrollItem>>& trinketInstances() const { return trinketInstances_; }

 private:
  platform::Routine StartWhenReady();
  void Subscribe();
  void SelectRowTab(Tab tab);
  void SelectScrollSlot(int slot);
  void PopulateCharacterSkins();
  void ValidateCharacterAvailability();
  void PopulatePets();
  void PopulateScrolls();
  void PopulateTrinketSelections();
  void SetupScrollSelectionImages();
  void SetupTrinket();
  void HideItems();
  void ClearCharacters();
  void ClearPets();
  void ClearScrolls();
  void SetViewportHeight(float height);
  platform::Transform* ListParent() const;
  int32_t MyPosition() const;
  const PlayerCustomizationSelections* MyObservedLook() const;
  void Send(GameMessage& message) const;

  std::vector<platform::Ref<CustomizationCharacterItem>> characterInstances_;
  std::vector<platform::Ref<CustomizationPetItem>> petInstances_;
  std::vector<platform::Ref<CustomizationScrollItem>> increaseScrollInstances_, decreaseScrollInstances_, trinketInstances_;
  platform::SubscriptionSet subscriptions_;
  bool ready_ = false;
};

// The panel on the lobby customization canvas of either layout; its rows come from the
// templates RegisterCustomizationPanelTemplates registers, its skin popup from
// Personalization::RegisterSkinSelectionPopupTemplates.
void BuildCustomizationPanel(platform::GameObject& canvasRoot, bool phoneLayout);
void RegisterCustomizationPanelTemplates();

}  // namespace Game::Interface::Customization
