// The night, trial and departure scenes staged on a set of the town (a street with its houses
// and lamp by night, in the sun by day, the gallows for the hangman): the players' figures stand
// on it under wrappers, walk to where the scene wants them, face each other and play their
// triggers at the scene's times; a line of our own text over the sky, and a timeline whose
// labels play the scene's sounds. Also the small effect scenes the visits and attacks spawn.
// The in-world scenes keep the town in view and only add their line of text.

#include <memory>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicEffectPlayer.h"
#include "client/cinematics/CinematicSounds.h"
#include "client/cinematics/CinematicStage.h"
#include "client/cinematics/CinematicTemplateParts.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/cinematics/HideAllCharacters.h"
#include "client/cinematics/KillCinematicPlayers.h"
#include "client/cinematics/MassDeathCinematicPlayers.h"
#include "client/cinematics/TribunalCinematicPlayer.h"
#include "client/cinematics/TrialCinematicPlayers.h"
#include "client/cinematics/VisitCinematicPlayer.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/UiPalette.h"
#include "client/world/trial/TrialController.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Timeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/Tuning.h"

namespace {

using namespace CinematicTemplateParts;
using platform::GameObject;
using platform::Transform;

constexpr platform::Color kSceneBackdrop{0.02f, 0.02f, 0.06f, 0.9f};
// A proposal waits for the player's answer while the night's own scenes start and end over
// it (a new scene does not stop the one playing): it draws above them, on a ground of its own
// that hides theirs, so its buttons and its line stay clear.
constexpr platform::Color kProposalBackdrop{0.02f, 0.02f, 0.06f, 1};
constexpr int32_t kProposalSortingOrder = kCinematicSortingOrder + 5;
constexpr platform::Color kClear{0, 0, 0, 0};

// Plays "Audio/Sfx/CinematicSFX/<label>.wav" at each label of the timeline on its own object.
class TimelineLabelSounds final : public platform::Component {
 public:
  void Start() override {
    auto* director = gameObject()->GetComponent<platform::TimelineDirector>();
    if (!director) return;
    signals_ = director->onLabelSignal.Subscribe(
        [](const std::string& label) { CinematicSounds::Effect("Audio/Sfx/CinematicSFX/" + label + ".wav"); });
    director->Play();
  }
  void OnDestroy() override { signals_.Reset(); }

 private:
  platform::Subscription signals_;
};

// A one-shot effect that removes itself once played.
class OneShotEffect final : public platform::Component {
 public:
  float seconds = 1;
  void Update() override {
    seconds -= static_cast<float>(platform::Time::deltaTime());
    if (seconds <= 0) platform::Object::Destroy(gameObject());
  }
};

// The scene's sounds: a timeline of its own on a child, so the player's labels stay its own.
void Sounds(GameObject& root, const std::string& name, float length, std::initializer_list<std::pair<float, const char*>> labels) {
  GameObject& object = GameObject::Create("Sounds", *root.transform());
  Timeline(object, name, length, labels);
  object.AddComponent<TimelineLabelSounds>();
}

constexpr StagePlan kNightStreet{StageLight::Night, 2, true, false};
constexpr StagePlan kDayStreet{StageLight::Day, 2, true, false};
constexpr StagePlan kDayGallows{StageLight::Day, 2, false, true};

// The scene's lines stand over the sky, on a band that keeps them clear of a bright day sky.
constexpr platform::Vector2 kLineAt{0, 535}, kBigTextAt{0, 440};
constexpr platform::Color kTextBand{0, 0, 0, 0.4f};

// A scene on its set, its line of text over the sky; the town's figures are hidden while it
// plays.
Transform& Scene(GameObject& root, const char* textKey, const StagePlan& set, platform::Color backdrop = kSceneBackdrop,
                 int32_t sortingOrder = kCinematicSortingOrder) {
  Canvas(root, backdrop, sortingOrder);
  root.AddComponent<HideAllCharacters>();
  Transform& t = *root.transform();
  CinematicStage::Build(t, set);
  Box("TextBand", t, {0, 510}, {3000, 260}, kTextBand);
  Label("Text", t, kLineAt, {1400, 80}, 44)->SetText(CinematicPlayer::Localized(textKey));
  return t;
}

StageDirections& Directions(GameObject& root) {
  auto* directions = root.GetComponent<StageDirections>();
  return directions ? *directions : *root.AddComponent<StageDirections>();
}

// Facing the canvas's right or left, turned enough that two figures face each other.
constexpr float kFacingRight = 45, kFacingLeft = -45;

void Face(GameObject& root, AnimationWrapper& figure, float heading) { Directions(root).facings.push_back({&figure, heading}); }

// A figure coming along the path from the left to stand at `to`.
void WalkIn(GameObject& root, AnimationWrapper& figure, platform::Vector2 to, float start, float end) {
  const platform::Vector2 from = CinematicStage::StandingAt(-20, 1);
  if (auto* rect = dynamic_cast<platform::RectTransform*>(figure.transform())) rect->SetAnchoredPosition(from);
  Directions(root).walks.push_back({&figure, from, to, start, end});
  Face(root, figure, kFacingRight);
}

void Cue(GameObject& root, float at, AnimationWrapper* figure, const char* trigger) {
  if (figure) Directions(root).cues.push_back({at, figure, trigger});
}

// An in-world scene: the town stays in view; only a line of text shows over it.
Transform& InWorldScene(GameObject& root, const char* textKey) {
  Canvas(root, kClear);
  Transform& t = *root.transform();
  Label("Text", t, {0, 420}, {1400, 80}, 44)->SetText(CinematicPlayer::Localized(textKey));
  return t;
}

AnimationWrapper& SilhouetteSlot(const std::string& name, Transform& t, platform::Vector2 at) {
  AnimationWrapper& wrapper = Wrapper(name, t, at, UiPalette::Night);
  wrapper.gameObject()->AddComponent<SilhouetteTintAnimator>();
  return wrapper;
}

template <typename Player>
Player* PlayerOf(GameObject& root, CinematicType type) {
  auto* player = root.AddComponent<Player>();
  player->cinematicType = type;
  return player;
}

// The visited (or attacked) player stands at their door; the visitor comes along the path to
// the door. An attacker then strikes and the attacked falls, facing each other.
template <typename Chain>
Chain& BuildChain(GameObject& root, CinematicType type, const char* key, float length, float arrival) {
  Transform& t = Scene(root, key, kNightStreet);
  auto* player = PlayerOf<Chain>(root, type);
  const platform::Vector3 door = CinematicStage::DoorOf(0);
  player->characterWrapper = &Wrapper("CharacterWrapper", t, CinematicStage::StandingAt(door.x, door.z), UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, CinematicStage::StandingAt(door.x - 3.4f, door.z + 1.2f));
  WalkIn(root, *player->silhouetteWrapper, CinematicStage::StandingAt(door.x - 3.4f, door.z + 1.2f), 0.3f, arrival);
  Face(root, *player->characterWrapper, kFacingLeft);
  Sounds(root, platform::EnumToString(type), length, {{1.0f, "Creak1"}, {4.0f, "Creak2"}});
  return *player;
}

void BuildVisit(GameObject& root) {
  BuildChain<VisitCinematicPlayer>(root, CinematicType::Visit, "CINE_VISIT_PLACEHOLDER", Tuning::VISIT_TIME, 3.8f);
}

// When the attacker, come to the door, strikes, and when the attacked falls.
constexpr float kAttackStrikes = 3.0f, kAttackedFalls = 3.4f;

void BuildAttack(GameObject& root) {
  auto& player =
      BuildChain<AttackCinematicPlayer>(root, CinematicType::Attack, "CINE_ATTACK_PLACEHOLDER", Tuning::ATTACK_TIME, 2.6f);
  Cue(root, kAttackStrikes, player.silhouetteWrapper.Get(), "Kill");
  Cue(root, kAttackedFalls, player.characterWrapper.Get(), "Dead");
}

void BuildAttacked(GameObject& root) {
  Transform& t = Scene(root, "CINE_ATTACKED_PLACEHOLDER", kNightStreet);
  auto* player = PlayerOf<AttackedCinematicPlayer>(root, CinematicType::Attacked);
  const platform::Vector3 door = CinematicStage::DoorOf(0);
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, CinematicStage::StandingAt(door.x, door.z), UiPalette::Parchment);
  Face(root, *player->otherCharacterWrapper, kFacingLeft);
  // The attacker is a shadow coming out of the dark beside the lamp.
  const platform::Vector2 shadow = CinematicStage::StandingAt(door.x - 5, door.z + 1.5f);
  Box("Shadow", t, {shadow.x, shadow.y - 10}, {130, 280}, {0.01f, 0.01f, 0.03f, 0.85f});
}

void BuildTransform(GameObject& root) {
  Transform& t = Scene(root, "CINE_TRANSFORM_PLACEHOLDER", kNightStreet);
  auto* player = PlayerOf<TransformCinematicPlayer>(root, CinematicType::Transform);
  player->characterWrapper = &Wrapper("CharacterWrapper", t, CinematicStage::StandingAt(-1, -1), UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, CinematicStage::StandingAt(4, -1));
  Face(root, *player->characterWrapper, kFacingRight);
  Face(root, *player->silhouetteWrapper, kFacingLeft);
  Sounds(root, "Transform", Tuning::TRANSFORM_TIME, {{2.0f, "Transform"}});
}

template <typename Reveal>
void BuildFigureReveal(GameObject& root, CinematicType type, const char* key) {
  Transform& t = Scene(root, key, kDayStreet);
  auto* player = PlayerOf<Reveal>(root, type);
  player->characterWrapper = &Wrapper("CharacterWrapper", t, CinematicStage::StandingAt(-2, 0), UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, CinematicStage::StandingAt(3, -1.5f));
  player->textPlayer = TextPlayer("BigText", t, kBigTextAt, {1400, 90}, 56);
}

// The conjurer's strike, just before the alert that hexes or shields the victim.
constexpr float kConjurerStrikes = 4.6f, kConjurerAlert = 5.0f;

void BuildConjurerKill(GameObject& root) {
  Transform& t = Scene(root, "CINE_CONJURER_PLACEHOLDER", kNightStreet);
  auto* player = PlayerOf<ConjurerKillCinematicPlayer>(root, CinematicType::ConjurerKill);
  player->conjurerSilhouetteWrapper = &SilhouetteSlot("ConjurerSilhouetteWrapper", t, CinematicStage::StandingAt(-5, -0.5f));
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, CinematicStage::StandingAt(3, -1), UiPalette::Parchment);
  Face(root, *player->conjurerSilhouetteWrapper, kFacingRight);
  Face(root, *player->otherCharacterWrapper, kFacingLeft);
  Cue(root, kConjurerStrikes, player->conjurerSilhouetteWrapper.Get(), "Kill");
  player->bigText = TextPlayer("BigText", t, kBigTextAt, {1400, 90}, 56);
  // The victim is struck (or shielded) halfway through.
  Timeline(root, "ConjurerKill", Tuning::CONJURER_KILL_TIME, {{kConjurerAlert, "Alert"}});
  root.GetComponent<platform::TimelineDirector>()->Play();
}

// The deputy fires with the shot's sound; the one shot falls a moment later.
constexpr float kDeputyFires = 2.5f, kDeputyVictimFalls = 2.7f;

void BuildDeputyKill(GameObject& root) {
  Transform& t = Scene(root, "CINE_DEPUTY_PLACEHOLDER", kDayStreet);
  auto* player = PlayerOf<DeputyKillCinematicPlayer>(root, CinematicType::DeputyKill);
  player->deputySilhouetteWrapper = &SilhouetteSlot("DeputySilhouetteWrapper", t, CinematicStage::StandingAt(-11, -2.5f));
  player->deputyPlayerCharacterWrapper = &Wrapper("DeputyCharacterWrapper", t, CinematicStage::StandingAt(-6, 0), UiPalette::Parchment);
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, CinematicStage::StandingAt(5, 0), UiPalette::Parchment);
  Face(root, *player->deputySilhouetteWrapper, kFacingRight);
  Face(root, *player->deputyPlayerCharacterWrapper, kFacingRight);
  Face(root, *player->otherCharacterWrapper, kFacingLeft);
  Cue(root, kDeputyFires, player->deputyPlayerCharacterWrapper.Get(), "Kill");
  Cue(root, kDeputyVictimFalls, player->otherCharacterWrapper.Get(), "Dead");
  player->bigText = TextPlayer("BigText", t, kBigTextAt, {1400, 90}, 56);
  Sounds(root, "DeputyKill", Tuning::DEPUTY_KILL_TIME, {{kDeputyFires, "Gunshot"}});
}

// The doomsayer with its silhouette on the left, the three it named on the right, each with the
// role it guessed over the head.
void BuildDoomsayerLeaves(GameObject& root) {
  Transform& t = Scene(root, "CINE_DOOMSAYER_PLACEHOLDER", kDayStreet);
  auto* player = PlayerOf<DoomsayerLeavesCinematicPlayer>(root, CinematicType::DoomsayerLeaves);
  player->doomsayerSilhouetteWrapper = &SilhouetteSlot("DoomsayerSilhouetteWrapper", t, CinematicStage::StandingAt(-12, -2));
  player->doomsayerPlayerWrapper = &Wrapper("DoomsayerPlayerWrapper", t, CinematicStage::StandingAt(-7, 0), UiPalette::Parchment);
  Face(root, *player->doomsayerPlayerWrapper, kFacingRight);
  for (size_t k = 0; k < DoomsayerLeavesCinematicPlayer::kSlots; ++k) {
    const platform::Vector2 at = CinematicStage::StandingAt(-0.5f + 5.0f * static_cast<float>(k), -0.5f);
    player->otherCharacterWrappers[k] = &Wrapper("OtherCharacterWrapper" + std::to_string(k + 1), t, at, UiPalette::Parchment);
    Face(root, *player->otherCharacterWrappers[k], kFacingLeft);
    player->otherCharacterRoles[k] =
        Box("OtherCharacterRole" + std::to_string(k + 1), t, {at.x, at.y + 210}, {96, 96}, UiPalette::Neutral).GetComponent<platform::Image>();
  }
}

// The condemned stands on the gallows' platform under the rope, the hangman's dark shape
// beside them.
void BuildHangman(GameObject& root) {
  Transform& t = Scene(root, "CINE_HANGMAN_PLACEHOLDER", kDayGallows);
  auto* player = PlayerOf<HangmanCinematicPlayer>(root, CinematicType::Hangman);
  const platform::Vector3 platformTop = CinematicStage::GallowsAt() + platform::Vector3{0, 1.6f, 0.5f};
  const platform::Vector2 hangman = CinematicStage::StandingAt(platformTop + platform::Vector3{-2.8f, 0, 0});
  Box("HangmanSilhouette", t, {hangman.x, hangman.y - 10}, {130, 280}, {0.1f, 0.1f, 0.12f, 1});
  player->targetPlayerWrapper = &Wrapper("TargetPlayerWrapper", t, CinematicStage::StandingAt(platformTop), UiPalette::Parchment);
  player->bigText = TextPlayer("BigText", t, kBigTextAt, {1400, 90}, 56);
}

void BuildProsecution(GameObject& root) {
  Transform& t = Scene(root, "CINE_PROSECUTION_PLACEHOLDER", kDayStreet);
  PlayerOf<ProsecutionCinematicPlayer>(root, CinematicType::Prosecution);
  const platform::Vector2 bench = CinematicStage::CanvasPoint({0, 1, -1});
  Box("Bench", t, bench, {700, 120}, UiPalette::Frame);
  Sounds(root, "Prosecution", Tuning::PROSECUTION_CINEMATIC_TIME, {{0.5f, "Gavel"}});
}

platform::Button* AnswerButton(const std::string& name, Transform& t, platform::Vector2 at, platform::Color color,
                               const char* key) {
  GameObject& object = Box(name, t, at, {260, 100}, color);
  object.GetComponent<platform::Image>()->SetRaycastTarget(true);
  auto* button = object.AddComponent<platform::Button>();
  Label("Label", *object.transform(), {0, 0}, {260, 100}, 40)->SetText(CinematicPlayer::Localized(key));
  return button;
}

void BuildProposal(GameObject& root) {
  Transform& t = Scene(root, "CINE_PROPOSAL_PLACEHOLDER", kNightStreet, kProposalBackdrop, kProposalSortingOrder);
  auto* player = PlayerOf<ProposalCinematicPlayer>(root, CinematicType::Proposal);
  player->animator = AnimatorControllerBuilder("Proposal")
                         .Int("State")
                         .Bool("IGetToChoose")
                         .Bool("IChoseAlready")
                         .State("Idle")
                         .AddTo(root);
  // Facing each other on the street, the answer's buttons between them.
  player->admirerWrapper = &Wrapper("AdmirerWrapper", t, CinematicStage::StandingAt(-8, -0.5f), UiPalette::Parchment);
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, CinematicStage::StandingAt(8, -0.5f), UiPalette::Parchment);
  Face(root, *player->admirerWrapper, kFacingRight);
  Face(root, *player->otherCharacterWrapper, kFacingLeft);
  Box("TimerImage", t, {0, kBigTextAt.y}, {400, 20}, UiPalette::Accent);
  platform::Ref<ProposalCinematicPlayer> self = player;
  AnswerButton("Yes", t, {-160, -160}, UiPalette::Town, "CINE_PROPOSAL_YES")->onClick.AddListener([self] {
    if (self) self->OnClickYes();
  });
  AnswerButton("No", t, {160, -160}, UiPalette::Close, "CINE_PROPOSAL_NO")->onClick.AddListener([self] {
    if (self) self->OnClickNo();
  });
}

void BuildKnighted(GameObject& root) {
  Transform& t = Scene(root, "CINE_KNIGHTED_PLACEHOLDER", kDayStreet);
  auto* player = PlayerOf<KnightedCinematicPlayer>(root, CinematicType::Knighted);
  player->knightedCharacter = &Wrapper("KnightedCharacter", t, CinematicStage::StandingAt(3, 0), UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, CinematicStage::StandingAt(-2, -1));
  Face(root, *player->knightedCharacter, kFacingLeft);
  player->textPlayer = TextPlayer("BigText", t, kBigTextAt, {1400, 90}, 56);
  Sounds(root, "Knighted", Tuning::KNIGHTED_TIME, {{1.5f, "Fanfare"}});
}

void BuildHexBomb(GameObject& root) {
  InWorldScene(root, "CINE_HEX_BOMB_PLACEHOLDER");
  PlayerOf<HexBombCinematicPlayer>(root, CinematicType::HexBomb)->timeUntilDisplace = 6.5f;
}

void BuildMassDeath(GameObject& root) {
  InWorldScene(root, "CINE_MASS_DEATH_PLACEHOLDER");
  PlayerOf<MassDeathCinematicPlayer>(root, CinematicType::MassDeath)->timeUntilDisplace = 7.0f;
}

void BuildPirateWorldSpaceElements(GameObject& root, Transform& t) {
  auto* elements = root.AddComponent<PirateLeavesWorldSpaceElements>();
  elements->pirateWrapper = &SilhouetteSlot("PirateWrapper", t, {-200, 0});
  elements->characterWrapper = &Wrapper("CharacterWrapper", t, {200, 0}, UiPalette::Parchment);
  Timeline(root, "PirateLeaves", Tuning::PIRTE_SIMPLY_LEAVES_TIME + 4.55f, {{6.0f, "Cannon"}});
  elements->director = root.GetComponent<platform::TimelineDirector>();
}

void BuildPirateSimplyLeaves(GameObject& root) {
  Transform& t = InWorldScene(root, "CINE_PIRATE_PLACEHOLDER");
  auto* player = PlayerOf<PirateSimplyLeavesCinematicPlayer>(root, CinematicType::PirateSimplyLeaves);
  GameObject& elements = GameObject::Create("PirateLeavesWorldSpaceElements", t);
  elements.AddComponent<platform::RectTransform>();
  BuildPirateWorldSpaceElements(elements, *elements.transform());
  elements.AddComponent<TimelineLabelSounds>();
  player->pirateLeavesWorldSpaceElements = elements.GetComponent<PirateLeavesWorldSpaceElements>();
}

void BuildPirateDeadbodyElements(GameObject& root) {
  Canvas(root, kClear);
  root.AddComponent<PirateLeavesDeadbodyElements>()->pirateWrapper = &SilhouetteSlot("PirateWrapper", *root.transform(), {0, 0});
}

void BuildExecutionerLeaves(GameObject& root) {
  Canvas(root, kClear);
  Transform& t = *root.transform();
  auto* features = root.AddComponent<ExecutionerLeavesFeatures>();
  features->victimWrapper = &Wrapper("VictimWrapper", t, {0, 100}, UiPalette::Parchment);
  features->bigText = Label("BigText", t, {0, 380}, {1400, 80}, 48);
}

template <typename Kind>
struct EffectLook {
  Kind effect;
  float delay;
  CinematicEffectTarget target;
  const char* trigger;
  platform::Color color;
  const char* key;
};
using VisitEffectLook = EffectLook<CinematicVisitEffect>;
using AttackEffectLook = EffectLook<CinematicAttackEffect>;
constexpr VisitEffectLook kVisitEffects[] = {
    {CinematicVisitEffect::SHERIFF_NOT_SUSPICIOUS, 3.0f, CinematicEffectTarget::Target, "", UiPalette::Town, "CINE_EFFECT_NOT_SUSPICIOUS"},
    {CinematicVisitEffect::SHERIFF_SUSPICIOUS, 3.0f, CinematicEffectTarget::Target, "", UiPalette::Warning, "CINE_EFFECT_SUSPICIOUS"},
    {CinematicVisitEffect::ClericBubble, 2.0f, CinematicEffectTarget::Target, "", UiPalette::Night, "CINE_EFFECT_BUBBLE"},
    {CinematicVisitEffect::Visit1, 1.0f, CinematicEffectTarget::Actor, "Knock", UiPalette::Frame, "CINE_EFFECT_KNOCK"},
    {CinematicVisitEffect::Visit2, 1.5f, CinematicEffectTarget::Actor, "Knock", UiPalette::Frame, "CINE_EFFECT_KNOCK"},
};

constexpr AttackEffectLook kAttackEffects[] = {
    {CinematicAttackEffect::AttackHits, 2.5f, CinematicEffectTarget::Target, "Hit", UiPalette::Warning, "CINE_EFFECT_HIT"},
    {CinematicAttackEffect::AttackDefended, 2.5f, CinematicEffectTarget::Target, "", UiPalette::Night, "CINE_EFFECT_DEFENDED"},
    {CinematicAttackEffect::DefenderDies, 2.0f, CinematicEffectTarget::Actor, "Hit", UiPalette::Close, "CINE_EFFECT_DEFENDER_DIES"},
    {CinematicAttackEffect::ClericBubble, 1.5f, CinematicEffectTarget::Target, "", UiPalette::Night, "CINE_EFFECT_BUBBLE"},
};

// The effects: a flat shape with a word, on the figure it belongs to.
template <typename Player, typename Kind, size_t N>
void RegisterEffects(const EffectLook<Kind> (&looks)[N], const std::string& prefix, Kind Player::*kind) {
  for (const EffectLook<Kind>& look : looks)
    platform::Templates::Register(prefix + platform::EnumToString(look.effect), [look, kind](GameObject& root) {
      auto* player = root.AddComponent<Player>();
      player->*kind = look.effect;
      player->delay = look.delay;
      player->effectTarget = look.target;
      player->playAnimationOnStart = look.trigger;
      root.AddComponent<platform::RectTransform>()->SetSizeDelta({200, 80});
      root.AddComponent<platform::Image>()->SetColor(look.color);
      Label("Text", *root.transform(), {0, 0}, {200, 80}, 30)->SetText(CinematicPlayer::Localized(look.key));
    });
}

void BuildOneShot(GameObject& root, platform::Color color, float seconds) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({80, 80});
  root.AddComponent<platform::Image>()->SetColor(color);
  root.AddComponent<OneShotEffect>()->seconds = seconds;
}

}  // namespace

void RegisterSceneCinematicTemplates() {
  using platform::Templates;
  Templates::Register("Cinematics/VisitCinematic", BuildVisit);
  Templates::Register("Cinematics/AttackCinematic", BuildAttack);
  Templates::Register("Cinematics/AttackedCinematic", BuildAttacked);
  Templates::Register("Cinematics/TransformCinematic", BuildTransform);
  Templates::Register("Cinematics/TribunalCinematic", [](GameObject& root) {
    BuildFigureReveal<TribunalCinematicPlayer>(root, CinematicType::MarshalTribunal, "CINE_TRIBUNAL_PLACEHOLDER");
  });
  Templates::Register("Cinematics/ConjurerKillCinematic", BuildConjurerKill);
  Templates::Register("Cinematics/DeputyKillCinematic", BuildDeputyKill);
  Templates::Register("Cinematics/DoomsayerLeavesCinematic", BuildDoomsayerLeaves);
  Templates::Register("Cinematics/HangmanCinematic", BuildHangman);
  Templates::Register("Cinematics/ProsecutionCinematic", BuildProsecution);
  Templates::Register("Cinematics/ProposalCinematic", BuildProposal);
  Templates::Register("Cinematics/KnightedCinematic", BuildKnighted);
  Templates::Register("Cinematics/MayorRevealCinematic", [](GameObject& root) {
    BuildFigureReveal<MayorRevealCinematicPlayer>(root, CinematicType::MayorReveal, "CINE_MAYOR_PLACEHOLDER");
  });
  Templates::Register("Cinematics/HexBombCinematic", BuildHexBomb);
  Templates::Register("Cinematics/MassDeathCinematic", BuildMassDeath);
  Templates::Register("Cinematics/PirateSimplyLeavesCinematic", BuildPirateSimplyLeaves);
  Templates::Register("Cinematics/PirateLeavesWorldSpaceElements", [](GameObject& root) {
    Canvas(root, kClear);
    BuildPirateWorldSpaceElements(root, *root.transform());
  });
  Templates::Register("Cinematics/PirateLeavesDeadbodyElements", BuildPirateDeadbodyElements);
  Templates::Register(TrialController().executionerLeavesFeaturesTemplate, BuildExecutionerLeaves);
  RegisterEffects<CinematicVisitEffectPlayer>(kVisitEffects, "Cinematics/VisitEffect", &CinematicVisitEffectPlayer::visitEffect);
  RegisterEffects<CinematicAttackEffectPlayer>(kAttackEffects, "Cinematics/AttackEffect", &CinematicAttackEffectPlayer::attackEffect);
  Templates::Register(ConjurerKillCinematicPlayer::kShieldEffectTemplate,
                      [](GameObject& root) { BuildOneShot(root, UiPalette::Night, 2.0f); });
  Templates::Register(GatheringCinematicPlayer::kVaporizeTemplate, [](GameObject& root) { BuildOneShot(root, UiPalette::Coven, 1.0f); });
  Templates::Register(GatheringCinematicPlayer::kCharacterChangeTemplate,
                      [](GameObject& root) { BuildOneShot(root, UiPalette::Neutral, 1.0f); });
  // The hangman's figure on the stage is a silhouette like any other role's.
  TrialController::MakeSilhouette() = [](int32_t role, Transform* parent) {
    return AnimationWrapper::CreateSilhoutte(role, parent, 0, true, false);
  };
}
