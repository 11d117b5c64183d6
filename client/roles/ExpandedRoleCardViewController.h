#pragma once
// The enlarged card beside the lobby's role grids: a role's card picture, name, faction and
// description. A plain left click on a role in the lobby previews it on an opaque background;
// a hovered tile previews it on a transparent one. The lobby's game options column listens to
// the card being shown (it hides the close button while its role options are open).

#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/ui/seams/LobbyRoleSeams.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"

class RoleCardListItem;

class ExpandedRoleCardViewController final : public IExpandedRoleCardSeam {
 public:
  platform::Ref<platform::Image> TitleBackgroundImage;
  platform::Ref<platform::Image> BackgroundImage;
  platform::Ref<platform::TextLabel> previewRoleName;
  platform::Ref<platform::TextLabel> previewRoleAlignment;
  platform::Ref<platform::TextLabel> previewRoleExplanation;
  platform::Ref<platform::Image> previewRoleImage;
  platform::Ref<platform::Image> previewRoleImageTraitor;
  platform::Ref<platform::GameObject> RoleCardBackgroundZeraGO;
  platform::Ref<platform::GameObject> RoleCardBackgroundTraitorGO;
  platform::Ref<platform::GameObject> previewZeraBacking;
  platform::Ref<platform::GameObject> previewTraitorBacking;
  platform::Color roleNameColor{0.95f, 0.85f, 0.4f, 1};
  platform::Color traitorRoleNameColor{0.7f, 0.3f, 0.9f, 1};
  platform::Color opaqueBackgroundColor{0.08f, 0.08f, 0.1f, 1};
  platform::Color transparentBackgroundColor{0.08f, 0.08f, 0.1f, 0.6f};

  // Everything a card does when it is made: the column hides its object before it would start,
  // and a start on the first preview would clear the card it just showed.
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  // A clicked role: opaque backgrounds.
  void HandleUpdateRoleCardPreview(Role role);
  // A hovered tile: transparent backgrounds.
  void HandleUpdateRoleCardPreview(const RoleCardListItem& tile);
  void UpdateRoleCardPreview(Role role);
  void InactivatePreviewCard();
  bool IsOpen() const { return gameObject()->activeSelf(); }
  void EnableCloseButton(bool enabled);
  void HandleOnCloseClick();
  void Close();
  void HandleOnRoleClicked(const RoleClickData& click);

 private:
  void SetBackgrounds(const platform::Color& color);
  void HideBackingsAndBackgrounds();

  platform::SubscriptionSet subs_;
};
