#pragma once
// The start-of-game scene in which the local player learns their role. Started by the game
// scene at name picking (or in the first lobby of a ranked game): it shows the player's
// character, then, once the server tells the identity, the skin's name, the role's ghost
// silhouette and the role's name; then the equipped scrolls (five curse slots, five blessing
// slots), animating those the game consumed, and the trinket. It stays through name picking and
// the role reveal and ends on the first frame of any later phase (in the lobby, when its length
// runs out).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "platform/core/Object.h"
#include "platform/render/Timeline.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleEnums.h"

class PlayerIdentityData;

enum class RoleRevealAudioEvents : int32_t { WHOOSH = 0, CREAK1 = 1, CREAK2 = 2, THUMP = 3, REVEAL = 4 };

// One scroll slot of the scene.
struct RoleRevealScrollSlot {
  platform::Ref<platform::GameObject> object;
  platform::Ref<platform::TextLabel> xpText;
  platform::Ref<platform::Image> backgroundSprite;
  platform::Ref<platform::Image> roleSprite;
  // What the slot holds, in a word: a blessed or cursed scroll, an empty slot or a locked one.
  platform::Ref<platform::TextLabel> captionText;
  // On the background's parent: plays the consume animation ("State").
  platform::Ref<platform::Animator> animator;
};

class RoleRevealCinematicPlayer final : public CinematicPlayer {
 public:
  static constexpr int MAX_SCROLLS = 10;
  static constexpr float BASE_DELAY_OF_CONSUMING_SCROLL = 4.0f;
  static constexpr float ADDITIONAL_DELAY_OF_CONSUMING_SCROLL = 0.2f;
  // Slots 0 to 4 take curse scrolls, 5 to 9 blessing scrolls.
  static constexpr int kFirstBlessingSlot = 5;
  // The scene's look: what a blessing and a curse slot show behind the scroll, and an empty one.
  static constexpr platform::Color kIncreaseScrollColor{0.85f, 0.7f, 0.3f, 1};
  static constexpr platform::Color kDecreaseScrollColor{0.45f, 0.25f, 0.55f, 1};
  static constexpr platform::Color kNoSelectionColor{0.3f, 0.3f, 0.3f, 1};
  static constexpr platform::Color kLockedColor{0.12f, 0.12f, 0.12f, 1};
  // The captions of the slots and of the trinket.
  static constexpr const char* kCurseScrollsTitle = "CINE_ROLE_REVEAL_CURSED_SCROLLS";
  static constexpr const char* kBlessingScrollsTitle = "CINE_ROLE_REVEAL_BLESSED_SCROLLS";
  static constexpr const char* kBlessedScrollCaption = "CINE_ROLE_REVEAL_SCROLL_BLESSED";
  static constexpr const char* kCursedScrollCaption = "CINE_ROLE_REVEAL_SCROLL_CURSED";
  static constexpr const char* kEmptySlotCaption = "CINE_ROLE_REVEAL_SCROLL_EMPTY";
  static constexpr const char* kLockedSlotCaption = "CINE_ROLE_REVEAL_SCROLL_LOCKED";
  static constexpr const char* kTrinketCaption = "CINE_ROLE_REVEAL_TRINKET";
  static constexpr const char* kLockedTrinketCaption = "CINE_ROLE_REVEAL_TRINKET_LOCKED";

  RoleRevealCinematicPlayer();

  bool hidesGameUi_ = false;
  platform::Ref<AnimationWrapper> characterWrapper;
  platform::Ref<AnimationWrapper> silhouetteWrapper;
  platform::Ref<CinematicTextPlayer> skinTextPlayer;
  platform::Ref<CinematicTextPlayer> roleTextPlayer;
  platform::Ref<platform::TimelineDirector> timeline;
  std::array<RoleRevealScrollSlot, MAX_SCROLLS> scrollObjList;
  // Over the curse and the blessing slots: what the two rows are. Empty until the slots show.
  platform::Ref<platform::TextLabel> curseScrollsTitle, blessingScrollsTitle;
  platform::Ref<platform::GameObject> trinketOpen, trinketClosed, trinketRole;
  platform::Ref<platform::Animator> trinketAnimator;
  platform::Ref<platform::TextLabel> trinketIncreaseText;
  platform::Ref<platform::GameObject> trinketGO;
  // Over the trinket: the player's trinket, or the locked one of an account without one.
  platform::Ref<platform::TextLabel> trinketCaptionText;
  std::shared_ptr<const RoleRevealCinematicData> roleRevealCinematic;
  // The scene's card (character, silhouette, texts) and its scrolls with the trinket. Neither
  // shows during name picking, where the interface asks for a name; the card also gives way
  // while a full-screen overlay (the role reveal overlay) tells the role, so the role is told
  // once.
  // Hidden by their groups, so that the parts still follow the scene's animations unseen.
  platform::Ref<platform::CanvasGroup> cardElements;
  platform::Ref<platform::CanvasGroup> scrollElements;

  bool hidesGameUi() const override { return hidesGameUi_; }
  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  // Refused during name picking and the role reveal: the scene stays.
  void Cleanup() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  // The timeline's labels name the audio events.
  void RecieveLabelSignal(const std::string& label) override;

  void SetRole(Role role);
  void HandleOnMyIdentityChanged(const PlayerIdentityData& identity);
  void HandleScrollsConsumed(const std::vector<int32_t>& consumed);
  void HandleAudioAnimationEvent(RoleRevealAudioEvents event);
  void SetupTrinket();
  void TriggerAnimState(float delay, int state);
  void TriggerConsumeAnim(float delay, int scrollPos);
  void StartEmulation(Role role);
  // Shows and hides the card and the scrolls for the phase and the overlays on show.
  void ShowElementsForPhase();

 private:
  platform::Routine AnimStateAfter(float delay, int state);
  platform::Routine ConsumeAfter(float delay, int scrollPos);
  platform::Routine Emulate(Role role);
  void ShowSlot(int slot, bool increase, const char* captionKey);

  platform::SubscriptionSet subscriptions_;
};
