// The Potion Master's popup made from the HUD's template: every potion click sends its choice and
// switches the target buttons' look, and the attack potion waits for the Necronomicon.

#include <gtest/gtest.h>

#include <vector>

#include "client/roles/SpecialAbilityPopupPotionMaster.h"
#include "client/ui/FWK_Button.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

using Potion = PotionMasterPotionChoiceMessage::PotionChoiceType;

// Follows the potion popup, where each potion click sends its own message at once and there is no
// confirm step. The fixture records two parallel trails, the potion messages and the changes of
// abilityIconAndVerbOverride, so a test can check that a click produces both. SetPowerUp publishes
// a new role card, which is how the popup learns of the Necronomicon that unlocks the attack
// potion.
struct SpecialAbilityPopupPotionMasterTest : roletest::SpecialAbilityFixture {
  SpecialAbilityPopupPotionMasterTest() {
    SetRole(Role::POTIONMASTER);
    // Records every notification rather than the latest value, which is what lets the test see the
    // same look announced twice.
    looks_ = sim()->abilityIconAndVerbOverride.OnChanged.Subscribe([this](OverrideAbilityType t) { looks.push_back(t); });
  }
  void SetPowerUp(POWER_UP_TYPE powerUp) {
    auto card = std::make_shared<RoleCardData>(Card(Role::POTIONMASTER, -1, -1));
    card->powerUp = powerUp;
    store().roleCardObservation.SetData(card);
  }
  std::vector<Potion> Potions() const {
    std::vector<Potion> out;
    for (const auto& m : Sent<PotionMasterPotionChoiceMessage>()) out.push_back(m.potionChoice);
    return out;
  }
  // Locked means both signs together: the button refuses clicks and the chains are drawn over it.
  static bool Locked(const SpecialAbilityPopupPotionMaster& popup) {
    return !popup.killPotion->interactable() && popup.chains->gameObject()->activeSelf();
  }

  std::vector<OverrideAbilityType> looks;

 private:
  // Declared after looks, so it is destroyed first, while the vector that its callback writes to
  // still exists.
  platform::Subscription looks_;
};

TEST_F(SpecialAbilityPopupPotionMasterTest, EachPotionIsSentAtOnceWithItsLookAndTheAttackWaitsForTheNecronomicon) {
  auto& popup = MakePopup<SpecialAbilityPopupPotionMaster>(SpecialAbilityPopupKind::PotionMaster);
  EXPECT_TRUE(Locked(popup));
  popup.shieldPotion->ForceButtonClick();
  RunFor(0.5);
  popup.revealPotion->ForceButtonClick();
  RunFor(0.5);
  popup.OnRevealClicked();  // the same potion again still counts
  popup.killPotion->ForceButtonClick();
  // Four clicks give three messages: shield is Choice1, reveal is Choice2 twice, and the click on
  // the locked attack potion adds neither a message nor a look.
  EXPECT_EQ(Potions(), (std::vector<Potion>{Potion::Choice1, Potion::Choice2, Potion::Choice2}))
      << "the locked attack potion takes no click";
  EXPECT_EQ(looks, (std::vector<OverrideAbilityType>{OverrideAbilityType::POTIONMASTER_HEAL,
                                                     OverrideAbilityType::POTIONMASTER_REVEAL,
                                                     OverrideAbilityType::POTIONMASTER_REVEAL}));

  SetPowerUp(POWER_UP_TYPE::NECRONOMICON);
  EXPECT_FALSE(Locked(popup));
  // Losing the power-up must not lock the potion again, so the popup has to remember that it was
  // unlocked instead of following the current card.
  SetPowerUp(POWER_UP_TYPE::NONE);
  EXPECT_FALSE(Locked(popup)) << "unlocked for the rest of the game";
  RunFor(0.5);
  popup.killPotion->ForceButtonClick();
  EXPECT_EQ(Potions().back(), Potion::Choice3);
  EXPECT_EQ(looks.back(), OverrideAbilityType::POTIONMASTER_ATTACK);

  // Showing the popup again clears the buttons' marks; closing sends nothing.
  const size_t sent = gameMessages.sent.size();
  popup.OnCloseClick();
  EXPECT_FALSE(popup.IsShown());
  popup.SetShown(true);
  EXPECT_FALSE(popup.killPotion->selected());
  EXPECT_EQ(gameMessages.sent.size(), sent);
  EXPECT_FALSE(sim()->deselectSpecialAbility.Data());
}

TEST_F(SpecialAbilityPopupPotionMasterTest, AnEarlierNecronomiconUnlocksTheAttackAtOnce) {
  // The card is in place before the popup is made, so no change arrives later to unlock the
  // potion; the popup has to read the current card when it starts.
  SetPowerUp(POWER_UP_TYPE::NECRONOMICON);
  auto& popup = MakePopup<SpecialAbilityPopupPotionMaster>(SpecialAbilityPopupKind::PotionMaster);
  EXPECT_FALSE(Locked(popup));
}

}  // namespace
