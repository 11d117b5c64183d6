#pragma once
// The HUD fixtures of the role screens. RoleFixture: the role panels on the canvas templates, a
// running game and a popup controller registered with the interface service, with role clicks as
// the producers make them. RolesFixture: the templates and a game under way with five seated
// players (the local player at seat 0, a Sheriff of the town), names shown. The role display
// table is read from the shipped content.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/UIRoleData.h"
#include "client/ui/PopupController.h"
#include "client/roles/RolesInstall.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace rolestest {

inline const UIRoleData& ShippedRoleTable() {
  static const std::optional<UIRoleData> table = [] {
    std::ifstream file(testsupport::ShippedContentRoot() / "UIRoleData.json");
    return UIRoleData::FromJson(nlohmann::json::parse(file, nullptr, false));
  }();
  EXPECT_TRUE(table.has_value()) << "content/UIRoleData.json";
  static const UIRoleData empty;
  return table ? *table : empty;
}

inline RoleClickData ClickOn(Role role, PointerButton button = PointerButton::Left) {
  RoleClickData click;
  click.role = role;
  click.button = button;
  return click;
}

class RoleFixture : public hudtest::HudFixture {
 public:
  RoleFixture() {
    InstallRoles();
    StartGame();
    popups = platform::GameObject::Create("PopupController").AddComponent<PopupController>();
    GameServices::Instance().Interface().popupController = popups;
  }
  ~RoleFixture() override { GameServices::Instance().Interface().popupController = nullptr; }

  // The desktop canvas made now, and its first component of type T.
  template <typename T>
  static T* OnCanvas(HudCanvas canvas) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, false));
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  void RoleClick(Role role) { GameServices::Instance().Interface().BroadcastRoleClicked(ClickOn(role)); }

  PopupController* popups = nullptr;
};

// A sent menu choice, read from its frame: type, total length and send time, then the body.
struct SentChoice {
  MenuChoiceType type;
  MenuChoiceMode mode;
  int32_t target;
  bool operator==(const SentChoice&) const = default;
};

class RolesFixture : public hudtest::HudFixture {
 public:
  static constexpr int kSeats = 5;

  RolesFixture() {
    InstallRoles();
    StartGame();
    sim()->myPosition = 0;
    auto options = std::make_shared<HostOptions>(*sim()->hostOptions.Data());
    options->SetOption(HostOptions::Type::SHOW_NAMES, 1);
    GameModelWrites::Of(sim()->hostOptions).Set(options);
    for (int seat = 0; seat < kSeats; ++seat) {
      DiscussionPlayerState& player = *store().discussionPlayers[static_cast<size_t>(seat)].Data;
      player.position = seat;
      player.valid = player.connected = player.alive = true;
      player.gameName = "P" + std::to_string(seat);
    }
    SetRole(Role::SHERIFF, FactionType::ZERA);
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  }

  void SetRole(Role role, FactionType faction) {
    auto identity = std::make_shared<PlayerIdentityData>();
    identity->position = 0;
    identity->role = role;
    identity->faction = faction;
    GameModelWrites::Of(sim()->myIdentity).Set(identity);
  }
  void SetAlive(int32_t seat, bool alive) {
    store().discussionPlayers[static_cast<size_t>(seat)].Data->alive = alive;
    store().discussionPlayers[static_cast<size_t>(seat)].Broadcast();
  }
  void SetChoices(MenuChoiceType type, std::vector<int32_t> seats, ObservationStatus status = ObservationStatus::UPDATED) {
    MenuChoiceObservation& observation = *store().menuChoiceObservations.at(type);
    observation.observationStatus = status;
    auto data = std::make_shared<MenuChoiceState>();
    data->choiceType = type;
    data->choices = std::move(seats);
    observation.SetData(data);
  }
  void EnterPhase(PlayPhase phase) { SetGamePhase(GamePhase::PLAY, phase); }

  // The canvas's component of type T, made now and started at the next frame.
  template <typename T>
  T* Make(HudCanvas canvas, const std::function<void(T&)>& beforeStart = {}) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    T* found = root ? root->GetComponentInChildren<T>(true) : nullptr;
    if (!found) return nullptr;
    roots.push_back(root);
    if (beforeStart) beforeStart(*found);
    Frame();
    return found;
  }
  // A tap on a sticky button, and the frames until it takes taps again.
  void TapButton(FWK_Button& button) {
    button.ForceButtonClick();
    RunFor(0.3);
  }
  std::vector<SentChoice> SentChoices() const {
    std::vector<SentChoice> choices;
    for (const auto& sent : gameMessages.sent)
      if (sent.type == MessageType::MENU_CHOICE && sent.bytes.size() >= 17)
        choices.push_back({static_cast<MenuChoiceType>(sent.bytes[14]), static_cast<MenuChoiceMode>(sent.bytes[15]),
                           sent.bytes[16]});
    return choices;
  }

  std::vector<platform::GameObject*> roots;
};

}  // namespace rolestest
