/*
 * Keeps a typewriter, a label and the string of all lines in step: AddLine feeds the typewriter,
 * Update advances it, and ShowOnLabel copies its text and visible count to the label. One routine
 * handle holds the delayed clear, so a new one replaces the old.
 */
#include "client/ui/TypewriterTextPlayerBase.h"

#include "platform/core/Engine.h"

void TypewriterTextPlayerBase::Awake() { textPlayer.SetWaits(0.02, 0.05, 0.1); }

void TypewriterTextPlayerBase::OnEnable() { Clear(); }

void TypewriterTextPlayerBase::OnDisable() { CancelPendingClear(); }

void TypewriterTextPlayerBase::OnDestroy() { CancelPendingClear(); }

void TypewriterTextPlayerBase::Update() {
  if (!textPlayer.isShowing()) return;
  textPlayer.Update(platform::Time::time());
  ShowOnLabel();
}

void TypewriterTextPlayerBase::ShowOnLabel() {
  platform::TextLabel* label = textLabel.Get();
  if (!label) return;
  if (label->text() != textPlayer.text()) label->SetText(textPlayer.text());
  label->SetMaxVisibleCharacters(textPlayer.visibleCharacters());
}

void TypewriterTextPlayerBase::CancelPendingClear() {
  if (clearRoutine_.IsRunning()) StopRoutine(clearRoutine_);
  clearRoutine_.Reset();
}

void TypewriterTextPlayerBase::Clear() {
  CancelPendingClear();
  shownText.clear();
  textPlayer.ShowEmpty();
  ShowOnLabel();
}

void TypewriterTextPlayerBase::SkipTypewriter() {
  textPlayer.SkipTypewriter();
  ShowOnLabel();
}

void TypewriterTextPlayerBase::AddLine(const std::string& message) {
  // Adding B after A sends only a line feed and B to the typewriter. A clear already pending stays
  // pending and takes the new line with it.
  const std::string line = shownText.empty() ? message : "\n" + message;
  shownText += line;
  textPlayer.AppendText(line);
  textPlayer.StartShowing(platform::Time::time());
  ShowOnLabel();
}

void TypewriterTextPlayerBase::ClearLinesIn(float displayTimeSeconds) {
  CancelPendingClear();
  clearRoutine_ = StartRoutine(ClearDisplayTime(displayTimeSeconds));
}

platform::Routine TypewriterTextPlayerBase::ClearDisplayTime(float displayTimeSeconds) {
  co_await platform::WaitSeconds{displayTimeSeconds};
  // Dropped before Clear, which would otherwise stop this routine from inside itself.
  clearRoutine_.Reset();
  Clear();
}
