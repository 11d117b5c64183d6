/*
 * Builds the display text of a role from the localization seam and wraps it in rich-text colour
 * tags. The one-argument ToColorizedDisplayString looks up the role's faction and hands over to
 * the two-argument form, which tries the bucket name first and then falls back to the plain name
 * with a colour and an optional mark.
 */
#include "client/shell/ClientRoleExtensions.h"

#include "client/shell/TextKeys.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "rules/roles/RoleExtensions.h"

std::string ClientRoleExtensions::GetBucketDisplayString(Role role) {
  const int n = static_cast<int>(role);
  // Bucket ids run from 100 to 115 inclusive. The empty string for other ids is what lets
  // ToColorizedDisplayString fall through to the normal name.
  if (n < 100 || n > 115) return {};
  return HomeServicesSeams::Localization().GetLocalizedString(TextKeys::Named(TextKeys::kBucketName, RoleName(role)));
}

std::string ClientRoleExtensions::ToDisplayString(Role role) {
  return HomeServicesSeams::Localization().GetLocalizedString(TextKeys::RoleName(role));
}

std::string_view ClientRoleExtensions::GetFactionColor(FactionType faction) {
  switch (static_cast<int>(faction)) {
    case 1: return "#06E00C";
    case 2: return "#B545FF";
    case 3: return "#1D4DFC";
    case 4: return "#DB7601";
    case 5: return "#9D7038";
    case 6: return "#6699FF";
    case 7: return "#FF004E";
    case 8: return "#949797";
    case 9: return "#F5A6D4";
    case 10: return "#ECC23E";
    case 11: return "#00CC99";
    case 12: return "#A22929";
    case 13: return "#7500AF";
    default: return "#A9A9A9";
  }
}

std::string ClientRoleExtensions::ToColorizedDisplayString(Role role, FactionType faction) {
  if (RoleExtensions::IsBucket(role)) {
    std::string bucket = GetBucketDisplayString(role);
    if (!bucket.empty()) return bucket;
  }
  const std::string name = ToDisplayString(role);
  // An aligned role counts as a traitor only from faction 2 up, so under faction 1 it keeps that
  // faction's colour and gets no mark.
  const bool traitor = RoleExtensions::IsZeraAligned(role) && static_cast<int>(faction) >= 2;
  const std::string mark = traitor ? " <color=#B545FF>(Traitor)</color>" : "";
  std::string open;
  // The first match wins, so a hidden role or a modifier card keeps its own colour even when the
  // traitor mark is added.
  if (role == Role::HIDDEN || role == Role::STONED)
    open = "<color=#9C9A9A>";
  else if (RoleExtensions::IsModifierCard(role))
    open = "<color=#FFFFFF>";
  else if (traitor)
    open = "<color=#B545FF>";
  else
    open = "<color=" + std::string(GetFactionColor(faction)) + ">";
  return open + name + mark + "</color>";
}

std::string ClientRoleExtensions::ToColorizedDisplayString(Role role) {
  return ToColorizedDisplayString(role, RoleExtensions::GetFaction(role));
}
