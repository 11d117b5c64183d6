/*
 * Supplies the text-box tests with a fake mention provider and a notation for field states.
 * SetState turns a marked string into text and two UTF-16 positions, Press sends scripted keys
 * through ProcessKey, and State writes the outcome back in the same notation, so a test compares
 * one string. SetUp makes the fixture's clipboard the current one, which TearDown must undo
 * because the pointer is global.
 */
#include "tests/client/ui_input/InputFieldFixture.h"

#include "foundation/text/Replace.h"

namespace uitest {

namespace {
const char* const kNames[] = {"Bob", "Ann"};

}  // namespace

std::string FakeMentionsProvider::EncodeText(const std::string& text) {
  if (text.find('<') == std::string::npos) return text;
  std::string out = text;
  // Mentions become codes before tags are stripped, since the tags are what identifies them.
  for (int i = 0; i < 2; ++i) out = ReplaceAll(out, Rich(kNames[i]), "[[@" + std::to_string(i + 1) + "]]");
  std::string stripped;
  bool inTag = false;
  for (const char c : out) {
    if (c == '<') inTag = true;
    if (!inTag) stripped.push_back(c);
    if (c == '>') inTag = false;
  }
  return stripped;
}

std::string FakeMentionsProvider::DecodeText(const std::string& text) {
  if (text.find("[[") == std::string::npos) return text;
  std::string out = text;
  for (int i = 0; i < 2; ++i) out = ReplaceAll(out, "[[@" + std::to_string(i + 1) + "]]", Rich(kNames[i]));
  return out;
}

void SetState(InputFieldModel& field, std::string_view marked) {
  std::string text;
  int32_t anchor = -1, focus = -1, units = 0;
  for (size_t i = 0; i < marked.size(); ++i) {
    const char c = marked[i];
    if (c == '|') {
      focus = units;
    } else if (c == '^') {
      anchor = units;
    } else {
      text.push_back(c);
      // UTF-16 units: a lead byte of a four-byte sequence counts two, continuation bytes none.
      const auto byte = static_cast<unsigned char>(c);
      // "é" (C3 A9) counts 1 and a four-byte emoji starting with F0 counts 2.
      if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
  }
  // Without '|' the caret goes to the end, and without '^' nothing is selected.
  if (focus < 0) focus = units;
  if (anchor < 0) anchor = focus;
  field.SetTextWithoutNotify(text);
  field.SetSelectionStringAnchorPosition(anchor);
  field.SetSelectionStringFocusPosition(focus);
}

std::string State(const InputFieldModel& field) {
  const std::u16string& text = field.textUtf16();
  std::u16string out;
  for (size_t i = 0; i <= text.size(); ++i) {
    const auto at = static_cast<int32_t>(i);
    if (field.HasSelection() && at == field.selectionStringAnchorPosition()) out += u'^';
    if (at == field.selectionStringFocusPosition()) out += u'|';
    if (i < text.size()) out += text[i];
  }
  return platform::text::Utf16ToUtf8(out);
}

void Press(InputFieldModel& field, std::string_view script) {
  const auto events = testsupport::KeyScript(script);
  ASSERT_FALSE(events.empty()) << "bad key script: " << script;
  for (const platform::UiInputEvent& e : events) field.ProcessKey({e.key, e.character, e.modifiers});
}

void InputFieldTest::SetUp() {
  platform::SetCurrentClipboard(&clipboard);
  field.SetEnvironment(&env);
  subscriptions += field.onValueChanged.Subscribe([this](const std::string& v) { ++valueChanges, lastValue = v; });
  subscriptions += field.OnPlayErrorSound.Subscribe([this] { ++errorSounds; });
  field.Focus();
}

// The fixture's counters are not subscribed to this field, so a test that counts its events must
// subscribe itself.
std::unique_ptr<InputFieldModel> InputFieldTest::RowField(const RowOptions& options) {
  auto f = std::make_unique<InputFieldModel>();
  f->SetEnvironment(&env);
  if (options.mentions) f->mentionPanel = &panel;
  f->SetLineType(options.lineType);
  f->isRichTextEditingAllowed = options.richEditing;
  f->RejectEnterKeyForMentions = options.rejectEnter;
  f->Focus();
  return f;
}

void InputFieldTest::TearDown() { platform::SetCurrentClipboard(nullptr); }

}  // namespace uitest
