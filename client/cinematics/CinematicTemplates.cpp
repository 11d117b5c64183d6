// The placeholder look of the cinematics and of their panels: flat shapes, text and a timeline
// whose label signals the players answer. Until the scenes get art of their own, each cinematic
// is a full-screen canvas above the game interface.

#include <memory>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicSequencePlayer.h"
#include "client/cinematics/CinematicTemplateParts.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/cinematics/CinematicsInstall.h"
#include "client/cinematics/EndOfGameTemplates.h"
#include "client/cinematics/HideAllCharacters.h"
#include "client/cinematics/RoleRevealCinematicPlayer.h"
#include "client/cinematics/overlays/OverlayTemplates.h"
#include "client/game/GameServices.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/UiPalette.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Timeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/Tuning.h"

namespace {

using namespace CinematicTemplateParts;

// The rect matches the 220 by 300 frame that Wrapper gives a figure, so a silhouette fills the
// frame exactly. The pale tint at 0.6 alpha lets what is behind it show through.
void BuildSilhouette(platform::GameObject& root) {
  Rect(root, {0, 0}, {220, 300});
  auto* image = root.AddComponent<platform::Image>();
  image->SetColor({0.75f, 0.8f, 0.95f, 0.6f});
  image->SetRaycastTarget(false);
}

// Builds two independent layers over the backdrop, the card with the figures and texts and the
// strip with the scrolls and trinket, and stores each piece in the player's fields. Each layer has
// a canvas group of its own, so one can fade without the other.
void BuildRoleReveal(platform::GameObject& root) {
  Canvas(root, {0.05f, 0.04f, 0.09f, 0.96f}, kUnderInterfaceSortingOrder);
  auto* player = root.AddComponent<RoleRevealCinematicPlayer>();
  player->cinematicType = CinematicType::RoleReveal;
  Timeline(root, "RoleReveal", Tuning::ROLE_REVEAL_TIME, {{0.5f, "WHOOSH"}, {1.5f, "THUMP"}, {3.0f, "REVEAL"}});
  // Timeline adds the director to the root, so this lookup has to come after that call.
  player->timeline = root.GetComponent<platform::TimelineDirector>();
  platform::GameObject& card = Stretched("Card", *root.transform());
  player->cardElements = card.AddComponent<platform::CanvasGroup>();
  platform::Transform& t = *card.transform();
  player->characterWrapper = &Wrapper("CharacterWrapper", t, {-260, 120}, UiPalette::Row);
  AnimationWrapper& silhouette = Wrapper("SilhouetteWrapper", t, {260, 120}, UiPalette::Night);
  // The tint animator goes on the wrapper's object rather than on its placeholder, so it does not
  // depend on which model the wrapper holds.
  silhouette.gameObject()->AddComponent<SilhouetteTintAnimator>();
  player->silhouetteWrapper = &silhouette;
  player->skinTextPlayer = TextPlayer("SkinText", t, {0, -90}, {1000, 70}, 40);
  player->roleTextPlayer = TextPlayer("RoleText", t, {0, -170}, {1000, 80}, 52);
  platform::GameObject& strip = Stretched("ScrollsAndTrinket", *root.transform());
  player->scrollElements = strip.AddComponent<platform::CanvasGroup>();
  // The strip stays off the screen's sides, where the interface keeps the local player's tag.
  platform::GameObject& scrolls = platform::GameObject::Create("Scrolls", *strip.transform());
  // The 880 width is ten slot steps of 88; a change to the step or to the number of slots has to
  // change this too.
  Rect(scrolls, {0, -330}, {880, 150});
  for (int slot = 0; slot < RoleRevealCinematicPlayer::MAX_SCROLLS; ++slot) {
    // Slot centres step by 88 from the left: slot 0 is at -396, slot 4 at -44, slot 5 at 44 and
    // slot 9 at 396. The boxes are 80 wide, which leaves a gap of 8 between neighbours.
    const float x = -396.0f + 88.0f * static_cast<float>(slot);
    platform::GameObject& object = platform::GameObject::Create("Scroll" + std::to_string(slot), *scrolls.transform());
    Rect(object, {x, 0}, {80, 140});
    // A reference into the player's own list, so the assignments below fill the player's slot
    // directly.
    RoleRevealScrollSlot& s = player->scrollObjList[static_cast<size_t>(slot)];
    s.object = &object;
    s.animator = AnimatorControllerBuilder("ScrollSlot").Int("State").State("Idle").AddTo(object);
    s.backgroundSprite = Box("Background", *object.transform(), {0, 0}, {80, 140}, UiPalette::Row)
                             .GetComponent<platform::Image>();
    // Added after the background, so it draws over it. It covers heights -15 to 45 of the slot,
    // which leaves the bottom free for the XP text at -50.
    s.roleSprite = Box("Role", *object.transform(), {0, 15}, {60, 60}, UiPalette::Neutral).GetComponent<platform::Image>();
    s.xpText = Label("XP", *object.transform(), {0, -50}, {80, 30}, 16);
    // Over the slot, on the backdrop, where it reads whatever colour the slot is.
    s.captionText = Label("Caption", *object.transform(), {0, 84}, {84, 24}, 16);
  }
  // Each row's title over its five slots' captions.
  constexpr float kRowX = 2.0f * 88.0f + 44.0f;
  // The title is centred on the middle slot of its half: slot 2 is at -396 + 2 * 88 = -220, which
  // is -kRowX, and slot 7 is at 220. At 430 wide the two titles end 5 units short of the centre on
  // either side. Their lower edge at 99 clears the captions, which reach up to 96.
  player->curseScrollsTitle = Label("CurseScrollsTitle", *scrolls.transform(), {-kRowX, 114}, {430, 30}, 22);
  player->blessingScrollsTitle = Label("BlessingScrollsTitle", *scrolls.transform(), {kRowX, 114}, {430, 30}, 22);
  platform::GameObject& trinket = platform::GameObject::Create("Trinket", *strip.transform());
  Rect(trinket, {620, 120}, {200, 200});
  player->trinketGO = &trinket;
  player->trinketAnimator = AnimatorControllerBuilder("Trinket").Int("State").State("Idle").AddTo(trinket);
  // Closed and open share one place and size, so switching between them does not shift the
  // picture. The role is added last and draws over both.
  player->trinketClosed = &Box("Closed", *trinket.transform(), {0, 0}, {160, 160}, UiPalette::Frame);
  player->trinketOpen = &Box("Open", *trinket.transform(), {0, 0}, {160, 160}, UiPalette::Accent);
  player->trinketRole = &Box("Role", *trinket.transform(), {0, 0}, {80, 80}, UiPalette::Neutral);
  player->trinketIncreaseText = Label("Increase", *trinket.transform(), {0, -110}, {200, 40}, 28);
  player->trinketCaptionText = Label("Caption", *trinket.transform(), {0, 110}, {200, 36}, 24);
}

// Only the player and its type: a sequence has no canvas or timeline built here.
void BuildSequence(platform::GameObject& root) {
  root.AddComponent<CinematicSequencePlayer>()->cinematicType = CinematicType::Sequence;
}

}  // namespace

// Registration only pairs a key with a builder, so the keys must be in place before anything
// instantiates a cinematic by name.
void RegisterCinematicTemplates() {
  platform::Templates::Register(AnimationWrapper::kSilhouetteTemplate, BuildSilhouette);
  platform::Templates::Register("Cinematics/RoleRevealCinematic", BuildRoleReveal);
  platform::Templates::Register("Cinematics/SequenceCinematic", BuildSequence);
  RegisterSceneCinematicTemplates();
  RegisterOverlayTemplates();
  RegisterEndOfGameTemplates();
}
