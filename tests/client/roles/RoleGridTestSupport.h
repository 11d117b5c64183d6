#pragma once
// The role fixture in a custom lobby hosted by the local player, with a role catalogue of the
// given roles and the deck edits the client sends, decoded.

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "protocol/game/LobbyMessages.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace rolegridtest {

struct DeckEdit {
  Role role;
  UpdateRoleDeckMessage::UpdateDeckType type;
  bool ban;
  bool operator==(const DeckEdit&) const = default;
};

class LobbyFixture : public rolestest::RoleFixture {
 public:
  explicit LobbyFixture(std::vector<Role> catalogue = {Role::SHERIFF, Role::JAILOR, Role::HEXMASTER, Role::RANDOM_ZERA,
                                                       Role::VIP}) {
    SetCatalogue(catalogue);
    // The shown role names come through the shell's localisation seam.
    HomeServicesSeams::SetLocalization(localization);
    localization->Set({{"GUI_ROLENAME_" + std::to_string(static_cast<int>(Role::SHERIFF)), "Sheriff"},
                       {"GUI_ROLENAME_" + std::to_string(static_cast<int>(Role::JAILOR)), "Jailor"}});
    EnterLobby(GameType::Custom, 0, 0, true);
  }
  ~LobbyFixture() override { HomeServicesSeams::SetLocalization(nullptr); }
  static void SetCatalogue(const std::vector<Role>& roles) {
    std::vector<RoleInfo> infos;
    for (Role role : roles) infos.push_back({role, "RoleCards/Role" + std::to_string(static_cast<int>(role)), ""});
    GameServices::Instance().Roles().roleInfos = infos;
    GameServices::Instance().Roles().roleInfoLookup.clear();
    for (const RoleInfo& info : infos) GameServices::Instance().Roles().roleInfoLookup[info.role] = info;
  }
  void SetDeck(std::vector<Role> roles, std::vector<Role> bans, std::vector<Role> modifiers = {}) {
    auto deck = std::make_shared<RoleDeckBuilder>();
    deck->roles = std::move(roles);
    deck->bannedRoles = std::move(bans);
    deck->modifierCards = std::move(modifiers);
    GameModelWrites::Of(sim()->roleDeckBuilder).Set(deck);
  }
  // The body of every deck edit sent: role, update type, ban flag after the 14-byte header.
  std::vector<DeckEdit> DeckEdits() const {
    std::vector<DeckEdit> edits;
    for (const auto& sent : gameMessages.sent)
      if (sent.type == MessageType::UPDATE_ROLE_DECK && sent.bytes.size() >= 17)
        edits.push_back({static_cast<Role>(sent.bytes[14]), static_cast<UpdateRoleDeckMessage::UpdateDeckType>(sent.bytes[15]),
                         sent.bytes[16] != 0});
    return edits;
  }
  std::vector<RoleClickData> HeardClicks() const { return heard_; }

 private:
  std::vector<RoleClickData> heard_;
  platform::Subscription clicks_ = GameServices::Instance().Interface().OnRoleClicked.OnChanged.Subscribe(
      [this](const RoleClickData& click) { heard_.push_back(click); });
};

}  // namespace rolegridtest
