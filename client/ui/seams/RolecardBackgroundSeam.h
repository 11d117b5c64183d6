#pragma once
// The scene behind the local player's role card: the role's figure on a backdrop in the
// faction's tint. The town draws it (its card background with the role's silhouette) and
// registers its template under kRolecardBackgroundTemplate; a card built while no such
// template is registered shows its own flat stand-in.

#include "platform/core/Math.h"
#include "rules/roles/RoleEnums.h"

class IRolecardBackgroundSeam {
 public:
  virtual ~IRolecardBackgroundSeam() = default;
  virtual void SetRole(Role role) = 0;
  virtual void SetColor(platform::Color color) = 0;
};

// The town's card background; its root carries a component that implements the seam.
inline constexpr const char* kRolecardBackgroundTemplate = "World/RolecardBackground";
