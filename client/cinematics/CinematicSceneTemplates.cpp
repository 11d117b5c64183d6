// The placeholder look of the night, trial and departure scenes: flat figures under wrappers, a
// line of our own text and a timeline whose labels play the scene's sounds; and the small
// effect scenes the visits and attacks spawn. The in-world scenes keep the town in view and
// only add their line of text.

#include <memory>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicEffectPlayer.h"
#include "client/cinematics/CinematicSounds.h"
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

// A scene over a dimmed town with its line of text; the town's figures are hidden while it plays.
Transform& Scene(GameObject& root, const char* textKey, platform::Color backdrop = kSceneBackdrop,
                 int32_t sortingOrder = kCinematicSortingOrder) {
  Canvas(root, backdrop, sortingOrder);
  root.AddComponent<HideAllCharacters>();
  Transform& t = *root.transform();
  Label("Text", t, {0, -300}, {1400, 80}, 44)->SetText(CinematicPlayer::Localized(textKey));
  return t;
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

template <typename Chain>
void BuildChain(GameObject& root, CinematicType type, const char* key, float length) {
  Transform& t = Scene(root, key);
  auto* player = PlayerOf<Chain>(root, type);
  player->characterWrapper = &Wrapper("CharacterWrapper", t, {260, 40}, UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, {-260, 40});
  Sounds(root, platform::EnumToString(type), length, {{1.0f, "Creak1"}, {4.0f, "Creak2"}});
}

void BuildVisit(GameObject& root) { BuildChain<VisitCinematicPlayer>(root, CinematicType::Visit, "CINE_VISIT_PLACEHOLDER", Tuning::VISIT_TIME); }
void BuildAttack(GameObject& root) {
  BuildChain<AttackCinematicPlayer>(root, CinematicType::Attack, "CINE_ATTACK_PLACEHOLDER", Tuning::ATTACK_TIME);
}

void BuildAttacked(GameObject& root) {
  Transform& t = Scene(root, "CINE_ATTACKED_PLACEHOLDER");
  auto* player = PlayerOf<AttackedCinematicPlayer>(root, CinematicType::Attacked);
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, {0, 40}, UiPalette::Parchment);
  Box("Shadow", t, {-300, 40}, {160, 320}, UiPalette::Warning);
}

void BuildTransform(GameObject& root) {
  Transform& t = Scene(root, "CINE_TRANSFORM_PLACEHOLDER");
  auto* player = PlayerOf<TransformCinematicPlayer>(root, CinematicType::Transform);
  player->characterWrapper = &Wrapper("CharacterWrapper", t, {-260, 40}, UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, {260, 40});
  Sounds(root, "Transform", Tuning::TRANSFORM_TIME, {{2.0f, "Transform"}});
}

template <typename Reveal>
void BuildFigureReveal(GameObject& root, CinematicType type, const char* key) {
  Transform& t = Scene(root, key);
  auto* player = PlayerOf<Reveal>(root, type);
  player->characterWrapper = &Wrapper("CharacterWrapper", t, {-260, 60}, UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, {260, 60});
  player->textPlayer = TextPlayer("BigText", t, {0, -180}, {1400, 90}, 56);
}

void BuildConjurerKill(GameObject& root) {
  Transform& t = Scene(root, "CINE_CONJURER_PLACEHOLDER");
  auto* player = PlayerOf<ConjurerKillCinematicPlayer>(root, CinematicType::ConjurerKill);
  player->conjurerSilhouetteWrapper = &SilhouetteSlot("ConjurerSilhouetteWrapper", t, {-300, 60});
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, {300, 60}, UiPalette::Parchment);
  player->bigText = TextPlayer("BigText", t, {0, -180}, {1400, 90}, 56);
  // The victim is struck (or shielded) halfway through.
  Timeline(root, "ConjurerKill", Tuning::CONJURER_KILL_TIME, {{5.0f, "Alert"}});
  root.GetComponent<platform::TimelineDirector>()->Play();
}

void BuildDeputyKill(GameObject& root) {
  Transform& t = Scene(root, "CINE_DEPUTY_PLACEHOLDER");
  auto* player = PlayerOf<DeputyKillCinematicPlayer>(root, CinematicType::DeputyKill);
  player->deputySilhouetteWrapper = &SilhouetteSlot("DeputySilhouetteWrapper", t, {-420, 60});
  player->deputyPlayerCharacterWrapper = &Wrapper("DeputyCharacterWrapper", t, {-180, 60}, UiPalette::Parchment);
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, {300, 60}, UiPalette::Parchment);
  player->bigText = TextPlayer("BigText", t, {0, -180}, {1400, 90}, 56);
  Sounds(root, "DeputyKill", Tuning::DEPUTY_KILL_TIME, {{2.5f, "Gunshot"}});
}

void BuildDoomsayerLeaves(GameObject& root) {
  Transform& t = Scene(root, "CINE_DOOMSAYER_PLACEHOLDER");
  auto* player = PlayerOf<DoomsayerLeavesCinematicPlayer>(root, CinematicType::DoomsayerLeaves);
  player->doomsayerSilhouetteWrapper = &SilhouetteSlot("DoomsayerSilhouetteWrapper", t, {-560, 80});
  player->doomsayerPlayerWrapper = &Wrapper("DoomsayerPlayerWrapper", t, {-320, 80}, UiPalette::Parchment);
  for (size_t k = 0; k < DoomsayerLeavesCinematicPlayer::kSlots; ++k) {
    const float x = -20.0f + 260.0f * static_cast<float>(k);
    player->otherCharacterWrappers[k] = &Wrapper("OtherCharacterWrapper" + std::to_string(k + 1), t, {x, 80}, UiPalette::Parchment);
    player->otherCharacterRoles[k] =
        Box("OtherCharacterRole" + std::to_string(k + 1), t, {x, -120}, {96, 96}, UiPalette::Neutral).GetComponent<platform::Image>();
  }
}

void BuildHangman(GameObject& root) {
  Transform& t = Scene(root, "CINE_HANGMAN_PLACEHOLDER");
  auto* player = PlayerOf<HangmanCinematicPlayer>(root, CinematicType::Hangman);
  Box("HangmanSilhouette", t, {-300, 60}, {220, 320}, {0.1f, 0.1f, 0.12f, 1});
  player->targetPlayerWrapper = &Wrapper("TargetPlayerWrapper", t, {260, 40}, UiPalette::Parchment);
  player->bigText = TextPlayer("BigText", t, {0, -180}, {1400, 90}, 56);
}

void BuildProsecution(GameObject& root) {
  Transform& t = Scene(root, "CINE_PROSECUTION_PLACEHOLDER");
  PlayerOf<ProsecutionCinematicPlayer>(root, CinematicType::Prosecution);
  Box("Bench", t, {0, 40}, {700, 120}, UiPalette::Frame);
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
  Transform& t = Scene(root, "CINE_PROPOSAL_PLACEHOLDER", kProposalBackdrop, kProposalSortingOrder);
  auto* player = PlayerOf<ProposalCinematicPlayer>(root, CinematicType::Proposal);
  player->animator = AnimatorControllerBuilder("Proposal")
                         .Int("State")
                         .Bool("IGetToChoose")
                         .Bool("IChoseAlready")
                         .State("Idle")
                         .AddTo(root);
  player->admirerWrapper = &Wrapper("AdmirerWrapper", t, {-260, 60}, UiPalette::Parchment);
  player->otherCharacterWrapper = &Wrapper("OtherCharacterWrapper", t, {260, 60}, UiPalette::Parchment);
  Box("TimerImage", t, {0, 260}, {400, 20}, UiPalette::Accent);
  platform::Ref<ProposalCinematicPlayer> self = player;
  AnswerButton("Yes", t, {-160, -160}, UiPalette::Town, "CINE_PROPOSAL_YES")->onClick.AddListener([self] {
    if (self) self->OnClickYes();
  });
  AnswerButton("No", t, {160, -160}, UiPalette::Close, "CINE_PROPOSAL_NO")->onClick.AddListener([self] {
    if (self) self->OnClickNo();
  });
}

void BuildKnighted(GameObject& root) {
  Transform& t = Scene(root, "CINE_KNIGHTED_PLACEHOLDER");
  auto* player = PlayerOf<KnightedCinematicPlayer>(root, CinematicType::Knighted);
  player->knightedCharacter = &Wrapper("KnightedCharacter", t, {260, 40}, UiPalette::Parchment);
  player->silhouetteWrapper = &SilhouetteSlot("SilhouetteWrapper", t, {-260, 60});
  player->textPlayer = TextPlayer("BigText", t, {0, -180}, {1400, 90}, 56);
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
