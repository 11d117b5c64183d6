#include "client/cinematics/CinematicTextPlayer.h"

#include "platform/core/Engine.h"

void CinematicTextPlayer::ShowText(const std::string& text) {
  shownText.clear();
  textPlayer.SetText("");
  AddLine(text);
}

void CinematicTextPlayer::AddLine(const std::string& line) {
  const std::string added = shownText.empty() ? line : "\n" + line;
  shownText += added;
  textPlayer.AppendText(added);
  textPlayer.StartShowing(platform::Time::time());
  ShowOnLabel();
}

void CinematicTextPlayer::Clear() {
  shownText.clear();
  textPlayer.SetText("");
  textPlayer.ShowEmpty();
  ShowOnLabel();
}

void CinematicTextPlayer::Update() {
  if (!textPlayer.isShowing()) return;
  textPlayer.Update(platform::Time::time());
  ShowOnLabel();
}

void CinematicTextPlayer::ShowOnLabel() {
  platform::TextLabel* label = textLabel.Get();
  if (!label) return;
  if (label->text() != textPlayer.text()) label->SetText(textPlayer.text());
  label->SetMaxVisibleCharacters(textPlayer.visibleCharacters());
}
