// The overlays draw above the game interface, each on a screen canvas of its own with a camera
// that goes on the main camera's overlay stack and draws the stage's character models into the
// picture the stage shows (OverlayStageCamera). Until they get art, a stage is a framed panel
// with the character's spot on its left and the texts on its right, in the interface's text
// colour.

#include "client/cinematics/overlays/OverlayTemplates.h"

#include <string>

#include "client/cinematics/CinematicsTextKeys.h"
#include "client/cinematics/overlays/EndgameWrapupOverlayController.h"
#include "client/cinematics/overlays/MeetingOverlays.h"
#include "client/cinematics/overlays/RoleRevealOverlayController.h"
#include "client/cinematics/overlays/StagedOverlays.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "client/world/art/ArtComponents.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

using platform::Vector2;

// Above every canvas of the game interface, below the cinematics that hide it.
constexpr int32_t kOverlaySortingOrder = 40;
constexpr Vector2 kStageSize{1000, 520};
constexpr Vector2 kStagePosition{0, 120};
constexpr Vector2 kSpotSize{220, 300};
// The spot's centre, with the spot 60 in from the stage's left edge: -500 + 60 + 110 = -330, so it
// spans x from -440 to -220.
constexpr float kSpotX = -kStageSize.x / 2 + 60 + kSpotSize.x / 2;
// Three gaps of 60 (left of the spot, between spot and text, right of the text) leave 1000 - 220 -
// 180 = 600.
constexpr float kTextWidth = kStageSize.x - kSpotSize.x - 3 * 60;
// -330 + 110 + 60 + 300 = 140, so the text column spans x from -160 to 440 and ends 60 short of
// the stage's right edge.
constexpr float kTextX = kSpotX + kSpotSize.x / 2 + 60 + kTextWidth / 2;

// Plain pointers into the object tree built under the root, for the builders to wire into their
// controllers; nothing here owns what it points to.
struct OverlayParts {
  platform::Camera* camera = nullptr;
  platform::GameObject* overlay = nullptr;
  platform::GameObject* stage = nullptr;
};

// The canvas, its overlay camera (it draws only the cinematic layer, where the overlay's models
// stand) and the hidden overlay with its dimming scrim and the stage.
OverlayParts OverlayCanvas(platform::GameObject& root, const char* overlayName) {
  // Comes before the first use of the layer values, which the root, the camera's mask and later
  // the spots all take from Layers.
  Layers::EnsureLookedUp();
  FullScreenCanvas(root, kOverlaySortingOrder);
  root.SetLayer(Layers::CinematicLayer);
  OverlayParts parts;
  platform::GameObject& cameraObject = platform::GameObject::Create("OverlayCamera", *root.transform());
  parts.camera = cameraObject.AddComponent<platform::Camera>();
  parts.camera->SetOrthographic(true);
  parts.camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
  // Alpha 0 leaves the picture clear wherever no model is drawn, so the stage's panel shows
  // through behind the character.
  parts.camera->SetBackgroundColor({0, 0, 0, 0});
  parts.camera->SetCullingMask(Layers::Cinematic);
  // Half the stage's size each way, 500 by 260: a quarter of the pixels, and the same proportions
  // as the view that shows it, so the models are not stretched.
  auto picture = std::make_shared<platform::UiTexture>(
      platform::UiTexture::RenderTarget(static_cast<int>(kStageSize.x / 2), static_cast<int>(kStageSize.y / 2)));
  parts.camera->SetTargetTexture(picture);
  platform::GameObject& overlay = platform::GameObject::Create(overlayName, *root.transform());
  auto* rect = overlay.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  platform::GameObject& scrim = platform::GameObject::Create("Scrim", *overlay.transform());
  auto* scrimRect = scrim.AddComponent<platform::RectTransform>();
  scrimRect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  scrimRect->SetSizeDelta({0, 0});
  auto* scrimImage = scrim.AddComponent<platform::Image>();
  scrimImage->SetColor({0.02f, 0.02f, 0.05f, 0.55f});
  // The scrim covers the whole screen; as a raycast target it would take the clicks meant for the
  // interface beneath it.
  scrimImage->SetRaycastTarget(false);
  parts.overlay = &overlay;
  parts.stage = &TemplateParts::Panel(overlay, "Stage", kStagePosition, kStageSize, UiPalette::Panel);
  // The camera's picture over the stage's ground, under everything else on it.
  platform::GameObject& view = TemplateParts::Child(*parts.stage, "StageView", {0, 0}, kStageSize);
  view.transform()->SetAsFirstSibling();
  auto* image = view.AddComponent<platform::RawImage>();
  image->SetTexture(picture);
  image->SetRaycastTarget(false);
  // The framing component sits on the camera's object, outside the overlay that is hidden below,
  // and gets both the camera and the stage rectangle it relates to.
  auto* framing = cameraObject.AddComponent<OverlayStageCamera>();
  framing->camera = parts.camera;
  framing->stage = parts.stage->GetComponent<platform::RectTransform>();
  // Only the overlay child is hidden. The root stays active, so a controller added to it still
  // gets Start and Update and can show the overlay later.
  overlay.SetActive(false);
  return parts;
}

// Where a character model stands on a stage, on the overlay camera's layer: its feet on the
// spot's lower edge.
platform::GameObject& Spot(platform::GameObject& stage, const char* name, float x) {
  platform::GameObject& spot = TemplateParts::Child(stage, name, {x, 0}, kSpotSize);
  // With the pivot on the lower edge, the position has to drop by half the height to keep the box
  // centred on the stage: y = -150, spanning -150 to 150. Change the pivot or the position alone
  // and the spot moves by 150.
  spot.GetComponent<platform::RectTransform>()->SetPivotPreset(platform::PivotPresets::BottomCenter);
  spot.GetComponent<platform::RectTransform>()->SetAnchoredPosition({x, -kSpotSize.y / 2});
  spot.SetLayer(Layers::CinematicLayer);
  return spot;
}

platform::TextLabel* Title(platform::GameObject& parent, const char* name) {
  // Centred at y = 260 - 90 = 170 and 80 high, so it spans 130 to 210 at the top of the text
  // column.
  platform::TextLabel* title = TemplateParts::Label(parent, name, {kTextX, kStageSize.y / 2 - 90}, {kTextWidth, 80},
                                                    platform::TextAnchor::MiddleCenter);
  title->SetFontSize(UiStyle::Type::Title);
  title->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  return title;
}

platform::TextLabel* Body(platform::GameObject& parent, const char* name) {
  platform::TextLabel* body =
      TemplateParts::Label(parent, name, {kTextX, -60}, {kTextWidth, 300}, platform::TextAnchor::UpperCenter);
  body->SetEnableWordWrapping(true);
  body->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  return body;
}

// The town's and the traitor's dressing: the role's name over what it does.
platform::GameObject& Dressing(platform::GameObject& stage, const char* name, platform::TextLabel*& title,
                               platform::TextLabel*& blurb) {
  // As large as the stage and centred on it, so the stage coordinates used by Title and Body hold
  // inside it unchanged. Switching this one object shows or hides both labels.
  platform::GameObject& dressing = TemplateParts::Child(stage, name, {0, 0}, kStageSize);
  title = Title(dressing, "RoleTitleText");
  blurb = Body(dressing, "RoleBlurbText");
  return dressing;
}

void BuildRoleRevealOverlay(platform::GameObject& root) {
  const OverlayParts parts = OverlayCanvas(root, "RoleRevealOverlay");
  auto* controller = root.AddComponent<RoleRevealOverlayController>();
  controller->OverlayCamera = parts.camera;
  controller->Overlay = parts.overlay;
  controller->PlayerSpot = &Spot(*parts.stage, "PlayerSpot", kSpotX);
  platform::TextLabel *title = nullptr, *blurb = nullptr;
  // The call fills title and blurb, which must be stored in the controller before the next
  // Dressing call overwrites them.
  controller->TownieElements = &Dressing(*parts.stage, "TownieElements", title, blurb);
  controller->RoleTitleTextZera = title;
  controller->RoleBlurbTextZera = blurb;
  platform::GameObject& traitor = Dressing(*parts.stage, "TraitorElements", title, blurb);
  controller->TraitorElements = &traitor;
  controller->RoleTitleTextTraitor = title;
  controller->RoleBlurbTextTraitor = blurb;
  // By now title points to the traitor dressing's label, so the town's title keeps its own colour.
  // Moving this line above the second Dressing call would colour the town's title instead.
  title->SetColor(UiPalette::Warning);
  traitor.SetActive(false);
  controller->MainCharacterAnimation = parts.stage->AddComponent<SequencedAnimation>();
  controller->MainCharacterAnimation->Items = {{AnimationTriggerType::Trigger, "Victory", 0.5f}};
}

// The line under a staged moment.
platform::TextLabel* ZingerLine(platform::GameObject& stage) {
  // Centred at y = -260 + 70 = -190 and 80 high, so it spans -230 to -150 and its top meets the
  // spots' lower edge. The width of 880 leaves 60 free on each side.
  platform::TextLabel* zinger = TemplateParts::Label(stage, "ZingerText", {0, -kStageSize.y / 2 + 70}, {kStageSize.x - 120, 80},
                                                     platform::TextAnchor::MiddleCenter);
  zinger->SetFontSize(UiStyle::Type::Title);
  zinger->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  return zinger;
}

// A character's steps while an overlay shows it.
SequencedAnimation* Sequence(platform::GameObject& object, const char* trigger) {
  // Each call adds a component of its own, so two sequences in one overlay run and end
  // independently.
  auto* sequence = object.AddComponent<SequencedAnimation>();
  sequence->Items = {{AnimationTriggerType::Trigger, trigger, 0.3f}};
  return sequence;
}

// The left spot mirrored about the stage's middle: 330, spanning x from 220 to 440. It lies inside
// the text column, so overlays that use it put their line under the scene with ZingerLine rather
// than using Title and Body.
constexpr float kSpotRightX = -kSpotX;

void BuildBodyReportedOverlay(platform::GameObject& root) {
  const OverlayParts parts = OverlayCanvas(root, "BodyReportedOverlay");
  auto* controller = root.AddComponent<BodyReportedOverlayController>();
  controller->BodyReportedCamera = parts.camera;
  controller->Overlay = parts.overlay;
  controller->ReporterSpot = &Spot(*parts.stage, "ReporterSpot", kSpotX);
  controller->BodySpot = &Spot(*parts.stage, "BodySpot", kSpotRightX);
  controller->ReporterAnimation = Sequence(*parts.stage, "Point");
  controller->ZingerText = ZingerLine(*parts.stage);
  // The controller draws a suffix from 0 to numZingers - 1 and appends it to the base key set in
  // its constructor, so a text has to exist for every number below this count.
  controller->numZingers = CinematicsTextKeys::kMeetingZingers;
}

void BuildRingBellOverlay(platform::GameObject& root) {
  const OverlayParts parts = OverlayCanvas(root, "RingBellOverlay");
  auto* controller = root.AddComponent<RingBellOverlayController>();
  controller->RingBellCamera = parts.camera;
  controller->Overlay = parts.overlay;
  controller->RingerSpot = &Spot(*parts.stage, "RingerSpot", kSpotX);
  platform::GameObject& bell = TemplateParts::Panel(*parts.stage, "Bell", {kSpotRightX, 40}, {160, 180}, UiPalette::Accent);
  // The bell is a panel with no character model, so it gets an animator of its own. Its trigger
  // name must match the one BellAnimation fires below.
  controller->bellAnimator = AnimatorControllerBuilder("Bell").Trigger("Ring").State("Idle").AddTo(bell);
  // The ringer's sequence is kept on the stage and the bell's on the bell; the controller begins
  // the first on the ringer's model and the second on bellAnimator.
  controller->RingerAnimation = Sequence(*parts.stage, "Ring");
  controller->BellAnimation = Sequence(bell, "Ring");
  controller->ZingerText = ZingerLine(*parts.stage);
  controller->numZingers = CinematicsTextKeys::kMeetingZingers;
}

void BuildProsecutorOverlay(platform::GameObject& root) {
  const OverlayParts parts = OverlayCanvas(root, "ProsecutorOverlay");
  auto* controller = root.AddComponent<ProsecutorOverlayController>();
  controller->ProsecutorCamera = parts.camera;
  controller->ProsecutorOverlay = parts.overlay;
  TemplateParts::Panel(*parts.stage, "Spotlight", {0, 40}, {360, 360}, UiPalette::Accent);
}

void BuildDemonDogOverlay(platform::GameObject& root) {
  const OverlayParts parts = OverlayCanvas(root, "DemonDogOverlay");
  auto* controller = root.AddComponent<DemonDogSawYouOverlayController>();
  controller->DemonDogCamera = parts.camera;
  controller->Overlay = parts.overlay;
  controller->PlayerSpot = &Spot(*parts.stage, "PlayerSpot", kSpotX);
  platform::GameObject& dogSpot = Spot(*parts.stage, "DemonDogSpot", kSpotRightX);
  controller->DemonDogSpot = &dogSpot;
  // The dog is a panel placed on its spot when the overlay is built, whereas PlayerSpot is left
  // empty here. Its animator takes an integer named State instead of a trigger.
  platform::GameObject& dog = TemplateParts::Panel(dogSpot, "DemonDog", {0, 0}, kSpotSize, UiPalette::Warning);
  AnimatorControllerBuilder("DemonDog").Int("State").State("Idle").AddTo(dog);
  controller->DemonDogGO = &dog;
  controller->YourCharacterAnimation = Sequence(*parts.stage, "Scared");
  controller->ZingerText = ZingerLine(*parts.stage);
}

void BuildJailorOverlay(platform::GameObject& root) {
  OverlayCanvas(root, "JailorOverlay");
  // The animator goes on the root beside the controller, not on the overlay object that
  // OverlayCanvas hides.
  AnimatorControllerBuilder("JailorPanel").Trigger("Next").State("Idle").AddTo(root);
  root.AddComponent<BaseJailorOverlayController>();
}

void BuildEndgameWrapupOverlay(platform::GameObject& root) {
  const OverlayParts parts = OverlayCanvas(root, "EndgameWrapupOverlay");
  auto* controller = root.AddComponent<EndgameWrapupOverlayController>();
  controller->OverlayCamera = parts.camera;
  controller->Overlay = parts.overlay;
  controller->PlayerSpot = &Spot(*parts.stage, "PlayerSpot", kSpotX);
  // With only the left spot in use, the texts go in the right-hand column, so the zinger takes the
  // title's place instead of the line under the stage.
  controller->ZingerText = Title(*parts.stage, "ZingerText");
  controller->TpTotalText = Body(*parts.stage, "TpTotalText");
  platform::GameObject& award = TemplateParts::Child(*parts.stage, "TpAwardItems", {kTextX, -170}, {kTextWidth, 60});
  controller->TpAwardItems = &award;
  // A child of TpAwardItems, so switching that object shows or hides the award text with it.
  controller->TpAwardText = TemplateParts::Label(award, "TpAwardText", {0, 0}, {kTextWidth, 60}, platform::TextAnchor::MiddleCenter);
  controller->TpAwardText->SetColor(UiPalette::Accent);
}

// The overlays a game shows by itself; the others wait for the scene that asks for them.
constexpr const char* kGameSceneOverlays[] = {"Cinematics/Overlays/RoleRevealOverlay", "Cinematics/Overlays/BodyReportedOverlay",
                                             "Cinematics/Overlays/RingBellOverlay", "Cinematics/Overlays/EndgameWrapupOverlay"};

void BuildGameSceneOverlays(platform::Scene&) {
  // Each key must match one in RegisterOverlayTemplates, which has to have run before this. The
  // overlays are created without a parent, as each brings its own canvas.
  for (const char* key : kGameSceneOverlays) platform::Templates::Instantiate(key, nullptr);
  platform::GameObject::Create("CurrencyEarnedRecorder").AddComponent<CurrencyEarnedRecorder>();
}

}  // namespace

void FullScreenCanvas(platform::GameObject& root, int32_t sortingOrder) {
  TemplateParts::ReferenceCanvas(root, sortingOrder);
  root.AddComponent<LayoutOverlay>();
}

void RegisterOverlayTemplates() {
  // These strings are the only link between a template and whoever instantiates it, so renaming
  // one means changing its users too, kGameSceneOverlays among them.
  platform::Templates::Register("Cinematics/Overlays/RoleRevealOverlay", BuildRoleRevealOverlay);
  platform::Templates::Register("Cinematics/Overlays/BodyReportedOverlay", BuildBodyReportedOverlay);
  platform::Templates::Register("Cinematics/Overlays/RingBellOverlay", BuildRingBellOverlay);
  platform::Templates::Register("Cinematics/Overlays/ProsecutorOverlay", BuildProsecutorOverlay);
  platform::Templates::Register("Cinematics/Overlays/DemonDogSawYouOverlay", BuildDemonDogOverlay);
  platform::Templates::Register("Cinematics/Overlays/JailorOverlay", BuildJailorOverlay);
  platform::Templates::Register("Cinematics/Overlays/EndgameWrapupOverlay", BuildEndgameWrapupOverlay);
}

void AddOverlaysToGameScene() {
  // Hands over the builder function for the scene; the overlay templates have to be registered by
  // the time it runs.
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Controllers, "GameSceneOverlays", BuildGameSceneOverlays);
}
