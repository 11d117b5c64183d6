#pragma once
// A text revealed letter by letter: lines are appended below the ones shown, each revealed by
// the typewriter on the engine's clock, and the whole text can clear itself after a delay.
// The HUD's header and the cinematics' lines build on it.

#include <string>
#include <string_view>

#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/TypewriterText.h"

class TypewriterTextPlayerBase : public UIController {
 public:
  // The label that shows the text (editor-set) and the typewriter that reveals it.
  platform::Ref<platform::TextLabel> textLabel;
  platform::TypewriterText textPlayer;
  // Every line shown, joined by line feeds.
  std::string shownText;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  virtual void Clear();
  virtual void SkipTypewriter();
  virtual void AddLine(const std::string& message);
  // Clears everything shown after `displayTimeSeconds` of game time, in place of any clear
  // already pending.
  void ClearLinesIn(float displayTimeSeconds);
  bool HasPendingClear() const { return clearRoutine_.IsRunning(); }

 protected:
  void CancelPendingClear();

 private:
  platform::Routine ClearDisplayTime(float displayTimeSeconds);
  void ShowOnLabel();

  platform::RoutineHandle clearRoutine_;
};
