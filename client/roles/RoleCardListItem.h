#pragma once
// One tile of the lobby's role grids: a role, bucket or modifier card with its name, icon and a
// mark while the deck bans it. The host of a custom lobby adds the role with a left click (after
// the deck gate) and opens the role menu with a right click; everybody else, and the host of
// any other lobby, opens the role's card. Hovering shows the highlight and tells whoever
// listens, so the expanded card can preview the role.

#include <functional>
#include <memory>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextLabel.h"
#include "rules/decks/RoleDeckBuilder.h"

namespace RoleTileRules {

enum class ClickAction : uint8_t {
  Nothing,     // a middle click
  OpenMenu,    // the host's right click: broadcast with the deck hints, for the role menu
  AddToDeck,   // the host's left click in a custom lobby: add after the gate
  RequestCard, // broadcast a plain role click for the card
};
ClickAction OnClick(PointerButton button, bool isHost, bool customGame);

// The broadcast record of a tile click; `withDeckHints` fills the deck hints from `deck`.
RoleClickData TileClick(Role role, PointerButton button, const RoleClickRouting::Keys& keys, bool withDeckHints,
                        const RoleDeckBuilder& deck);

}  // namespace RoleTileRules

class RoleCardListItem final : public UIController,
                               public platform::IPointerEnterHandler,
                               public platform::IPointerExitHandler {
 public:
  platform::Ref<platform::TextLabel> roleName;
  platform::Ref<FWK_Button> roleCard;
  platform::Ref<platform::Image> roleImage;
  Role role = Role::NONE;
  platform::Ref<platform::GameObject> bannedImageGO;
  platform::Ref<platform::GameObject> highlight;
  std::shared_ptr<const UIRoleData> uiRoleData;
  // Called on hover with the tile; the lobby binds it to the expanded card's preview.
  std::function<void(const RoleCardListItem&)> onHovered;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void SetData(Role newRole);
  void HandleClick(PointerButton button);
  void RequestShowRoleCard(PointerButton button);
  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void HandleOnRoleDeckBuilderDataChanged(const RoleDeckBuilder& deck);

 private:
  platform::SubscriptionSet subs_;
};
