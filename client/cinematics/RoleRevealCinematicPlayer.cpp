/*
 * Runs the scene that tells the local player their role and what became of their scrolls and
 * trinket. Init places the character and pauses the timeline, then two subscriptions made in Start
 * drive the rest. The identity leads to SetRole; the consumed scroll ids lead to
 * HandleScrollsConsumed, which fills the ten slots, schedules the delayed animations and ends in
 * SetupTrinket. Update watches the phase and closes the scene through Cleanup once neither a
 * reveal phase nor the lobby is on. Scene parts, home services and the simulation can each be
 * absent, so they are tested before use.
 */
#include "client/cinematics/RoleRevealCinematicPlayer.h"

#include <algorithm>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/UiPalette.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Customization.h"
#include "rules/records/Tuning.h"

namespace {

// Update and Cleanup both ask this, so neither of them can end the scene while names are picked or
// roles are revealed.
bool InRevealPhases() { return Gamewise::IsPickNamesPhase() || Gamewise::IsRoleRevealPhase(); }
bool IsRanked() { return Gamewise::GetCurrentGameType() == GameType::Ranked; }

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Null while the home services do not exist; callers then go on as if the player had no scrolls
// and no trinket.
HomeUserService* User() { return Service::Exists() ? &Service::Home().UserService() : nullptr; }

// A picture by its atlas name on an image, shown as it is drawn (white tint); an empty name
// leaves the image its plain colour. A name the atlas does not hold shows `own`, our drawing of
// the same thing among the world's pictures, when there is one.
void ShowPicture(platform::Image* image, const std::string& name, platform::Color plain, const char* own = nullptr) {
  if (!image) return;
  // Only a call without an own drawing stops here. An empty name with an own drawing goes on and
  // shows that drawing.
  if (name.empty() && !own) {
    image->SetSprite(nullptr);
    image->SetColor(plain);
    return;
  }
  const platform::RectTransform* rect = image->rectTransform();
  const platform::Vector2 size = rect ? rect->sizeDelta() : platform::Vector2{64, 64};
  // The cast gives null when the current sprite source is not an atlas. Nothing can be looked up
  // then, so any non-empty name counts as held.
  const auto* atlas = dynamic_cast<const platform::render::SpriteAtlas*>(platform::CurrentSpriteSource());
  const bool held = !name.empty() && (!atlas || atlas->Contains(name));
  if (!held && own) {
    auto file = std::make_shared<platform::UiTexture>(
        platform::UiTexture::FromFile(std::string("Images/World/") + own + ".png", static_cast<int32_t>(size.x), static_cast<int32_t>(size.y)));
    image->SetSprite(platform::Sprite::Create(own, size, std::move(file)));
  } else {
    // Also reached by a name the atlas lacks when there is no own drawing; the sprite is still
    // made from that name.
    image->SetSprite(platform::Sprite::Create(name, size));
  }
  image->SetColor(platform::Color::White());
}

platform::Image* ImageOf(const platform::Ref<platform::GameObject>& object) {
  return object ? object->GetComponent<platform::Image>() : nullptr;
}

HomeInterfaceService* Interface() { return Service::Exists() ? &Service::Home().Interface() : nullptr; }
HomeScrollService* Scrolls() { return Service::Exists() ? &Service::Home().Scrolls() : nullptr; }

}  // namespace

RoleRevealCinematicPlayer::RoleRevealCinematicPlayer() { totalDuration = Tuning::ROLE_REVEAL_TIME; }

void RoleRevealCinematicPlayer::Start() {
  // Without a simulation at this moment nothing is subscribed, so no later event fills in the role
  // or the scrolls.
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) {
    // Both handlers capture this and must not outlive the player, which is why their subscriptions
    // are kept in the set that OnDestroy clears.
    subscriptions_ += sim->myIdentity.OnChanged.Subscribe([this](const std::shared_ptr<PlayerIdentityData>& identity) {
      if (identity) HandleOnMyIdentityChanged(*identity);
    });
    subscriptions_ += sim->consumedScrollIDs.OnChanged.Subscribe(
        [this](const std::vector<int32_t>& consumed) { HandleScrollsConsumed(consumed); });
  }
  if (trinketIncreaseText) trinketIncreaseText->gameObject()->SetActive(false);
  // The trinket's role has no picture until the scrolls and the trinket are set up.
  SetActive(trinketRole, false);
  // This matters beyond looks: HandleScrollsConsumed takes a slot whose object is active as
  // already filled.
  for (RoleRevealScrollSlot& slot : scrollObjList) SetActive(slot.object, false);
  // A ranked game shows no trinket. SetupTrinket hides the same three objects again, because its
  // own branches can switch them on.
  if (IsRanked()) {
    SetActive(trinketOpen, false);
    SetActive(trinketClosed, false);
    SetActive(trinketGO, false);
  }
}

void RoleRevealCinematicPlayer::OnDestroy() {
  // Cleared before the base class tears down, so that a later change of identity or scrolls cannot
  // call into a destroyed player.
  subscriptions_.Clear();
  CinematicPlayer::OnDestroy();
}

void RoleRevealCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  platform::PlatformLog(platform::LogLevel::Info, "RoleRevealCinematic::Init");
  const bool firstRankedLobby = Gamewise::IsFirstRankedLobby();
  if (Gamewise::IsLobbyPhase() && !firstRankedLobby) hidesGameUi_ = true;
  if (skinTextPlayer) skinTextPlayer->Clear();
  if (roleTextPlayer) roleTextPlayer->Clear();
  if (silhouetteWrapper) silhouetteWrapper->gameObject()->SetActive(false);
  // Held until there is something to tell: SetRole resumes it in a ranked game,
  // HandleScrollsConsumed in any game.
  if (timeline) timeline->Pause();
  // Null when the data is missing or of another kind. The texts, silhouette and timeline are
  // already reset by then, and only the character swap is skipped.
  roleRevealCinematic = std::dynamic_pointer_cast<const RoleRevealCinematicData>(data);
  // The first ranked lobby gets 100 on top of the usual length, since the role is not known yet;
  // SetRole puts the usual length back.
  totalDuration = Tuning::ROLE_REVEAL_TIME + (firstRankedLobby ? 100.0f : 0.0f);
  if (!roleRevealCinematic) {
    platform::PlatformLog(platform::LogLevel::Warning, "RoleRevealCinematic started without a role reveal record");
    return;
  }
  if (characterWrapper) characterWrapper->SwapWithCharacter(roleRevealCinematic->skinId, true);
}

void RoleRevealCinematicPlayer::ShowElementsForPhase() {
  const bool naming = Gamewise::IsPickNamesPhase();
  // Naming hides both groups. A full-screen overlay hides the card alone, so the scrolls and the
  // trinket stay on show beneath it.
  if (cardElements)
    CanvasGroupExtensions::SetIsRenderingAndInteractable(*cardElements,
                                                         !naming && !GameServices::Instance().Interface().HasFullScreenUI());
  if (scrollElements) CanvasGroupExtensions::SetIsRenderingAndInteractable(*scrollElements, !naming);
}

void RoleRevealCinematicPlayer::Update() {
  // Runs before the phase checks, so that visibility is brought up to date even on the updates
  // that return early.
  ShowElementsForPhase();
  if (InRevealPhases()) return;
  if (Gamewise::IsLobbyPhase()) {
    CountDown();
    return;
  }
  // Neither a reveal phase nor the lobby is on, so the scene ends here whatever time it has left.
  Cleanup();
}

void RoleRevealCinematicPlayer::Cleanup() {
  // Update has ruled these phases out already; the test is for calls that come from elsewhere.
  if (InRevealPhases()) return;
  FinishAndDestroy();
}

void RoleRevealCinematicPlayer::HandleOnMyIdentityChanged(const PlayerIdentityData& identity) { SetRole(identity.role); }

void RoleRevealCinematicPlayer::SetRole(Role role) {
  // An identity without a role yet changes nothing: no text, no silhouette, and the timeline stays
  // as it was.
  if (role == Role::NONE) return;
  // Without a record the lookup runs with skin 0. A skin that is not found leaves an empty name in
  // the text, and the role is still shown.
  const int32_t skinId = roleRevealCinematic ? roleRevealCinematic->skinId : 0;
  const CharacterAsset* skin = GameServices::Instance().Cast().GetCharacterWithSkinId(skinId);
  const std::string skinName = skin ? l10n(skin->l10nNameKey) : std::string();
  if (skinTextPlayer) skinTextPlayer->ShowText(ReplaceAll(l10n("CINE_ROLE_REVEAL_SKIN"), "%skin%", skinName));
  // Drops the extra 100 that Init may have added for the first ranked lobby.
  totalDuration = Tuning::ROLE_REVEAL_TIME;
  if (silhouetteWrapper) {
    silhouetteWrapper->gameObject()->SetActive(true);
    silhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(role), true);
  }
  if (roleTextPlayer)
    roleTextPlayer->ShowText(
        ReplaceAll(l10n("CINE_ROLE_REVEAL_ROLE"), "%role%", ClientRoleExtensions::ToColorizedDisplayString(role)));
  // In a ranked game the role itself sets the timeline going; in other games it waits for the
  // consumed scrolls.
  if (IsRanked() && timeline) timeline->Resume();
}

// Gives a slot its background and caption, then makes it visible. The slot number must be from 0
// to 9, as it indexes the array unchecked. The caller sets the scroll picture first, so the slot
// does not appear half filled.
void RoleRevealCinematicPlayer::ShowSlot(int slot, bool increase, const char* captionKey) {
  RoleRevealScrollSlot& s = scrollObjList[static_cast<size_t>(slot)];
  const HomeInterfaceService* ui = Interface();
  // The colour counts only when no interface service, or an empty name from it, leaves the
  // background without a picture.
  ShowPicture(s.backgroundSprite.Get(), ui ? (increase ? ui->GetIncreaseScrollSprite() : ui->GetDecreaseScrollSprite()) : std::string(),
              increase ? kIncreaseScrollColor : kDecreaseScrollColor);
  if (s.captionText) s.captionText->SetText(l10n(captionKey));
  SetActive(s.object, true);
}

// Fills the slots in two passes: first the equipped scrolls, then the empty or locked places that
// remain. Only after that are the consumed scrolls reported to the user service and the trinket
// set up.
void RoleRevealCinematicPlayer::HandleScrollsConsumed(const std::vector<int32_t>& consumedIds) {
  // Resumed before anything can return early, so a mismatch in the scrolls does not leave the
  // timeline paused.
  if (timeline) timeline->Resume();
  std::vector<int32_t> consumed = consumedIds;
  std::sort(consumed.begin(), consumed.end(), std::greater<>());
  HomeUserService* user = User();
  std::vector<Scroll> equipped = user ? UserInventory::GetEquippedScrolls(user->UserInfo()) : std::vector<Scroll>{};
  // Id 0 stands for no scroll here. Left in, such entries would take up slots and count in the
  // size test below.
  std::erase_if(equipped, [](const Scroll& s) { return s.m_id == 0; });
  std::sort(equipped.begin(), equipped.end(), [](const Scroll& a, const Scroll& b) { return a.m_id > b.m_id; });
  // Compares counts only, not ids. With 3 equipped and 4 consumed the method stops here: no slot
  // is filled, nothing is passed to ConsumeScroll and the trinket is not set up.
  if (equipped.size() < consumed.size()) {
    platform::PlatformLog(platform::LogLevel::Warning, "RoleReveal - Got more scrolls consumed than objects to show them");
    return;
  }
  if (curseScrollsTitle) curseScrollsTitle->SetText(l10n(kCurseScrollsTitle));
  if (blessingScrollsTitle) blessingScrollsTitle->SetText(l10n(kBlessingScrollsTitle));
  // Curses count up from slot 0 and stop before 5, blessings from 5 and stop before 10. With
  // blessings 30 and 12 and curse 20, the descending order 30, 20, 12 gives slots 5, 0 and 6.
  int curseSlot = 0, blessingSlot = kFirstBlessingSlot;
  for (const Scroll& scroll : equipped) {
    // A reference, so that the increment below moves the counter of the row this scroll belongs
    // to.
    int& next = scroll.m_bIsIncrease ? blessingSlot : curseSlot;
    const int limit = scroll.m_bIsIncrease ? MAX_SCROLLS : kFirstBlessingSlot;
    if (next >= limit) continue;  // more of a kind than its slots: the account record is odd, show what fits
    const int slot = next++;
    RoleRevealScrollSlot& s = scrollObjList[static_cast<size_t>(slot)];
    if (s.xpText) s.xpText->SetText("+" + std::to_string(scroll.m_bIsIncrease ? 3000 : 1000) + " XP");
    // The scroll's own decoration over its slot.
    const HomeScrollService* scrolls = Scrolls();
    const ScrollDecoration* decoration = scrolls ? scrolls->GetScrollDecorationByID(scroll.m_id) : nullptr;
    ShowPicture(s.roleSprite.Get(), decoration ? decoration->sprite : std::string(), kNoSelectionColor);
    ShowSlot(slot, scroll.m_bIsIncrease, scroll.m_bIsIncrease ? kBlessedScrollCaption : kCursedScrollCaption);
    // The delay grows with the slot, so the animations follow one another: slot 0 starts after 4.0
    // seconds, slot 7 after 4.0 + 0.2 * 7 = 5.4. An equipped scroll that was not consumed simply
    // stays on show.
    if (std::find(consumed.begin(), consumed.end(), scroll.m_id) != consumed.end())
      TriggerConsumeAnim(BASE_DELAY_OF_CONSUMING_SCROLL + ADDITIONAL_DELAY_OF_CONSUMING_SCROLL * static_cast<float>(slot), slot);
  }
  UserInventory* inventory = user ? &user->Inventory() : nullptr;
  for (int slot = 0; slot < MAX_SCROLLS; ++slot) {
    RoleRevealScrollSlot& s = scrollObjList[static_cast<size_t>(slot)];
    // Filled by the pass above; going on would replace the scroll with an empty or locked picture.
    if (s.object && s.object->activeSelf()) continue;
    const bool increase = slot >= kFirstBlessingSlot;
    const int32_t owned =
        inventory ? inventory->GetOwnedCountOfItem(ItemTypeCategory::AccountItem,
                                                   increase ? UserInventory::BLESSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM
                                                            : UserInventory::CURSED_SCROLL_EQUIP_SLOTS_ACCOUNT_ITEM)
                  : 0;
    // Counts within the row, from 0. With 3 blessing slots owned, slot 7 gives 2 < 3 and is
    // unlocked, while slot 8 gives 3 < 3 and is locked. Without a user the count is 0 and each
    // remaining slot is locked.
    const bool unlocked = (increase ? slot - kFirstBlessingSlot : slot) < owned;
    const HomeInterfaceService* ui = Interface();
    ShowPicture(s.roleSprite.Get(), ui ? (unlocked ? ui->GetNoSelectionSprite() : ui->GetLockedSprite()) : std::string(),
                unlocked ? kNoSelectionColor : kLockedColor);
    ShowSlot(slot, increase, unlocked ? kEmptySlotCaption : kLockedSlotCaption);
  }
  // Left until the slots are filled, and run over the local copy of the ids, highest first.
  if (user)
    for (int32_t id : consumed) user->ConsumeScroll(id);
  SetupTrinket();
}

void RoleRevealCinematicPlayer::SetupTrinket() {
  HomeUserService* user = User();
  // A missing simulation counts as nothing consumed, so the trinket still gets its animation state
  // below.
  const bool noneConsumed = [] {
    GameSimulation* sim = Gamewise::GetCurrentGameSim();
    return !sim || sim->consumedScrollIDs.Data().empty();
  }();
  const bool ownsTrinket = user && user->Inventory().OwnsTrinket();
  if (trinketCaptionText) trinketCaptionText->SetText(l10n(ownsTrinket ? kTrinketCaption : kLockedTrinketCaption));
  HomeTrinketService* trinkets = Service::Exists() ? &Service::Home().TrinketService() : nullptr;
  if (ownsTrinket) {
    // The player's trinket, shut and open (its evolving pair in an evolving tier), with the
    // decoration of the role it was set to.
    const TrinketManifest* manifest = trinkets ? trinkets->GetMyTrinketManifest() : nullptr;
    const bool evolving = trinkets && trinkets->IsEvolvingTier();
    ShowPicture(ImageOf(trinketClosed), manifest ? (evolving ? manifest->TrinketEvolvingClosedAsset : manifest->TrinketClosedAsset) : "",
                UiPalette::Frame, "TrinketClosed");
    ShowPicture(ImageOf(trinketOpen), manifest ? (evolving ? manifest->TrinketEvolvingOpenAsset : manifest->TrinketOpenAsset) : "",
                UiPalette::Accent, "TrinketOpen");
    const PlayerCustomizationSelections* mine = Gamewise::GetMyCustomizationSelections();
    const HomeScrollService* scrolls = Scrolls();
    const ScrollDecoration* roleDecoration = mine && scrolls ? scrolls->GetScrollDecorationByRoleID(mine->trinketRoleSelection) : nullptr;
    ShowPicture(ImageOf(trinketRole), roleDecoration ? roleDecoration->sprite : std::string(), UiPalette::Neutral);
    // Only when no scroll was consumed. Otherwise ConsumeAfter moves this animator, to state 1,
    // and a state 2 set at 3.5 seconds would come ahead of it.
    if (noneConsumed) TriggerAnimState(3.5f, 2);
    SetActive(trinketRole, true);
    if (trinketIncreaseText) {
      // The trinket service's total increase, of the inventory's trinket read here.
      trinketIncreaseText->SetText(HomeTrinketService::IncreaseText(user->Inventory().GetTrinket().CalculateLots()) + "x");
      trinketIncreaseText->gameObject()->SetActive(true);
    }
  } else {
    SetActive(trinketGO, true);
    // No trinket, no role on it: the chained trinket shows alone, not over an empty picture.
    SetActive(trinketRole, false);
    if (trinketIncreaseText) trinketIncreaseText->SetText({});
    // Here it does not depend on the scrolls, because ConsumeAfter leaves the trinket animator
    // alone for an account without a trinket.
    TriggerAnimState(3.5f, 2);
    // The chained trinket of an account without one, and its chains' flourish as it opens.
    ShowPicture(ImageOf(trinketClosed), trinkets ? trinkets->GetChainedTrinket() : "", UiPalette::Frame, "TrinketChained");
    ShowPicture(ImageOf(trinketOpen), trinkets ? trinkets->GetChainedFlourishTrinket() : "", UiPalette::Accent,
                "TrinketChainedFlourish");
    SetActive(trinketClosed, true);
    SetActive(trinketOpen, true);
  }
  // Must come last: the branch for an account without a trinket has just switched these three
  // objects on.
  if (IsRanked()) {
    SetActive(trinketOpen, false);
    SetActive(trinketClosed, false);
    SetActive(trinketGO, false);
  }
}

void RoleRevealCinematicPlayer::TriggerAnimState(float delay, int state) { StartRoutine(AnimStateAfter(delay, state)); }

platform::Routine RoleRevealCinematicPlayer::AnimStateAfter(float delay, int state) {
  co_await platform::WaitSeconds{delay};
  // Tested after the wait, not before it, as the animator may have gone in the meantime.
  if (trinketAnimator) trinketAnimator->SetInteger("State", state);
}

void RoleRevealCinematicPlayer::TriggerConsumeAnim(float delay, int scrollPos) { StartRoutine(ConsumeAfter(delay, scrollPos)); }

// Plays the consume animation of one slot. Services, simulation and trinket ownership are looked
// up after the wait, so the choice rests on how things stand when the animation starts.
platform::Routine RoleRevealCinematicPlayer::ConsumeAfter(float delay, int scrollPos) {
  co_await platform::WaitSeconds{delay};
  if (scrollPos < 0 || scrollPos >= MAX_SCROLLS) co_return;
  platform::Animator* slotAnimator = scrollObjList[static_cast<size_t>(scrollPos)].animator.Get();
  HomeUserService* user = User();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  // With a trinket in an unranked game the slot goes to state 2 and the trinket joins in with
  // state 1. Without one, or in a ranked game, the slot plays state 1 alone. Several consumed
  // scrolls set the trinket to the same state again.
  if (user && user->Inventory().OwnsTrinket() && !IsRanked()) {
    if (slotAnimator) slotAnimator->SetInteger("State", 2);
    if (sim && !sim->consumedScrollIDs.Data().empty() && trinketAnimator) trinketAnimator->SetInteger("State", 1);
  } else if (slotAnimator) {
    slotAnimator->SetInteger("State", 1);
  }
}

void RoleRevealCinematicPlayer::HandleAudioAnimationEvent(RoleRevealAudioEvents event) {
  switch (event) {
    case RoleRevealAudioEvents::WHOOSH: PlaySound("Audio/Sfx/CinematicSFX/DeepWoosh.wav"); break;
    case RoleRevealAudioEvents::CREAK1: PlaySound("Audio/Sfx/CinematicSFX/WoodCreak1.wav"); break;
    case RoleRevealAudioEvents::CREAK2: PlaySound("Audio/Sfx/CinematicSFX/WoodCreak2.wav"); break;
    case RoleRevealAudioEvents::THUMP: PlaySound("Audio/Sfx/CinematicSFX/WoodThud.wav"); break;
    // The one event that starts three sounds together.
    case RoleRevealAudioEvents::REVEAL:
      PlaySound("Audio/Sfx/Gavel.wav");
      PlaySound("Audio/Sfx/SpellBloodMoon.wav");
      PlaySound("Audio/Sfx/CinematicSFX/BuildUp.wav");
      break;
  }
}

void RoleRevealCinematicPlayer::RecieveLabelSignal(const std::string& label) {
  static constexpr std::pair<const char*, RoleRevealAudioEvents> kEvents[] = {
      {"WHOOSH", RoleRevealAudioEvents::WHOOSH}, {"CREAK1", RoleRevealAudioEvents::CREAK1},
      {"CREAK2", RoleRevealAudioEvents::CREAK2}, {"THUMP", RoleRevealAudioEvents::THUMP},
      {"REVEAL", RoleRevealAudioEvents::REVEAL}};
  // The label must match a name exactly, case included. A match ends here; any other label goes on
  // to the base class.
  for (const auto& [name, event] : kEvents)
    if (label == name) {
      HandleAudioAnimationEvent(event);
      return;
    }
  CinematicPlayer::RecieveLabelSignal(label);
}

void RoleRevealCinematicPlayer::StartEmulation(Role role) { StartRoutine(Emulate(role)); }

platform::Routine RoleRevealCinematicPlayer::Emulate(Role role) {
  // Stands in for the wait for the identity; the role then goes straight to SetRole, without an
  // identity event.
  co_await platform::WaitSeconds{5};
  SetRole(role);
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) sim->ShowConsumedScrolls({2, 52, 58, 59, 80, 81});
}
