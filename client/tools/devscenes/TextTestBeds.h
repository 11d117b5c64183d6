#pragma once
// Scratch components for trying one piece of the interface on its own in a test-bed scene: text
// measuring, typing player mentions, the who-died tombstone's typewriter, a role card, the
// sprite atlas and memory counters while content loads.
// None of them is reached from the player's scenes; each writes what it finds to the log or to
// its labels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/MentionsProvider.h"
#include "client/ui/seams/TestBedPanelsSeam.h"
#include "client/ui/UIController.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"

class FWK_InputField;

namespace platform {
class TextLabel;
namespace render {
class SpriteAtlas;
}
}  // namespace platform

// Logs the measured sizes of a label and of a larger green clone of it.
class RtxTests : public platform::Component {
 public:
  platform::TextLabel* simpleTwo = nullptr;
  std::string notoFont;
  bool hasUpdated = false, hasLateUpdated = false, hasRendered = false;

  void Start() override;
  static void CheckOurBounds(platform::TextLabel& label);
  // For calls by hand: every measure of the label, of its own text or of a sample.
  static void DoStuff(platform::TextLabel& label);
  static void DoStuffSimple(platform::TextLabel& label);
};

// Turns "@n " typed into a field into player n's mention, and strips mentions that were partly
// deleted or typed by hand.
class AtTypingTest : public UIController {
 public:
  static constexpr const char* styleTagOpen = "<style=Mention>";
  static constexpr const char* styleTagClose = "</style>";

  FWK_InputField* inputField = nullptr;
  std::vector<MentionInfo> mentionInfos;
  bool isDirty = false;

  void Start() override;
  void Update() override;

  // The text after expanding; true when anything was replaced.
  static bool ExpandMentions(std::string& text, std::vector<MentionInfo>& mentions);
  // The text after stripping; true when a span was removed or the text cut.
  static bool ValidateMentions(std::string& text, std::vector<MentionInfo>& mentions);

 private:
  platform::Subscription valueChanged_, endEdit_;
};

namespace Tests {

// Writes a few lines on the who-died tombstone of its own object, a while apart, to watch the
// typewriter and the stone's growing height.
class WhoDiedTypewriterTest : public platform::Component {
 public:
  void Start() override;

 private:
  platform::Routine WriteLines();
};

}  // namespace Tests

// Redraws a role card whenever `role` changes to a role (NONE leaves the card as it is).
class RoleCardTest : public platform::Component {
 public:
  RoleCardPanelHandle rolecardPanel;
  RoleCardPanelBackgroundHandle roleCardPanelBackground;
  Role role = Role::NONE;
  Role lastRole = Role::NONE;

  void Start() override;
  void Update() override;
};

// Logs the atlas's vigilante card and copies out every sprite it holds.
class SpriteAtlasTest : public platform::Component {
 public:
  platform::render::SpriteAtlas* spriteAtlas = nullptr;  // the installed one when unset
  std::vector<platform::SpriteFrame> sprites;

  SpriteAtlasTest();
  ~SpriteAtlasTest() override;
  void Start() override;

 private:
  std::unique_ptr<platform::render::SpriteAtlas> own_;
};

// Shows the allocator's counters every frame; three loads for trying them by hand.
class MemPressureTest : public platform::Component {
 public:
  platform::TextLabel* unusedReserved = nullptr;
  platform::TextLabel* reserved = nullptr;
  platform::TextLabel* allocated = nullptr;

  void Update() override;
  void LoadDecorationsCatalog();
  void LoadSingleDecoration();
  void LoadSingleDecoration2();
};
