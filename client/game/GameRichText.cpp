// Players and roles as inline rich text: a sprite, a coloured name and a link whose id the
// chat's link handling reads back (a player as its 0-based seat, a role as "r" and its number).
// Names come from other players; their angle brackets are escaped so they can never open or
// close markup of their own.

#include "client/game/GameRichText.h"

#include <cstdio>
#include <string>

#include "client/game/CastService.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/shell/ClientRoleExtensions.h"
#include "rules/roles/RoleExtensions.h"

namespace {

std::string Str(int32_t v) { return std::to_string(v); }
// Link ids and sprite names both carry the enum's number, so renumbering Role changes which icon
// is drawn and what a link refers to.
std::string Num(Role role) { return std::to_string(static_cast<int32_t>(role)); }

// The rich-text reader wants a decimal point whatever the locale; short forms for round values.
std::string Em(double value) {
  // %g drops trailing zeros and keeps six significant digits: 2.0 gives "2" and 1.50 gives "1.5".
  // Under a locale with a decimal comma the latter comes out as "1,5", which the loop below turns
  // back into "1.5".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  std::string text = buffer;
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

// Eight hex digits, the last two being full opacity. The value serves both as a sprite's colour
// attribute and as a text colour.
constexpr const char* kDeadColor = "#8C8C8CFF";

}  // namespace

// 2 puts the seat's number sprite before a player, 1 the sprite of the skin worn, and other values
// no sprite. Without settings it counts as 2.
int32_t GameRichText::SpeakerEffects() const { return sim_.context().settings ? sim_.context().settings->SpeakerEffects() : 2; }

int32_t GameRichText::SkinIdAt(int32_t position) const {
  const PlayerCustomizationSelections* selections = sim_.observations->GetCustomizations(position);
  return selections ? selections->skinId : -1;
}

std::string GameRichText::GetDisplayName(int32_t position) const {
  const bool showNames = sim_.hostOptions.Data()->GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES);
  if (showNames) {
    const DiscussionPlayerState* slot = sim_.observations->GetDiscussionPlayer(position);
    if (slot && !slot->gameName.empty()) return RichText::EscapeMarkup(slot->gameName);
    if (slot && !slot->accountName.empty()) return RichText::EscapeMarkup(slot->accountName);
    return "????";
  }
  const std::string key = "SKIN_" + Str(SkinIdAt(position));
  return sim_.context().settings ? sim_.context().settings->GetLocalizedString(key) : key;
}

// Skin 7 gives "Cast/Skin7". The test for a negative skin keeps the -1 of a missing record out of
// the key.
std::string GameRichText::GetPlayerHeadshot(int32_t position) const {
  const int32_t skin = SkinIdAt(position);
  return skin < 0 ? std::string() : "Cast/Skin" + Str(skin);
}

std::string GameRichText::GetPlayerInlineHeadshotString(int32_t position, double indentEm) const {
  const DiscussionPlayerState* slot = sim_.observations->GetDiscussionPlayer(position);
  // A seat without a record counts as not alive and gets the grey tint.
  return GetPlayerInlineHeadshotString(position, slot && slot->alive, indentEm);
}

// The link keeps the 0-based seat while the number sprite is 1-based: seat 4 links as "4" and
// shows PlayerNumbers_5. The tint is an extra attribute on the sprite, left out altogether for the
// living. The result is empty when the setting asks for no sprite, or asks for the skin and the
// seat has none.
std::string GameRichText::GetPlayerInlineHeadshotString(int32_t position, bool isAlive, double indentEm) const {
  const std::string tint = isAlive ? "" : std::string(" color=") + kDeadColor;
  switch (SpeakerEffects()) {
    case 2:
      return "<link=\"" + Str(position) + "\"><color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" +
             Str(position + 1) + "\"" + tint + "><indent=" + Em(indentEm) + "em></color></link>";
    case 1: {
      const int32_t skin = SkinIdAt(position);
      if (skin < 0) return {};
      return "<link=\"" + Str(position) + "\"><color=white><sprite=\"Cast\" name=\"Skin" + Str(skin) + "\"" + tint +
             "><indent=" + Em(indentEm) + "em></color></link>";
    }
    default:
      return {};
  }
}

// Draws number and skin whatever the speaker-effects setting says. The name is escaped here, so
// callers pass it raw; one already escaped would go through the escaping twice.
std::string GameRichText::GetSkinInlineHeadshotString(int32_t playerNum, int32_t skinId, const std::string& playerName,
                                                        bool isAlive) const {
  if (skinId < 0) return {};
  const std::string name = RichText::EscapeMarkup(playerName);
  const std::string head = "<link=\"" + Str(playerNum) + "\"><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" +
                           Str(playerNum + 1) + "\">";
  if (isAlive) {
    return head + "<color=white><space=.3em><sprite=\"Cast\" name=\"Skin" + Str(skinId) +
           "\" color=#FFFFFFFF><space=.3em>" + name + "</color></link>";
  }
  // For the dead the skin sprite and the name turn grey, while the number sprite in the shared
  // head keeps its own colours.
  return head + "<color=" + kDeadColor + "><space=.3em><sprite=\"Cast\" name=\"Skin" + Str(skinId) + "\" color=" +
         kDeadColor + "><space=.3em>" + name + "</color></link>";
}

// Looks the skin up at the time of the call; a seat without a customisation record gives -1 and so
// an empty string.
std::string GameRichText::GetPlayerStandardInlineHeadshotString(int32_t position, const std::string& playerName,
                                                                  bool isAlive) const {
  return GetSkinInlineHeadshotString(position, SkinIdAt(position), playerName, isAlive);
}

// Sets no colour, so the name takes that of the text around it. GetDisplayName has already escaped
// player names, so they aren't escaped again here.
std::string GameRichText::GetPlayerNameInlineLinkString(int32_t position) const {
  return "<link=\"" + Str(position) + "\">" + GetDisplayName(position) + "</link>";
}

// Number sprite, skin sprite and name in one link, independent of the speaker-effects setting;
// spaceEm is the gap between the two sprites.
std::string GameRichText::GetPlayerInlinePicAndNumLinkString(int32_t position, double spaceEm) const {
  return "<link=\"" + Str(position) + "\"><color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" +
         Str(position + 1) + "\"><space=" + Em(spaceEm) + "em><sprite=\"Cast\" name=\"Skin" + Str(SkinIdAt(position)) +
         "\">" + GetDisplayName(position) + "</color></link>";
}

// Unlike the inline headshot this never comes back empty: when the setting asks for no sprite, or
// the skin is unknown, it falls through to the bare name in its link.
std::string GameRichText::GetPlayerInlineLinkString(int32_t position, double indentEm) const {
  const std::string link = "<link=\"" + Str(position) + "\"><color=white>";
  const int32_t effects = SpeakerEffects();
  if (effects == 2) {
    return link + "<sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" + Str(position + 1) + "\"><indent=" + Em(indentEm) +
           "em>" + GetDisplayName(position) + "</color></link>";
  }
  const int32_t skin = SkinIdAt(position);
  if (effects == 1 && skin >= 0) {
    return link + "<sprite=\"Cast\" name=\"Skin" + Str(skin) + "\"><indent=" + Em(indentEm) + "em>" +
           GetDisplayName(position) + "</color></link>";
  }
  return link + GetDisplayName(position) + "</color></link>";
}

// The "r" keeps roles and seats apart for the link handling: role 12 links as "r12", seat 12 as
// "12".
std::string GameRichText::GetRoleInlineHeadshotString(Role role, double indentEm) const {
  if (role == Role::NONE) return {};
  return "<link=\"r" + Num(role) + "\"><color=white><sprite=\"RoleIcons\" name=\"Role" + Num(role) + "\"><indent=" +
         Em(indentEm) + "em></color></link>";
}

// The faction is passed on to the colourised name; the white around it applies where that text
// sets no colour itself.
std::string GameRichText::GetRoleNameLinkString(Role role, FactionType faction) const {
  if (role == Role::NONE) return {};
  return "<link=\"r" + Num(role) + "\"><color=white>" + ClientRoleExtensions::ToColorizedDisplayString(role, faction) +
         "</color></link>";
}

// The icon of GetRoleInlineHeadshotString without the indent, so that a name can follow directly.
std::string GameRichText::GetModIcon(Role role) const {
  if (role == Role::NONE) return {};
  return "<link=\"r" + Num(role) + "\"><color=white><sprite=\"RoleIcons\" name=\"Role" + Num(role) + "\"></color></link>";
}

// Makes two links side by side with the same id, so icon and name both lead to the same role.
std::string GameRichText::GetRoleIconAndNameInlineString(Role role, FactionType faction) const {
  if (role == Role::NONE) return {};
  return GetModIcon(role) + GetRoleNameLinkString(role, faction);
}

// Takes the faction from the role itself instead of from the caller.
std::string GameRichText::GetZeraTraitorRoleIconAndNameInlineString(Role role) const {
  return GetRoleIconAndNameInlineString(role, RoleExtensions::GetFaction(role));
}

std::string GameRichText::GetVIPRoleIconAndNameInlineString(Role role) const {
  // The helpers below already return nothing for NONE, but GetVIPText doesn't depend on the role;
  // without this test its label would stand alone.
  if (role == Role::NONE) return {};
  return GetModIcon(role) + GetRoleNameLinkString(role, RoleExtensions::GetFaction(role)) + GetVIPText();
}

std::string GameRichText::GetVIPText() const {
  const std::string key = "GUI_ROLENAME_201";
  const std::string name = sim_.context().settings ? sim_.context().settings->GetLocalizedString(key) : key;
  // Starts with a space because it is appended straight after the role name, and lies outside the
  // role's links.
  return "<color=#06E00C> (" + name + ")</color>";
}
