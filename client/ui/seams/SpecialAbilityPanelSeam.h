#pragma once
// The dock buttons as the special-ability panels see them: a button that carries an ability
// face hands it the role's display entry and card, and the role screens build those faces on
// the dock's special-ability buttons.

#include <functional>

#include "client/game/UIRoleData.h"
#include "platform/core/GameObject.h"
#include "rules/roles/RoleCardData.h"

// Set up a dock button's special-ability face from the role's display entry and card.
class ISpecialAbilityPanelSeam {
 public:
  virtual ~ISpecialAbilityPanelSeam() = default;
  virtual void SetData(const UIRoleDataInstance* entry, const RoleCardData& card) = 0;
};

// The dock, which the role screens fill with ability faces as its canvas is built.
class ISpecialAbilityDockSeam {
 public:
  virtual ~ISpecialAbilityDockSeam() = default;
  // Takes the role table `table` gives, unless the dock has one already.
  virtual void UseRoleTableIfNone(const std::function<const UIRoleData*()>& table) = 0;
  // Runs `makeFace` on each special-ability button's object, in dock order; what it returns
  // becomes that button's face.
  virtual void ForEachSpecialAbilityItem(
      const std::function<ISpecialAbilityPanelSeam*(platform::GameObject& item)>& makeFace) = 0;
};
