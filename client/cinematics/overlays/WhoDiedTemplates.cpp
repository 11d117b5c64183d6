/*
 * Builds the who-died panel, the you-died flash and the tombstone in code, and puts the who-died
 * controller into the game scene. The panel builders create objects, add the behaviour component,
 * then fill in the references that component reads at run time, so a part left out here is a null
 * reference there. The tombstone builder is shared by the full panel and the typewriter test bed.
 * Two function-local statics at the end give the whole program one instance each.
 */
#include "client/cinematics/overlays/WhoDiedTemplates.h"

#include <string>

#include "client/cinematics/CinematicTemplateParts.h"
#include "client/cinematics/CinematicUi.h"
#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"
#include "client/cinematics/overlays/YouDiedElementsController.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/LastWillCommonElementsPanel.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/seams/TestBedPanelsSeam.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

using CinematicTemplateParts::Box;
using CinematicTemplateParts::Label;
using CinematicTemplateParts::Stretched;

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
  // The starting height of 460 equals the tombstone's default minimum, so an empty stone doesn't
  // change size on its first update.
  platform::GameObject& stone = Box("Tombstone", parent, {0, 40}, {640, 460}, {0.55f, 0.56f, 0.6f, 1});
  auto* tombstone = stone.AddComponent<WhoDiedAndHowTombstonePanel>();
  tombstone->tombstoneCanvas = Group(stone);
  tombstone->tombstoneImage = stone.GetComponent<platform::Image>();
  // A headstone when the art is there: the arch keeps to the top corners as the stone grows.
  auto sprite = platform::Sprite::Create("UI/Tombstone", {320, 360});
  // Without the texture, the plain grey box stays as the stone.
  if (sprite->texture()) {
    tombstone->tombstoneImage->SetSprite(std::move(sprite));
    tombstone->tombstoneImage->SetType(platform::Image::Type::Sliced);
    tombstone->tombstoneImage->SetColor(platform::Color::White());
  }
  // The account is carved below the arch and follows the stone down as it grows.
  platform::TextLabel* text = Label("TombstoneText", *stone.transform(), {0, 0}, {0, 0}, 30);
  platform::RectTransform* textRect = text->gameObject()->GetComponent<platform::RectTransform>();
  textRect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  // With stretched anchors the offsets are margins: 60 at each side, 40 below and 130 above, so a
  // 640 by 460 stone leaves 520 by 290 for text. The vertical margins add up to 170, within the
  // default 240 that the tombstone adds to its text height.
  textRect->SetOffsetMin({60, 40});
  textRect->SetOffsetMax({-60, -130});
  text->SetAlignment(platform::TextAnchor::UpperCenter);
  text->SetColor({0.13f, 0.13f, 0.16f, 1});
  // The tombstone's Update measures this label to set the height of the stone.
  tombstone->textLabel = text;
  return *tombstone;
}

// The tombstone on its own, for the developers' typewriter test bed.
class TombstoneTestBed final : public IWhoDiedTypewriterTestBedSeam {
 public:
  // The object is parented to the caller's transform; the returned Ref points at the component on
  // it.
  platform::Ref<TypewriterTextPlayerBase> BuildWhoDiedTypewriter(platform::Transform& parent) override {
    return platform::Ref<TypewriterTextPlayerBase>(&BuildTombstone(parent));
  }
};


}  // namespace

void BuildWhoDiedAndHowPanel(platform::GameObject& root) {
  platform::GameObject& object = Stretched("WhoDiedAndHowPanel", *root.transform());
  // The morning's account takes the screen while it is told.
  object.AddComponent<LayoutOverlay>();
  auto* panel = object.AddComponent<WhoDiedAndHowPanel>();
  panel->mainCanvasGroup = Group(object);
  // The parameter names must match the strings WhoDiedAndHowPanel passes to SetInteger and
  // SetBool.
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
  // Pure red with zero alpha, so activating the scrim shows nothing until its alpha is raised.
  // With raycasts off, it doesn't swallow clicks meant for what lies behind it.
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


void BuildGameSceneCinematics(platform::Scene&) {
  platform::GameObject::Create("WhoDiedAndHowController").AddComponent<WhoDiedAndHowController>();
  CinematicsUi().Follow();
}


CinematicUi& CinematicsUi() {
  // Built on the first call and kept until the program ends, so BuildGameSceneCinematics calls
  // Follow on the same object for each scene.
  static CinematicUi ui;
  return ui;
}

IWhoDiedTypewriterTestBedSeam& WhoDiedTypewriterTestBed() {
  static TombstoneTestBed seam;
  return seam;
}
