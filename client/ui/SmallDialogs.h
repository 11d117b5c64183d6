#pragma once
// Three small popups and an icon of the lobby:
// - PatchNotesController: the notes shown after an update; the version shown is stored as seen
//   whenever the popup goes, by its close button or with its scene;
// - NoticesController: the tabbed viewer of the legal notices, opening on the one asked for;
// - BecomeZeraElderDialogController: its agree button unlocks only once the player has typed the
//   localized agreement word (in any case);
// - HostOptionIcon: one game option of a lobby, with a chevron telling how far the chosen value
//   lies from the option's default and a tooltip naming the option and its value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElements.h"
#include "rules/decks/HostOptions.h"

class FWK_InputField;
class LobbyIcons;
class TabViewController;

class PatchNotesController : public UIController {
 public:
  platform::Ref<platform::TextLabel> title;
  platform::Ref<platform::TextLabel> message;

  void ShowPopup(std::string currentVersionId);
  void HandleOnCloseButtonClick();
  void Close();
  // Stores the version shown as the last one seen and saves the store at once. A popup that
  // never showed a version leaves the stored one alone.
  void SavePatchNotesVersionSeen();
  void OnDestroy() override { SavePatchNotesVersionSeen(); }

  const std::string& currentVersionId() const { return m_currentVersionId; }

 private:
  std::string m_currentVersionId;
};

class NoticesController : public UIController {
 public:
  static constexpr int32_t FirstTab = 0, PrivacyPolicyTab = 1, EulaTab = 2;

  platform::Ref<platform::Button> buttonClose;
  platform::Ref<TabViewController> tabs;

  void Start() override;
  // "privacy_policy", "eula", anything else: the first notice. The tab is picked at the end of
  // the frame, once the strip has been built.
  void ShowPopup(std::string noticeToShow);
  void HandleCloseButtonClicked();
  void Close();
  static int32_t TabFor(std::string_view notice);

 private:
  platform::Routine OpenTab(int32_t index);
};

class BecomeZeraElderDialogController : public UIController {
 public:
  platform::Ref<FWK_InputField> agreeInput;
  platform::Ref<platform::Button> agreeButton;
  platform::Ref<platform::Button> closeButton;

  // The home scene calls it right after making the dialog; the dialog does not close itself.
  void Init(std::function<void()> agreeAction, std::function<void()> closeAction);
  void Start() override;
  void OnAgreeInputValueChanged(std::string_view value);
  const std::string& AgreeString() const { return agreeString; }

 private:
  std::string agreeString;
  std::function<void()> agreeDelegate;
  std::function<void()> closeDelegate;
};

class HostOptionIcon : public UIController {
 public:
  platform::Ref<platform::Image> ChevronImage;
  platform::Ref<platform::Image> OptionImage;

  void SetData(const LobbyIcons& iconData, int32_t hostOptionIdx, int32_t selection);
  // The same over another option table (the game's own is HostOptions::choices()).
  void SetData(const LobbyIcons& iconData, const std::vector<HostOptions::Data>& choices, int32_t hostOptionIdx,
               int32_t selection);
};

namespace SmallDialogsDetail {
// Lower case as the invariant culture has it for the scripts the client ships texts in (Latin,
// Greek, Cyrillic); other characters stay as they are.
std::string LowerInvariant(std::string_view text);
}  // namespace SmallDialogsDetail
