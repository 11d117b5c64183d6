#pragma once
// The Doomsayer's popup: three slots of a player and a role, each filled from a pop-out list of
// players or of roles beside its button. Once all three are filled, at night from the second
// night on, confirm sends the three guesses as one special-ability choice; cancel withdraws them.
// A seat stands in one slot only. Closing tells the special-ability button whether the guesses
// stand.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/GamePhases.h"

class FWK_Button;
class SpecialAbilityPopupDoomsayer;

namespace SpecialAbilityDoomsayerRules {

inline constexpr int kSlots = 3;
inline constexpr uint16_t kFirstNightToGuess = 2;

struct Slots {
  std::array<int32_t, kSlots> seat{-1, -1, -1};
  std::array<Role, kSlots> role{Role::NONE, Role::NONE, Role::NONE};
  bool Complete() const;
};

// After `seat` went into slot `index` (1 to 3): the other slot that held the seat, cleared (the
// first of the other two in the fixed order); 0 when none held it.
int ClearSeatFromOtherSlots(Slots& slots, int32_t seat, int index);

struct ButtonState {
  bool confirm = false;
  bool cancel = false;
  bool operator==(const ButtonState&) const = default;
};
// Cancel alone while guesses stand; confirm for complete slots at night from the second night.
ButtonState ConfirmCancel(const Slots& slots, bool sent, PlayPhase phase, uint16_t daynightNumber);

}  // namespace SpecialAbilityDoomsayerRules

class SpecialAbilityPopupDoomsayerListItem final : public UIController {
 public:
  platform::Ref<platform::Image> playerHeadshot;
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::TextLabel> playerNumber;
  platform::Ref<SpecialAbilityPopupDoomsayer> popup;
  int32_t playerPosition = -1;  // the seat on a player row, the role value on a role row
  int32_t index = -1;           // the slot being picked

  // A row without a headshot (none given) is a role row: it hides the headshot and the number.
  void SetData(int32_t position, const std::string& name, const std::optional<std::string>& headshot,
               int32_t pickingForPlayer);
  void Show(int32_t pickingForPlayer);
  void Hide();
  void OnClickChoice();
  bool IsRoleRow() const;
};

class SpecialAbilityPopupDoomsayer final : public SpecialAbilityPopupBase {
 public:
  // Slot n's player and role buttons at index n - 1.
  std::array<platform::Ref<FWK_Button>, SpecialAbilityDoomsayerRules::kSlots> choosePlayerButtons;
  std::array<platform::Ref<FWK_Button>, SpecialAbilityDoomsayerRules::kSlots> roleGuessButtons;
  platform::Ref<platform::GameObject> playerList;
  platform::Ref<platform::GameObject> roleList;
  platform::Ref<platform::GameObject> roleListContent;
  platform::Ref<platform::Button> confirmButton;
  platform::Ref<platform::Button> cancelButton;
  platform::Ref<SpecialAbilityPopupDoomsayerListItem> playerListItemTemplate;
  const UIRoleData* buttonData = nullptr;
  std::vector<platform::Ref<SpecialAbilityPopupDoomsayerListItem>> playerListPlayers;
  std::vector<platform::Ref<SpecialAbilityPopupDoomsayerListItem>> roleListItems;
  SpecialAbilityDoomsayerRules::Slots slots;
  int32_t pickingForIndex = -1;
  bool sentSelections = false;

  void Start() override;
  void OnDestroy() override;

  void OnClickPlayerChoose(int slot);
  void OnClickRoleChoose(int slot);
  void OnConfirmClicked();
  void OnCancelClicked();
  void OnCloseClick();
  void OnSelectionPicked(int32_t value, int32_t slot, bool roleGuess);
  void OnPlayerPicked(int32_t seat, int32_t slot);
  void OnRolePicked(Role role, int32_t slot);
  void CheckPlayerPickedAgainstOtherSelections(int32_t seat, int32_t slot);
  void CreatePlayerListItems();
  void CreateRoleListItems();
  void ValidateList();
  void ValidateConfirmCancelButtonStates();
  void SendRoleGuess();
  void Reset();
  bool SentSelections() const { return sentSelections; }
  void OnClose();

 private:
  SpecialAbilityPopupDoomsayerListItem* AddRow(platform::GameObject* parent, int32_t value, const std::string& name,
                                               const std::optional<std::string>& headshot);
  void OpenList(const platform::Ref<platform::GameObject>& list, const platform::Ref<FWK_Button>& at, size_t rows);
  void LabelEmptySlots();

  platform::SubscriptionSet subs_;
};
