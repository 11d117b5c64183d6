#pragma once
// Players and roles of the current game as inline rich text: sprites, coloured names and links
// the chat's link handling reads back. It reads the model it belongs to (the store's seats and
// customisations, the host's options, the speaker-effects setting) on each call and keeps
// nothing of its own. Names and other text from players or the server have their markup
// characters escaped.

#include <cstdint>
#include <string>

#include "rules/roles/RoleEnums.h"

class GameSimulation;

class GameRichText {
 public:
  explicit GameRichText(const GameSimulation& sim) : sim_(sim) {}

  std::string GetDisplayName(int32_t position) const;
  // The content key of the headshot sprite of the skin the player wears; empty without one.
  std::string GetPlayerHeadshot(int32_t position) const;
  std::string GetPlayerInlineHeadshotString(int32_t position, double indentEm) const;
  std::string GetPlayerInlineHeadshotString(int32_t position, bool isAlive, double indentEm) const;
  std::string GetSkinInlineHeadshotString(int32_t playerNum, int32_t skinId, const std::string& playerName, bool isAlive) const;
  std::string GetPlayerInlineLinkString(int32_t position, double indentEm) const;
  std::string GetPlayerStandardInlineHeadshotString(int32_t position, const std::string& playerName, bool isAlive) const;
  std::string GetPlayerNameInlineLinkString(int32_t position) const;
  std::string GetPlayerInlinePicAndNumLinkString(int32_t position, double spaceEm) const;
  std::string GetRoleInlineHeadshotString(Role role, double indentEm) const;
  std::string GetRoleIconAndNameInlineString(Role role, FactionType faction) const;
  std::string GetRoleNameLinkString(Role role, FactionType faction) const;
  std::string GetZeraTraitorRoleIconAndNameInlineString(Role role) const;
  std::string GetVIPRoleIconAndNameInlineString(Role role) const;
  std::string GetVIPText() const;
  std::string GetModIcon(Role role) const;

 private:
  // The skin the player at the position wears; -1 without a customisation record.
  int32_t SkinIdAt(int32_t position) const;
  int32_t SpeakerEffects() const;

  const GameSimulation& sim_;
};
