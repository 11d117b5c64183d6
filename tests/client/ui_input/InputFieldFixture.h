#pragma once
// A text box model with recorded surroundings: a capturing log, the sounds it plays, the bug
// reports it files, a fake clipboard, and (for the chat-like boxes) a mention list whose
// provider knows two players.
//
// Field states are written as text with markers: '|' is the focus, '^' the anchor when it
// differs from the focus ("a^bc|": "bc" selected from left to right).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "client/ui/InputFieldModel.h"
#include "platform/ui/UiInput.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/UiFakes.h"

namespace uitest {

inline const std::string kOpen = "<style=Mention>";
inline const std::string kClose = "</font></style>";
inline std::string Rich(std::string_view name) { return kOpen + std::string(name) + kClose; }
// Players 1 and 2 of the fake provider.
inline const std::string kBob = Rich("Bob");
inline const std::string kAnn = Rich("Ann");

// Players by number: "[[@1]]" is Bob, "[[@2]]" Ann; other mark-up is stripped on encoding.
class FakeMentionsProvider final : public IMentionsProviderSeam {
 public:
  std::string styleTagOpen() const override { return kOpen; }
  std::string styleTagClose() const override { return kClose; }
  std::string EncodeText(const std::string& text) override;
  std::string DecodeText(const std::string& text) override;
};

class FakeMentionPanel final : public IMentionPanelSeam {
 public:
  IMentionsProviderSeam& mentionsProvider() override { return provider; }
  bool isOpen() const override { return open; }
  void Close() override { open = false, ++closes; }
  FakeMentionsProvider provider;
  bool open = false;
  int closes = 0;
};

class RecordingEnvironment final : public IInputFieldEnvironment {
 public:
  void PlaySound(std::string_view sound) override { sounds.Play(sound); }
  void FileBugReport(const std::string& title, const std::string& description) override { bugs.File(title, description); }
  ILogger& logger() override { return log; }
  testsupport::CapturingLogger log;
  testsupport::SoundRecorder sounds;
  testsupport::BugReportRecorder bugs;
};

// Sets text and positions from a marked state, without notifications.
void SetState(InputFieldModel& field, std::string_view marked);
// The field's text with its markers.
std::string State(const InputFieldModel& field);
// Presses the keys of a script (tests/support/UiFakes.h) on the field.
void Press(InputFieldModel& field, std::string_view script);

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Attaches the mention list (a chat-like box).
  void WithMentions() { field.mentionPanel = &panel; }

  struct RowOptions {
    bool mentions = false;
    InputFieldModel::LineType lineType = InputFieldModel::LineType::SingleLine;
    bool richEditing = false;
    bool rejectEnter = false;
  };
  // A fresh focused field for one row of a table.
  std::unique_ptr<InputFieldModel> RowField(const RowOptions& options);

  RecordingEnvironment env;
  platform::FakeClipboard clipboard;
  FakeMentionPanel panel;
  InputFieldModel field;
  int valueChanges = 0;
  std::string lastValue;
  int errorSounds = 0;
  platform::SubscriptionSet subscriptions;
};

}  // namespace uitest
