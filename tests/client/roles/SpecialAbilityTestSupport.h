/*
 * Sets up a running game in memory for tests of the special-ability button and its popups, and
 * reads back what they send. The constructor registers the object templates and starts the game; a
 * test then sets the role, seats and targets and only afterwards makes its panel or popup, which
 * starts within a frame. SetUsableStages and SetEffects broadcast their change, while SeatPlayers
 * and SetTargets only write to the store. What goes out is kept as bytes in gameMessages.sent and
 * is decoded again for the checks, so these cover the encoding too.
 */
#pragma once
// The screen fixture with the special-ability button's content built in code: use-button
// templates for 0 (unlimited) to 3 uses, a popup template, and a game in the PLAY phase with
// the local player at seat 2, and a target-list row template ("SpecialAbilityTest/Row").

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/SpecialAbilityPanel.h"
#include "client/roles/SpecialAbilityPopupGeneric.h"
#include "client/roles/SpecialAbilityPopupTemplates.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "protocol/game/ActionMessages.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScreenFixture.h"

namespace roletest {

// Written both to the simulation's own position and to the identity that SetRole makes. The two
// must name the same seat, hence one constant.
inline constexpr int32_t kMySeat = 2;

class SpecialAbilityFixture : public testsupport::ScreenFixture {
 public:
  SpecialAbilityFixture() {
    platform::Templates::Register("SpecialAbilityTest/UseButton", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      root.AddComponent<platform::Animator>();
      auto* button = root.AddComponent<FWK_Button>();
      button->allowDeselect = true;
      // The use button reaches its click target through this field, so the two components on the
      // same object are linked by hand.
      root.AddComponent<SpecialAbilityUseButton>()->button = button;
    });
    platform::Templates::Register("SpecialAbilityTest/Popup", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      root.AddComponent<SpecialAbilityPopupBase>();
    });
    platform::Templates::Register("SpecialAbilityTest/Row", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      auto* row = root.AddComponent<SpecialAbilityPopupGenericListItem>();
      // The button and the name are objects of their own below the row's root, and the row's
      // fields point at them, so they have to be parented to the root to belong to the row.
      platform::GameObject& button = platform::GameObject::Create("Use");
      button.AddComponent<platform::RectTransform>();
      button.AddComponent<platform::Animator>();
      button.transform()->SetParent(root.transform());
      auto* fwk = button.AddComponent<FWK_Button>();
      fwk->allowDeselect = true;
      row->choiceButton = fwk;
      platform::GameObject& name = platform::GameObject::Create("Name");
      name.AddComponent<platform::RectTransform>();
      name.transform()->SetParent(root.transform());
      row->playerName = name.AddComponent<platform::TextLabel>();
    });
    StartGame();
    sim()->myPosition = kMySeat;
    SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  }

  // Sets a whole new identity through the model's writer instead of changing the role in place.
  void SetRole(Role role) {
    auto identity = std::make_shared<PlayerIdentityData>();
    identity->position = kMySeat;
    identity->role = role;
    GameModelWrites::Of(sim()->myIdentity).Set(identity);
  }
  void SetUsableStages(std::vector<PlayPhase> stages) {
    // The data is written first and broadcast second, so that whoever listens finds the new stages
    // when called.
    store().specialAbilityObservation.Data->usableStages = std::move(stages);
    store().specialAbilityObservation.Broadcast();
  }
  void SetEffects(const RoleAlteringEffectsState& effects) {
    *store().roleAlteringEffectsObservation.Data = effects;
    store().roleAlteringEffectsObservation.Broadcast();
  }

  // A started panel with four use-button templates; `popupFor` gets a popup in the map.
  SpecialAbilityPanel& MakePanel(Role popupFor = Role::NONE) {
    platform::GameObject& object = platform::GameObject::Create("SpecialAbilityPanel");
    object.AddComponent<platform::RectTransform>();
    object.AddComponent<platform::CanvasGroup>();
    auto* panel = object.AddComponent<SpecialAbilityPanel>();
    panel->panelCanvas = object.GetComponent<platform::CanvasGroup>();
    // A template's index is the use count it stands for, with 0 for unlimited. Four templates
    // cover totals up to 3; a card with more uses has none of its own.
    for (int i = 0; i < 4; ++i) {
      platform::GameObject* t = platform::Templates::Instantiate("SpecialAbilityTest/UseButton", object.transform());
      panel->roleInfoButtonTemplates.push_back(t->GetComponent<SpecialAbilityUseButton>());
    }
    for (const char* name : {"buttonEffect", "useSoonEffect", "tutorialTip", "popupParent"}) {
      platform::GameObject& child = platform::GameObject::Create(name);
      child.AddComponent<platform::RectTransform>();
      child.transform()->SetParent(object.transform());
      // Copied into a string because comparing two character pointers with == would compare
      // addresses and not the names.
      const std::string n = name;
      if (n == "buttonEffect") panel->buttonEffect = &child;
      if (n == "useSoonEffect") panel->useSoonEffect = &child;
      if (n == "tutorialTip") panel->tutorialTip = &child;
      if (n == "popupParent") panel->popupParent = &child;
    }
    if (popupFor != Role::NONE) {
      platform::GameObject* popup = platform::Templates::Instantiate("SpecialAbilityTest/Popup", object.transform());
      // Starts hidden, so a popup that is active later was opened by the panel.
      popup->SetActive(false);
      panel->specialAbilityPopupMap.push_back({popupFor, popup->GetComponent<SpecialAbilityPopupBase>()});
    }
    // The panel starts in this frame, so its canvas, templates, child objects and popup map are
    // all filled in before it.
    Frame();
    return *panel;
  }

  static RoleCardData Card(Role role, int32_t total, int32_t remaining) {
    RoleCardData card;
    card.roleId = static_cast<int32_t>(role);
    card.specialAbilityAvailable = true;
    card.specialAbilityTotal = total;
    card.specialAbilityRemaining = remaining;
    return card;
  }

  // Needs a panel that has already taken a use button, since both references are followed at once.
  static FWK_Button& Button(SpecialAbilityPanel& panel) { return *panel.useButton->button.Get(); }
  // A click on the use button, then time for its re-enable delay.
  void ClickUse(SpecialAbilityPanel& panel) {
    Button(panel).ForceButtonClick();
    RunFor(0.5);
  }

  // Seats with a player, by seat, and the seats the server lists as the special's targets.
  void SeatPlayers(const std::vector<int32_t>& seats) {
    for (int32_t seat : seats) {
      // The seat doubles as the index into the store's players, so it must lie within them. Seats
      // not named keep their state, and a second call therefore adds players.
      DiscussionPlayerState& player = *store().discussionPlayers[static_cast<size_t>(seat)].Data;
      player.position = seat;
      player.valid = player.alive = true;
      player.gameName = "P" + std::to_string(seat);
    }
  }
  void SetTargets(std::vector<int32_t> seats) {
    auto& choices = store().menuChoiceObservations[MenuChoiceType::SpecialAbility];
    // The entry for this choice type may still be empty, so its observation is made on first use.
    // Later calls keep the same observation and replace only its list.
    if (!choices) choices = std::make_unique<MenuChoiceObservation>();
    choices->Data->choiceType = MenuChoiceType::SpecialAbility;
    choices->Data->choices = std::move(seats);
  }
  // A popup made from the HUD's template for `kind`, shown and started.
  template <class T>
  T& MakePopup(SpecialAbilityPopupKind kind) {
    // The templates must be registered before the next line asks for one by its key.
    RegisterSpecialAbilityPopupTemplates();
    T* popup = platform::Templates::Instantiate<T>(SpecialAbilityPopupTemplateKey(kind));
    EXPECT_NE(popup, nullptr);
    Frame();
    return *popup;
  }

  // Every sent message of type T, decoded.
  template <class T>
  std::vector<T> Sent() const {
    std::vector<T> out;
    for (const auto& sent : gameMessages.sent) {
      // Messages of other types are skipped before decoding, as their bytes follow another layout.
      // T needs a static Type, a default constructor and a ReadFrom.
      if (sent.type != T::Type) continue;
      T m;
      auto bytes = std::make_shared<const ByteArray>(sent.bytes);
      const MessageHeader header = GameMessage::PeekHeader(bytes.get(), nullptr, 0);
      // A message that does not decode is left out, so a broken encoding shows up as a count that
      // is too low in the caller's size check.
      if (m.ReadFrom(header, bytes, nullptr, 0)) out.push_back(std::move(m));
    }
    return out;
  }

  // Whether `count` menu choices went out, the last a withdrawal: Cancel at seat 0 without
  // extra data.
  ::testing::AssertionResult WithdrawnAsChoice(size_t count) const {
    const auto sent = Sent<MenuChoiceMessage>();
    // Compared before the last message is read. Call this with a count of at least 1, because
    // there must be a last one to look at.
    if (sent.size() != count) return ::testing::AssertionFailure() << sent.size() << " choices sent";
    const MenuChoiceMessage& last = sent.back();
    if (last.choiceMode != MenuChoiceMode::Cancel || last.targetIndex != 0 || last.extraData)
      return ::testing::AssertionFailure() << "the last is " << ToString(last.choiceMode) << " at " << last.targetIndex;
    return ::testing::AssertionSuccess();
  }

  // The special-ability menu choices sent, as (mode, target).
  std::vector<std::pair<MenuChoiceMode, int32_t>> SpecialChoices() const {
    std::vector<std::pair<MenuChoiceMode, int32_t>> out;
    for (const auto& sent : gameMessages.sent) {
      if (sent.type != MessageType::MENU_CHOICE) continue;
      MenuChoiceMessage m;
      auto bytes = std::make_shared<const ByteArray>(sent.bytes);
      const MessageHeader header = GameMessage::PeekHeader(bytes.get(), nullptr, 0);
      // The choice type is read only after a successful decode; the order of the two conditions
      // ensures it. Unlike Sent, this also leaves out menu choices that belong to other abilities.
      if (!m.ReadFrom(header, bytes, nullptr, 0) || m.choiceType != MenuChoiceType::SpecialAbility) continue;
      out.emplace_back(m.choiceMode, m.targetIndex);
    }
    return out;
  }
};

}  // namespace roletest
