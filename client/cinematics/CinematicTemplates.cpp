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
#include "client/cinematics/CinematicUi.h"
#include "client/cinematics/LookStageSet.h"
#include "client/cinematics/CinematicsInstall.h"
#include "client/cinematics/EndOfGameTemplates.h"
#include "client/cinematics/HideAllCharacters.h"
#include "client/cinematics/RoleRevealCinematicPlayer.h"
#include "client/cinematics/overlays/OverlayTemplates.h"
#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"
#include "client/cinematics/overlays/YouDiedElementsController.h"
#include "client/game/GameServices.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/seams/TestBedPanelsSeam.h"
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

platform::CanvasGroup* Group(platform::GameObject& object) { return object.AddComponent<platform::CanvasGroup>(); }

// The shared read-only view of a will or a note, beside the tombstone.
template <typename Panel>
Panel* NotePanel(platform::GameObject& parent, platform::Vector2 position) {
  auto* panel = NotesTemplatesDetail::BuildNoteView<Panel>(parent);
  if (auto* rect = platform::AsRectTransform(panel->transform())) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({520, 700});
  }
  return panel;
}

// The tombstone whose height follows the account the typewriter writes on it.
WhoDiedAndHowTombstonePanel& BuildTombstone(platform::Transform& parent) {
  platform::GameObject& stone = Box("Tombstone", parent, {0, 40}, {640, 460}, {0.55f, 0.56f, 0.6f, 1});
  auto* tombstone = stone.AddComponent<WhoDiedAndHowTombstonePanel>();
  tombstone->tombstoneCanvas = Group(stone);
  tombstone->tombstoneImage = stone.GetComponent<platform::Image>();
  // A headstone when the art is there: the arch keeps to the top corners as the stone grows.
  auto sprite = platform::Sprite::Create("UI/Tombstone", {320, 360});
  if (sprite->texture()) {
    tombstone->tombstoneImage->SetSprite(std::move(sprite));
    tombstone->tombstoneImage->SetType(platform::Image::Type::Sliced);
    tombstone->tombstoneImage->SetColor(platform::Color::White());
  }
  // The account is carved below the arch and follows the stone down as it grows.
  platform::TextLabel* text = Label("TombstoneText", *stone.transform(), {0, 0}, {0, 0}, 30);
  platform::RectTransform* textRect = text->gameObject()->GetComponent<platform::RectTransform>();
  textRect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  textRect->SetOffsetMin({60, 40});
  textRect->SetOffsetMax({-60, -130});
  text->SetAlignment(platform::TextAnchor::UpperCenter);
  text->SetColor({0.13f, 0.13f, 0.16f, 1});
  tombstone->textLabel = text;
  return *tombstone;
}

// The tombstone on its own, for the developers' typewriter test bed.
class TombstoneTestBed final : public IWhoDiedTypewriterTestBedSeam {
 public:
  platform::Ref<TypewriterTextPlayerBase> BuildWhoDiedTypewriter(platform::Transform& parent) override {
    return platform::Ref<TypewriterTextPlayerBase>(&BuildTombstone(parent));
  }
};

TombstoneTestBed& TombstoneBed() {
  static TombstoneTestBed seam;
  return seam;
}

void BuildWhoDiedAndHowPanel(platform::GameObject& root) {
  platform::GameObject& object = Stretched("WhoDiedAndHowPanel", *root.transform());
  // The morning's account takes the screen while it is told.
  object.AddComponent<LayoutOverlay>();
  auto* panel = object.AddComponent<WhoDiedAndHowPanel>();
  panel->mainCanvasGroup = Group(object);
  panel->stateController = AnimatorControllerBuilder("WhoDiedAndHowPanel")
                               .Int("State")
                               .Bool("HasLastWill")
                               .Bool("HasDeathNote")
                               .State("Idle")
                               .AddTo(object);
  panel->tombstonePanel = &BuildTombstone(*object.transform());
  panel->lastWillPanel = NotePanel<LastWillCommonElementsPanel>(object, {-560, 40});
  panel->deathNotePanel = NotePanel<BaseLWDNCommonElementsPanel>(object, {560, 40});
}

void BuildYouDiedElements(platform::GameObject& root) {
  platform::GameObject& object = Stretched("YouDiedElements", *root.transform());
  object.AddComponent<LayoutOverlay>();
  auto* controller = object.AddComponent<YouDiedElementsController>();
  platform::GameObject& scrim = Stretched("Scrim", *object.transform());
  auto* image = scrim.AddComponent<platform::Image>();
  image->SetColor({1, 0, 0, 0});
  image->SetRaycastTarget(false);
  scrim.SetActive(false);
  controller->ScrimPanel = &scrim;
  controller->scrimImage = image;
  platform::GameObject& blood = Box("BloodAnim", *object.transform(), {0, 420}, {1600, 240}, {0.45f, 0, 0, 0.85f});
  controller->YouDiedBloodAnim = AnimatorControllerBuilder("YouDiedBlood").Trigger("Start").State("Idle").AddTo(blood);
  blood.SetActive(false);
  controller->BloodAnimGO = &blood;
}

// The game scene's town side of the who-died phases, and the interface's view of cinematics.
CinematicUi& Ui() {
  static CinematicUi ui;
  return ui;
}

void BuildGameSceneCinematics(platform::Scene&) {
  platform::GameObject::Create("WhoDiedAndHowController").AddComponent<WhoDiedAndHowController>();
  Ui().Follow();
}

}  // namespace

namespace CinematicTemplateParts {
void Canvas(platform::GameObject& root, platform::Color backdrop) { CinematicCanvas(root, backdrop); }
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

void AddCinematicPanels() {
  AddCanvasPanel(100, HudCanvas::WhoDiedAndHowPhaseCanvas, "WhoDiedAndHowPanel", BuildWhoDiedAndHowPanel);
  AddCanvasPanel(100, HudCanvas::YouDiedElementsCanvas, "YouDiedElements", BuildYouDiedElements);
}

void InstallCinematics() {
  InstallLookStage();
  RegisterCinematicTemplates();
  AddCinematicPanels();
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Controllers, "GameSceneCinematics", BuildGameSceneCinematics);
  AddOverlaysToGameScene();
  ICinematicUiSeam::Install(&Ui());
  IWhoDiedTypewriterTestBedSeam::Install(&TombstoneBed());
  Ui().Follow();
}
