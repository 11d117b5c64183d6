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

// A scene that hides the game interface draws above every game canvas (below the scene
// transition's fade); the role reveal, which leaves the interface up, draws under it, where the
// town would be.
constexpr int32_t kCinematicSortingOrder = 50;
constexpr int32_t kUnderInterfaceSortingOrder = -500;

platform::RectTransform& Rect(platform::GameObject& object, platform::Vector2 position, platform::Vector2 size) {
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return *rect;
}

// Spread over the whole parent.
platform::GameObject& Stretched(const std::string& name, platform::Transform& parent) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  return object;
}

platform::GameObject& Box(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Vector2 size, platform::Color color) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  Rect(object, position, size);
  auto* image = object.AddComponent<platform::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return object;
}

platform::TextLabel* Label(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                           platform::Vector2 size, float fontSize) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  Rect(object, position, size);
  auto* label = object.AddComponent<platform::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(platform::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  // Light on the dark backdrops; a label on a light ground sets its own.
  label->SetColor(UiPalette::Text);
  return label;
}

CinematicTextPlayer* TextPlayer(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                                platform::Vector2 size, float fontSize) {
  platform::TextLabel* label = Label(name, parent, position, size, fontSize);
  auto* player = label->gameObject()->AddComponent<CinematicTextPlayer>();
  player->textLabel = label;
  return player;
}

// The full-screen canvas of a cinematic, with its backdrop.
void CinematicCanvas(platform::GameObject& root, platform::Color backdrop, int32_t sortingOrder = kCinematicSortingOrder) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(FWK_ReferenceResolutionScaler::kMobileResolution);
  root.AddComponent<platform::Canvas>()->SetSortingOrder(sortingOrder);
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution(FWK_ReferenceResolutionScaler::kMobileResolution);
  platform::GameObject& back = Stretched("Backdrop", *root.transform());
  back.AddComponent<platform::Image>()->SetColor(backdrop);
  // A cinematic covers the whole screen on purpose; one under the interface only with its
  // backdrop, its own parts share the screen with the interface's panels.
  if (sortingOrder == kUnderInterfaceSortingOrder)
    back.AddComponent<LayoutOverlay>();
  else
    root.AddComponent<LayoutOverlay>();
}

// A timeline of `duration` seconds whose markers send the given labels.
void Timeline(platform::GameObject& root, const std::string& name, float duration,
              std::initializer_list<std::pair<float, const char*>> labels) {
  auto timeline = std::make_shared<platform::Timeline>();
  timeline->name = name;
  timeline->duration = duration;
  for (const auto& [time, label] : labels) {
    platform::TimelineMarker marker;
    marker.time = time;
    marker.name = label;
    timeline->markers.push_back(std::move(marker));
  }
  root.AddComponent<platform::TimelineDirector>()->SetTimeline(std::move(timeline));
}

// A placeholder figure under a wrapper: the animated model the wrapper swaps.
AnimationWrapper& Wrapper(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Color color) {
  platform::GameObject& object = platform::GameObject::Create(name, parent);
  Rect(object, position, {220, 300});
  auto* wrapper = object.AddComponent<AnimationWrapper>();
  platform::GameObject& placeholder = Box("Placeholder", *object.transform(), {0, 0}, {220, 300}, color);
  wrapper->animator = AnimatorControllerBuilder("CinematicPlaceholder").Int("State").State("Idle").AddTo(placeholder);
  return *wrapper;
}

void BuildSilhouette(platform::GameObject& root) {
  Rect(root, {0, 0}, {220, 300});
  auto* image = root.AddComponent<platform::Image>();
  image->SetColor({0.75f, 0.8f, 0.95f, 0.6f});
  image->SetRaycastTarget(false);
}

void BuildRoleReveal(platform::GameObject& root) {
  CinematicCanvas(root, {0.05f, 0.04f, 0.09f, 0.96f}, kUnderInterfaceSortingOrder);
  auto* player = root.AddComponent<RoleRevealCinematicPlayer>();
  player->cinematicType = CinematicType::RoleReveal;
  Timeline(root, "RoleReveal", Tuning::ROLE_REVEAL_TIME, {{0.5f, "WHOOSH"}, {1.5f, "THUMP"}, {3.0f, "REVEAL"}});
  player->timeline = root.GetComponent<platform::TimelineDirector>();
  platform::GameObject& card = Stretched("Card", *root.transform());
  player->cardElements = card.AddComponent<platform::CanvasGroup>();
  platform::Transform& t = *card.transform();
  player->characterWrapper = &Wrapper("CharacterWrapper", t, {-260, 120}, UiPalette::Row);
  AnimationWrapper& silhouette = Wrapper("SilhouetteWrapper", t, {260, 120}, UiPalette::Night);
  silhouette.gameObject()->AddComponent<SilhouetteTintAnimator>();
  player->silhouetteWrapper = &silhouette;
  player->skinTextPlayer = TextPlayer("SkinText", t, {0, -90}, {1000, 70}, 40);
  player->roleTextPlayer = TextPlayer("RoleText", t, {0, -170}, {1000, 80}, 52);
  platform::GameObject& strip = Stretched("ScrollsAndTrinket", *root.transform());
  player->scrollElements = strip.AddComponent<platform::CanvasGroup>();
  // The strip stays off the screen's sides, where the interface keeps the local player's tag.
  platform::GameObject& scrolls = platform::GameObject::Create("Scrolls", *strip.transform());
  Rect(scrolls, {0, -330}, {880, 150});
  for (int slot = 0; slot < RoleRevealCinematicPlayer::MAX_SCROLLS; ++slot) {
    const float x = -396.0f + 88.0f * static_cast<float>(slot);
    platform::GameObject& object = platform::GameObject::Create("Scroll" + std::to_string(slot), *scrolls.transform());
    Rect(object, {x, 0}, {80, 140});
    RoleRevealScrollSlot& s = player->scrollObjList[static_cast<size_t>(slot)];
    s.object = &object;
    s.animator = AnimatorControllerBuilder("ScrollSlot").Int("State").State("Idle").AddTo(object);
    s.backgroundSprite = Box("Background", *object.transform(), {0, 0}, {80, 140}, UiPalette::Row)
                             .GetComponent<platform::Image>();
    s.roleSprite = Box("Role", *object.transform(), {0, 15}, {60, 60}, UiPalette::Neutral).GetComponent<platform::Image>();
    s.xpText = Label("XP", *object.transform(), {0, -50}, {80, 30}, 16);
  }
  platform::GameObject& trinket = platform::GameObject::Create("Trinket", *strip.transform());
  Rect(trinket, {620, 120}, {200, 200});
  player->trinketGO = &trinket;
  player->trinketAnimator = AnimatorControllerBuilder("Trinket").Int("State").State("Idle").AddTo(trinket);
  player->trinketClosed = &Box("Closed", *trinket.transform(), {0, 0}, {160, 160}, UiPalette::Frame);
  player->trinketOpen = &Box("Open", *trinket.transform(), {0, 0}, {160, 160}, UiPalette::Accent);
  player->trinketRole = &Box("Role", *trinket.transform(), {0, 0}, {80, 80}, UiPalette::Neutral);
  player->trinketIncreaseText = Label("Increase", *trinket.transform(), {0, -110}, {200, 40}, 28);
}

void BuildSequence(platform::GameObject& root) {
  root.AddComponent<CinematicSequencePlayer>()->cinematicType = CinematicType::Sequence;
}

// ---- the panels on the game canvases

}  // namespace

namespace CinematicTemplateParts {
void Canvas(platform::GameObject& root, platform::Color backdrop) { CinematicCanvas(root, backdrop); }
platform::GameObject& Stretched(const std::string& name, platform::Transform& parent) { return ::Stretched(name, parent); }
platform::GameObject& Box(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Vector2 size, platform::Color color) {
  return ::Box(name, parent, position, size, color);
}
platform::TextLabel* Label(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                           platform::Vector2 size, float fontSize) {
  return ::Label(name, parent, position, size, fontSize);
}
CinematicTextPlayer* TextPlayer(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                                platform::Vector2 size, float fontSize) {
  return ::TextPlayer(name, parent, position, size, fontSize);
}
AnimationWrapper& Wrapper(const std::string& name, platform::Transform& parent, platform::Vector2 position,
                          platform::Color color) {
  return ::Wrapper(name, parent, position, color);
}
void Timeline(platform::GameObject& root, const std::string& name, float duration,
              std::initializer_list<std::pair<float, const char*>> labels) {
  ::Timeline(root, name, duration, labels);
}
}  // namespace CinematicTemplateParts

void RegisterCinematicTemplates() {
  platform::Templates::Register(AnimationWrapper::kSilhouetteTemplate, BuildSilhouette);
  platform::Templates::Register("Cinematics/RoleRevealCinematic", BuildRoleReveal);
  platform::Templates::Register("Cinematics/SequenceCinematic", BuildSequence);
  RegisterSceneCinematicTemplates();
  RegisterOverlayTemplates();
  RegisterEndOfGameTemplates();
}
