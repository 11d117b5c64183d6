/*
 * Runs the beds for text measuring, mention typing, the typewriter, the role card, the sprite
 * atlas and memory counters, reporting to the log or to labels. Components with a required field
 * check it in Start and give up with a warning when it is missing. Mention typing has the longest
 * path: a change event sets a flag, and the next Update expands finished mentions and then removes
 * damaged ones. Both steps share the list of mentions, which ties the rich text in the field to
 * what was inserted.
 */
#include "client/tools/devscenes/TextTestBeds.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "client/ui/FWK_InputField.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleExtensions.h"

namespace {

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

std::string Format(platform::Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

platform::UiRect RectOf(platform::TextLabel& label) {
  auto* rect = label.gameObject()->GetComponent<platform::RectTransform>();
  // A label without a RectTransform counts as an empty rectangle, so callers need no null check.
  return rect ? rect->rect() : platform::UiRect{};
}

// The identity of a mention's rich text: the same in expanding and in checking.
size_t MentionHash(const std::string& richText) {
  std::string lower = richText;
  // Lower-casing makes the hash ignore case. The lambda takes an unsigned char because tolower is
  // undefined for negative values, which bytes of non-ASCII text can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // std::hash promises equal results within one run of the program only, so this value must not be
  // saved or sent.
  return std::hash<std::string>{}(lower);
}

}  // namespace

// ---- text measuring -----------------------------------------------------------------------

void RtxTests::Start() {
  if (simpleTwo == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "RtxTests: there is no label to measure.");
    return;
  }
  // The original is measured before the clone exists, so the log holds two sets of figures to
  // compare.
  CheckOurBounds(*simpleTwo);
  Log("--------------------");
  Log("  Clone!");
  Log("--------------------");
  platform::Transform* parent = simpleTwo->transform()->parent();
  platform::GameObject& object = parent ? platform::GameObject::Create("Clone Boiz", *parent) : platform::GameObject::Create("Clone Boiz");
  auto* rect = object.AddComponent<platform::RectTransform>();
  // The clone takes over the original's size, text and wrapping. Differences in the measurements
  // therefore come from the font and from the size, which is raised by 6: 24 becomes 30.
  rect->SetSizeDelta(RectOf(*simpleTwo).size());
  auto* clone = object.AddComponent<platform::TextLabel>();
  clone->SetText(simpleTwo->text());
  clone->SetRichText(simpleTwo->richText());
  clone->SetEnableWordWrapping(simpleTwo->enableWordWrapping());
  clone->SetFontSize(simpleTwo->fontSize() + 6);
  if (!notoFont.empty()) clone->SetFont(notoFont);
  clone->SetColor({0, 1, 0, 1});
  // Shifted so that the clone does not cover the label it is compared with.
  object.transform()->SetPosition(simpleTwo->transform()->position() + platform::Vector3{300, -125, 0});
  CheckOurBounds(*clone);
}

void RtxTests::CheckOurBounds(platform::TextLabel& label) {
  const float width = RectOf(label).width;
  Log("RW is " + std::to_string(width));
  Log("RtxTests pv4 " + Format(label.GetPreferredValues(width)));
}

void RtxTests::DoStuffSimple(platform::TextLabel& label) {
  const platform::UiRect rect = RectOf(label);
  Log("RW is " + std::to_string(rect.width) + " and RH is " + std::to_string(rect.height));
  // The measurements at width 0 and at the label's width are each logged twice, so a result that
  // changes between identical calls shows in the log.
  Log("RtxTests pv1 " + Format(label.GetPreferredValues(0)));
  Log("RtxTests pv2 " + Format(label.GetPreferredValues(0)));
  Log("RtxTests pv3 " + Format(label.GetPreferredValues(rect.width)));
  Log("RtxTests pv4 " + Format(label.GetPreferredValues(rect.width)));
  Log("RtxTests pv5 " + Format(label.GetRenderedValues()));
}

void RtxTests::DoStuff(platform::TextLabel& label) {
  static const std::string kSample = "I want to show two lines worth now";
  DoStuffSimple(label);
  // Half of the rendered size: 100 by 40 gives extents of 50 and 20.
  platform::Vector2 extents = label.GetRenderedValues() * 0.5f;
  Log("RtxTests extents " + std::to_string(extents.x) + ", " + std::to_string(extents.y) + " ");
  label.SetText(kSample);
  DoStuffSimple(label);
  label.ForceMeshUpdate();
  extents = label.GetRenderedValues() * 0.5f;
  Log("RtxTests extents " + std::to_string(extents.x) + ", " + std::to_string(extents.y) + " ");
  Log("RtxTests pos rendered " + Format(label.GetRenderedValues()));
}

// ---- mention typing -----------------------------------------------------------------------

void AtTypingTest::Start() {
  if (inputField == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "AtTypingTest: there is no field to type in.");
    return;
  }
  endEdit_ = inputField->onEndEdit.Subscribe([](const std::string&) {});
  // The handler only logs and sets the flag. Rewriting waits for Update, so the text is not
  // replaced while the field is still telling its listeners. It captures this, so the subscription
  // must not outlast the component.
  valueChanged_ = inputField->onValueChanged.Subscribe([this](const std::string& text) {
    Log("onValueChanged " + text);
    isDirty = true;
  });
}

void AtTypingTest::Update() {
  if (!isDirty || inputField == nullptr) return;
  isDirty = false;
  std::string text = inputField->text();
  if (ExpandMentions(text, mentionInfos)) {
    // Setting the text without notifying keeps this rewrite from raising the change event and
    // marking the text dirty again.
    inputField->SetTextWithoutNotify(text);
    // The text has just grown, so the caret is moved behind it for typing to go on.
    inputField->MoveTextEnd(false);
  }
  // Validation works on what the field now holds, not on the string that was handed to it.
  text = inputField->text();
  if (ValidateMentions(text, mentionInfos)) inputField->SetTextWithoutNotify(text);
}

bool AtTypingTest::ExpandMentions(std::string& text, std::vector<MentionInfo>& mentions) {
  bool replaced = false;
  size_t index = 0;
  // At most 256 @ signs are looked at in one call.
  for (int pass = 0; pass < 256; ++pass) {
    const size_t at = text.find('@', index);
    if (at == std::string::npos) break;
    const size_t space = text.find(' ', at);
    // A mention counts as finished once a space follows it. If there is none after this @, there
    // is none after a later one either, so the search ends.
    if (space == std::string::npos) break;
    // Moved on before the checks, so that each continue below goes to the next @ and not to the
    // same one again.
    index = at + 1;
    const size_t digits = space - at - 1;
    // In "hi @7 " the @ is at 3 and the space at 5, which leaves one digit. "@ " has none and
    // "@123 " has three; both stay as typed.
    if (digits < 1 || digits > 2) continue;
    Log("potential number " + text.substr(at + 1, digits + 1));
    int n = 0;
    const char* first = text.data() + at + 1;
    const auto [end, error] = std::from_chars(first, first + digits, n);
    // The whole stretch must be a number: "@1a " stops at the letter and is passed over, and so
    // are "@0 " and "@16 ".
    if (error != std::errc() || end != first + digits || n < 1 || n > 15) continue;
    // Written back from the parsed value, so "@07 " gives the same mention as "@7 ".
    const std::string number = std::to_string(n);
    const std::string replacement =
        std::string(styleTagOpen) + number + ".<sprite=\"Cast\" name=\"Skin1\">Player " + number + styleTagClose;
    MentionInfo info;
    info.mentionInfoType = MentionInfo::MentionInfoType::PLAYER;
    info.richText = replacement;
    info.encodedText = "[[@" + number + "]]";
    info.hashCode = MentionHash(replacement);
    mentions.push_back(std::move(info));
    // Replaces the @ and its digits; the space that ended the mention stays behind it.
    text.replace(at, digits + 1, replacement);
    replaced = true;
  }
  return replaced;
}

bool AtTypingTest::ValidateMentions(std::string& text, std::vector<MentionInfo>& mentions) {
  // Forgets mentions whose rich text no longer occurs, so the list follows the field's content.
  std::erase_if(mentions, [&](const MentionInfo& m) { return text.find(m.richText) == std::string::npos; });
  const std::string open = styleTagOpen, close = styleTagClose;
  bool changed = false;
  size_t index = 0;
  while (true) {
    const size_t start = text.find(open, index);
    if (start == std::string::npos) break;
    const size_t closing = text.find(close, start);
    if (closing == std::string::npos) {
      // An opening tag without a closing one after it means the end of the mention was edited
      // away. Everything from that tag on is cut, and nothing is left to scan.
      text.resize(start);
      return true;
    }
    const std::string span = text.substr(start, closing + close.size() - start);
    Log("Full Text is " + span);
    const size_t hash = MentionHash(span);
    // A single edited character is enough to change the hash: when "Player 7" loses its 7, the
    // whole span goes, tags included.
    if (std::any_of(mentions.begin(), mentions.end(), [&](const MentionInfo& m) { return m.hashCode == hash; })) {
      // An intact mention is passed by stepping beyond its opening tag.
      index = start + 1;
    } else {
      text.erase(start, span.size());
      changed = true;
      // After the erase, the following text begins at start, so the search resumes there.
      index = start;
    }
  }
  return changed;
}

// ---- the who-died typewriter --------------------------------------------------------------

void Tests::WhoDiedTypewriterTest::Start() { StartRoutine(WriteLines()); }

platform::Routine Tests::WhoDiedTypewriterTest::WriteLines() {
  co_await platform::EndOfFrame{};
  // Each wait suspends the routine, and the tombstone can be gone when it resumes. The reference
  // is therefore tested again before every use that follows a wait.
  const platform::Ref<TypewriterTextPlayerBase> tombstone(GetComponent<TypewriterTextPlayerBase>());
  if (!tombstone) {
    platform::PlatformLog(platform::LogLevel::Warning, "WhoDiedTypewriterTest: there is no tombstone to write on.");
    co_return;
  }
  tombstone->Clear();
  co_await platform::WaitSeconds{0.1f};
  if (!tombstone) co_return;
  tombstone->AddLine("Hi! how are you?");
  tombstone->AddLine("?????");
  co_await platform::WaitSeconds{2};
  if (!tombstone) co_return;
  tombstone->AddLine("Another Line!!!!");
}

// ---- the role card ------------------------------------------------------------------------

void RoleCardTest::Start() { lastRole = role; }

void RoleCardTest::Update() {
  // NONE is ignored without touching lastRole, so going to NONE and back to the same role does not
  // redraw the card.
  if (role == Role::NONE || role == lastRole) return;
  if (rolecardPanel) rolecardPanel.SetRole(role);
  if (roleCardPanelBackground) roleCardPanelBackground.SetRoleAndFaction(role, RoleExtensions::GetFaction(role));
  lastRole = role;
}

// ---- the sprite atlas ---------------------------------------------------------------------

SpriteAtlasTest::SpriteAtlasTest() = default;
// Defined here because destroying own_ needs the complete SpriteAtlas class, which this file
// includes.
SpriteAtlasTest::~SpriteAtlasTest() = default;

void SpriteAtlasTest::Start() {
  // An atlas set beforehand wins, then the current sprite source if it is a SpriteAtlas. The cast
  // gives null for another kind of source, and the component then loads an atlas of its own.
  if (spriteAtlas == nullptr) spriteAtlas = dynamic_cast<platform::render::SpriteAtlas*>(platform::CurrentSpriteSource());
  if (spriteAtlas == nullptr) {
    own_ = std::make_unique<platform::render::SpriteAtlas>();
    own_->Load();
    // A plain pointer into own_, valid as long as this component keeps it.
    spriteAtlas = own_.get();
  }
  const bool held = spriteAtlas->Contains("RoleCard_Vigilante");
  // Looked up whether or not the atlas holds the name; the log line marks the result as a
  // placeholder when it does not.
  const platform::SpriteFrame card = spriteAtlas->Find("RoleCard_Vigilante");
  Log(std::string("RoleCard_Vigilante: ") + (held ? "uv " : "placeholder, uv ") + std::to_string(card.uv.x) + ", " +
      std::to_string(card.uv.y) + ", " + std::to_string(card.uv.width) + ", " + std::to_string(card.uv.height));
  sprites.clear();
  for (const std::string& name : spriteAtlas->Names()) sprites.push_back(spriteAtlas->Find(name));
  Log(std::to_string(sprites.size()));
}

// ---- memory counters ----------------------------------------------------------------------

void MemPressureTest::Update() {
  // The allocator's own counters: what it holds unused, all it holds, and what is handed out.
  const struct mallinfo2 info = mallinfo2();
  constexpr size_t kMebibyte = 1048576;
  // glibc counts memory-mapped blocks (hblkhd) apart from the heap (arena), so they are added to
  // the total and, being handed out whole, to the used amount. With 64 MiB of heap, 50 of it in
  // use, and 16 mapped, the labels show 14 unused, 80 in total and 66 allocated.
  const size_t total = info.arena + info.hblkhd;
  const size_t used = info.uordblks + info.hblkhd;
  // Integer division drops the fraction of each figure separately, so unused and allocated may add
  // up to one less than the total.
  if (unusedReserved) unusedReserved->SetText("Unused Reserved - " + std::to_string(info.fordblks / kMebibyte));
  if (reserved) reserved->SetText("Total Rserved - " + std::to_string(total / kMebibyte));
  if (allocated) allocated->SetText("Allocated - " + std::to_string(used / kMebibyte));
}

namespace {
void LoadAndLog(const std::string& key) {
  // The loaded text is not kept; the call reports only whether the key could be loaded.
  if (platform::content::CurrentContent().LoadText(key))
    Log("Loaded asset - " + key);
  else
    platform::PlatformLog(platform::LogLevel::Warning, "MemPressureTest: there is no content " + key + ".");
}
}  // namespace

void MemPressureTest::LoadDecorationsCatalog() { LoadAndLog("CatalogOfDecorationsFlatpacked"); }
void MemPressureTest::LoadSingleDecoration() { LoadAndLog("Decorations/Flatpacked/Decoration_9_9"); }
void MemPressureTest::LoadSingleDecoration2() { LoadAndLog("Decorations/Flatpacked/Decoration_4_0_copy"); }
