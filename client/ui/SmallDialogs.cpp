/*
 * Fills small lobby popups and an option icon with localized text and sprites, and wires their
 * buttons. The patch notes and notices popups are activated by ShowPopup and destroy their own
 * object on closing, while the agreement dialog hands both its buttons to callbacks given through
 * Init. The patch notes version travels from ShowPopup through a member to OnDestroy, where it is
 * stored. HostOptionIcon keeps no state of its own: each SetData with a valid index works
 * everything out again from the option table and the selection.
 */
#include "client/ui/SmallDialogs.h"

#include <algorithm>
#include <cstdlib>

#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/LobbyIcons.h"
#include "client/ui/MainCamera.h"
#include "client/ui/TabViewController.h"
#include "client/ui/Tooltips.h"
#include "foundation/settings/Storage.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "rules/decks/HostOptions.h"

namespace {
}  // namespace

// ---- patch notes ----

void PatchNotesController::ShowPopup(std::string currentVersionId) {
  // The id kept for storage comes from the caller, while the title below shows the application's
  // own version, so the two need not read alike.
  m_currentVersionId = std::move(currentVersionId);
  if (platform::Canvas* canvas = GetComponent<platform::Canvas>()) canvas->SetWorldCamera(MainCamera());
  gameObject()->SetActive(true);
  const std::string version = Service::Home().ApplicationService().VersionInfo.ToString();
  if (platform::TextLabel* t = title.Get()) t->SetText(l10n("GUI_PATCH_NOTES_TITLE") + " - v" + version);
  if (platform::TextLabel* m = message.Get()) m->SetText(l10n("GUI_PATCH_NOTES_CONTENT"));
}

void PatchNotesController::HandleOnCloseButtonClick() {
  PlaySound(kClickSound);
  Close();
}

// Destroying the object leads to OnDestroy, which stores the version; closing therefore needs no
// save of its own.
void PatchNotesController::Close() { platform::Object::Destroy(gameObject()); }

void PatchNotesController::SavePatchNotesVersionSeen() {
  if (m_currentVersionId.empty()) return;
  Utils::Storage::SetString(Utils::Storage::Key::LastPatchNotesVersionSeen, m_currentVersionId);
  // A failed save is only logged and does not hold up the popup's end.
  if (!Utils::Storage::Save())
    platform::PlatformLog(platform::LogLevel::Warning, "Could not save the patch notes version seen.");
}

// ---- notices ----

int32_t NoticesController::TabFor(std::string_view notice) {
  // The match is exact and case-sensitive: "EULA" opens the first tab, "eula" its own.
  if (notice == "privacy_policy") return PrivacyPolicyTab;
  if (notice == "eula") return EulaTab;
  return FirstTab;
}

void NoticesController::Start() {
  if (platform::Button* close = buttonClose.Get())
    KeepSubscription(close->onClick.Subscribe([this] { HandleCloseButtonClicked(); }));
}

void NoticesController::ShowPopup(std::string noticeToShow) {
  gameObject()->SetActive(true);
  StartRoutine(OpenTab(TabFor(noticeToShow)));
}

platform::Routine NoticesController::OpenTab(int32_t index) {
  co_await platform::EndOfFrame{};
  // The strip is looked up after the wait, so one that vanished during the frame is seen as null.
  TabViewController* strip = tabs.Get();
  if (!strip) co_return;
  // The check guards the index into ToggleButtons. Setting the toggle keeps the highlighted tab in
  // step with the page that ShowTab opens.
  if (strip->TabExists(index)) {
    if (ToggleCustomClick* toggle = strip->ToggleButtons[static_cast<size_t>(index)].Get()) {
      toggle->SetIsOn(true);
      toggle->Select();
    }
  }
  strip->ShowTab(index);
}

void NoticesController::HandleCloseButtonClicked() {
  PlaySound(kClickSound);
  Close();
}

void NoticesController::Close() { platform::Object::Destroy(gameObject()); }

// ---- the agreement dialog ----

void BecomeZeraElderDialogController::Init(std::function<void()> agreeAction, std::function<void()> closeAction) {
  agreeDelegate = std::move(agreeAction);
  closeDelegate = std::move(closeAction);
}

void BecomeZeraElderDialogController::Start() {
  // The word has to be loaded before the input is wired, because both the length limit and the
  // comparison use it.
  agreeString = l10n("GUI_I_AGREE");
  if (FWK_InputField* input = agreeInput.Get()) {
    KeepSubscription(
        input->onValueChanged.Subscribe([this](const std::string& value) { OnAgreeInputValueChanged(value); }));
    // The limit is counted in UTF-16 units, not UTF-8 bytes: a five-letter word with two accented
    // letters gives 5, though it takes 7 bytes.
    input->characterLimit = static_cast<int32_t>(platform::text::Utf16Length(agreeString));
  }
  if (platform::Button* agree = agreeButton.Get()) {
    // The delegate is read at the moment of the click, so Init may run before or after Start; a
    // click without a delegate does nothing.
    KeepSubscription(agree->onClick.Subscribe([this] {
      if (agreeDelegate) agreeDelegate();
    }));
    // Locked from the outset; the value event unlocks it.
    agree->SetInteractable(false);
  }
  if (platform::Button* close = closeButton.Get())
    KeepSubscription(close->onClick.Subscribe([this] {
      if (closeDelegate) closeDelegate();
    }));
}

void BecomeZeraElderDialogController::OnAgreeInputValueChanged(std::string_view value) {
  // The whole text must match and nothing is trimmed, so a trailing space or a deleted letter
  // locks the button again.
  if (platform::Button* agree = agreeButton.Get())
    agree->SetInteractable(SmallDialogsDetail::LowerInvariant(value) ==
                           SmallDialogsDetail::LowerInvariant(agreeString));
}

std::string SmallDialogsDetail::LowerInvariant(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    // DecodeUtf8 moves pos past the character it reads, which is what ends the loop.
    char32_t c = platform::text::DecodeUtf8(text, pos);
    // Most capitals here lie 32 below their small letter. U+00D7 is the multiplication sign and
    // U+03A2 is unassigned, so both are left out. U+0400 to U+040F lie 80 below (U+0401 becomes
    // U+0451), and U+0178 has its small letter back at U+00FF.
    if (c >= U'A' && c <= U'Z')
      c += 0x20;
    else if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
             (c >= 0x410 && c <= 0x42F))
      c += 0x20;
    else if (c >= 0x400 && c <= 0x40F)
      c += 0x50;
    else if (c == 0x178)
      c = 0xFF;
    else if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178 && c != 0x17F) {
      // Latin Extended-A pairs upper and lower case side by side; the run from U+0139 to
      // U+0148 and from U+0179 on start the pairs on an odd code point.
      const bool oddPairs = (c >= 0x139 && c <= 0x148) || c >= 0x179;
      // Only the capital of a pair moves. U+0104 is even outside the odd runs and becomes U+0105;
      // U+0141 is odd in one and becomes U+0142; U+0142 itself stays.
      if ((c % 2 == 1) == oddPairs) c += 1;
    }
    platform::text::AppendUtf8(out, c);
  }
  return out;
}

// ---- the host option icon ----

void HostOptionIcon::SetData(const LobbyIcons& iconData, int32_t hostOptionIdx, int32_t selection) {
  SetData(iconData, HostOptions::choices(), hostOptionIdx, selection);
}

void HostOptionIcon::SetData(const LobbyIcons& iconData, const std::vector<HostOptions::Data>& choices,
                             int32_t hostOptionIdx, int32_t selection) {
  // An invalid index leaves the icon as it was.
  if (hostOptionIdx < 0 || hostOptionIdx >= static_cast<int32_t>(choices.size())) {
    platform::PlatformLog(platform::LogLevel::Warning, "Host option index was invalid");
    return;
  }
  const HostOptions::Data& option = choices[static_cast<size_t>(hostOptionIdx)];
  const auto n = static_cast<int32_t>(option.options.size());
  const int32_t start = option.startIdx;
  // Indexes past the end fall back to the last sprite: index 5 in a list of three gives entry 2.
  // The index must not be negative, which the callers below ensure by the range check and by
  // std::abs.
  auto pick = [](const auto& sprites, int32_t index) -> std::shared_ptr<platform::Sprite> {
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<size_t>(std::min<int32_t>(index, static_cast<int32_t>(sprites.size()) - 1))];
  };
  if (platform::Image* chevron = ChevronImage.Get()) {
    // An option with fewer than three values gets no chevron, nor does one standing at its
    // default.
    const bool hidden = n < 3 || selection == start;
    chevron->gameObject()->SetActive(!hidden);
    // The distance itself is the index: default 2 and selection 4 pick entry 2 of
    // increaseChevrons, selection 1 picks entry 1 of decreaseChevrons.
    if (!hidden)
      chevron->SetSprite(
          pick(selection > start ? iconData.increaseChevrons : iconData.decreaseChevrons, std::abs(start - selection)));
  }
  // The sprite is chosen by the option's position in the table, so both sprite lists have to
  // follow the table's order.
  if (platform::Image* image = OptionImage.Get())
    image->SetSprite(pick(selection == start ? iconData.hostOptionDisabledSprites : iconData.hostOptionEnabledSprites,
                          hostOptionIdx));
  if (TooltipTrigger* tooltip = GetComponent<TooltipTrigger>()) {
    std::string value;
    if (n > 0) {
      // An out-of-range selection is clamped for the text: 7 among three values names the last. An
      // empty choice leaves only the title.
      const auto& choice = option.options[static_cast<size_t>(std::clamp(selection, 0, n - 1))];
      if (choice) value = choice->key;
    }
    tooltip->NonLocalizedString =
        l10n(HostOptions::GetTitle(option.type)) + " " + value;
  }
}
