/*
 * Gives screens a common base for texts, sounds, music and dialogs, with most calls passed on to
 * the home services, which are looked up anew each time. A text with arguments goes from the
 * localization service through FormatComposite. The dialog overloads fill a DialogDetails from a
 * preset, overwrite some of its fields and end in OpenFrom, which copies the provider's template,
 * places it on the opener's root canvas and shows it. Opening a dialog can fail and give null, so
 * callers must test the result before using it.
 */
#include "client/ui/UIController.h"

#include <exception>
#include <functional>
#include <set>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/game/GameServices.h"
#include "client/ui/DialogController.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/ui/Canvas.h"

namespace UIControllerDetail {

namespace {

// An empty text is no number, so a place written as {} or {:00} stays in the output as it is.
bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "00" pads a whole number to two digits; any other format is ignored.
std::string ApplyFormat(const std::string& value, std::string_view spec) {
  if (spec.empty() || spec.find_first_not_of('0') != std::string_view::npos) return value;
  // The zeros go between sign and digits: -7 with the format 00 becomes -07, while 123 is long
  // enough and 1.5 is no whole number, so both come back unchanged.
  const bool negative = !value.empty() && value[0] == '-';
  std::string digits = negative ? value.substr(1) : value;
  if (!IsDigits(digits)) return value;
  if (digits.size() < spec.size()) digits.insert(0, spec.size() - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

}  // namespace

// Fills numbered places from args. With the single argument 7, "{0:00} left" gives "07 left",
// "{{0}}" gives "{0}", and "{3}" stays "{3}", so a wrong index shows in the text instead of
// throwing.
std::string FormatComposite(std::string_view format, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested first, or the first of two opening braces would be taken for the
    // start of a place.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i);
    // An opening brace that is never closed: the rest of the text is copied as it stands.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view inside = format.substr(i + 1, close - i - 1);
    const size_t colon = inside.find(':');
    const std::string_view index = inside.substr(0, colon);
    const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
    // The order of these tests matters. std::stoi throws on text without digits and on numbers too
    // large for an int, so the digits are checked first and the length is held to two before it
    // runs.
    if (!IsDigits(index) || index.size() > 2 || static_cast<size_t>(std::stoi(std::string(index))) >= count) {
      out.append(format.substr(i, close - i + 1));
    } else {
      out += ApplyFormat(args[std::stoi(std::string(index))].text, spec);
    }
    // Jumps to the closing brace; the loop's own step then moves past it.
    i = close;
  }
  return out;
}

}  // namespace UIControllerDetail

namespace {
HomeLocalizationService& Localization() { return Service::Home().LocalizationService(); }
HomeAudioService& Audio() { return Service::Home().AudioService(); }
}  // namespace

std::string UIController::l10n(std::string_view key) const { return Localization().GetLocalizedString(key); }

// Tests before it fetches, so a missing key gives an empty string here, while l10n hands on
// whatever the service returns for it.
std::string UIController::l10nShown(std::string_view key) const {
  if (Localization().StringExists(key)) return Localization().GetLocalizedString(key);
  // Once a key for the whole run: a list redraws its rows on every inventory change.
  static std::set<std::string, std::less<>> reported;
  if (reported.emplace(key).second)
    platform::PlatformLog(platform::LogLevel::Warning, "No text for the key \"" + std::string(key) + "\"; the field shows its fallback");
  return {};
}

std::string UIController::l10n(std::string_view key, const FormatArg& formatArg1) const {
  // One argument is passed as an array of one. The temporary string from l10n lives until the call
  // has returned, so the view of it stays valid.
  return UIControllerDetail::FormatComposite(l10n(key), &formatArg1, 1);
}

std::string UIController::l10n(std::string_view key, const FormatArg& formatArg1, const FormatArg& formatArg2) const {
  const FormatArg args[] = {formatArg1, formatArg2};
  return UIControllerDetail::FormatComposite(l10n(key), args, 2);
}

std::string UIController::l10nItem(std::string_view productType, int32_t itemId) const {
  // The product type Potion with id 12 gives the key ITEM_Potion_12.
  return l10n("ITEM_" + std::string(productType) + "_" + std::to_string(itemId));
}

std::string UIController::l10nStyle(std::string_view id, std::string_view defaultStyle) const {
  return Localization().GetLocalizedStyle(id, defaultStyle);
}

bool UIController::l10nStringExists(std::string_view key) const { return Localization().StringExists(key); }

bool UIController::l10nTryGetString(std::string_view id, std::string& text) const {
  return Localization().TryGetString(id, text);
}

// A sound that fails must not break the action that plays it, so exceptions end here in the log.
// The music calls below have no such catch and let them through.
void UIController::PlaySound(std::string_view sound, bool randomizePitch) const {
  try {
    Audio().PlaySound(sound, randomizePitch, 1.0f, 1.0f);
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Error, std::string("Exception: ") + e.what());
  } catch (...) {
    platform::PlatformLog(platform::LogLevel::Error, "Exception: unknown error while playing " + std::string(sound));
  }
}

void UIController::StopEffects() const { Audio().StopEffects(); }

void UIController::PlayMusic(std::string_view sound, bool loop, AudioChannel channel, bool stopAllMusic) const {
  Audio().PlayMusic(sound, loop, channel, stopAllMusic);
}

void UIController::StopMusic(std::string_view sound) const { Audio().StopMusic(sound); }

bool UIController::IsMusicPlaying(std::string_view sound) const { return Audio().IsMusicPlaying(sound); }

void UIController::SetActive(platform::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void UIController::SetActive(platform::Component* component, bool active) {
  if (component) SetActive(component->gameObject(), active);
}

void UIController::ShowGroup(platform::CanvasGroup* group, bool shown) {
  if (group) CanvasGroupExtensions::SetIsRenderingAndInteractable(*group, shown);
}

GameInterfaceService& UIController::Hub() { return GameServices::Instance().Interface(); }

void UIController::RemoveNavigationFrom(platform::Selectable* selectable) {
  if (!selectable) return;
  // This is a copy, so it has to be set again after the change; its other fields keep their
  // values.
  platform::Navigation navigation = selectable->navigation();
  navigation.mode = platform::Navigation::Mode::None;
  selectable->SetNavigation(navigation);
}

// ---- dialogs

DialogController* UIController::ShowDialog(const DialogDetails& details) {
  DialogProvider* provider = GetComponent<DialogProvider>();
  if (!provider) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "UIControllers that call ShowDialog() must add a DialogProvider component to the game object.");
    return nullptr;
  }
  return OpenFrom(*provider, details);
}

DialogController* UIController::ShowDialog(DialogProvider* provider, const DialogDetails& details) {
  if (!provider) {
    platform::PlatformLog(platform::LogLevel::Warning, "Provider passed in was null.");
    return nullptr;
  }
  return OpenFrom(*provider, details);
}

DialogController* UIController::OpenFrom(DialogProvider& provider, const DialogDetails& details) {
  // A provider without a valid template gives null without a log line, unlike the failures below.
  if (!provider.Template.IsValid()) return nullptr;
  const std::string owner = gameObject() ? gameObject()->name() : std::string();
  // The dialog goes on top of the screen its opener is drawn on: a copy at the scene root would
  // sit under no canvas, and nothing would draw it.
  platform::Canvas* canvas = GetComponentInParent<platform::Canvas>();
  if (canvas) canvas = canvas->rootCanvas();
  platform::GameObject* copy = provider.Template.Instantiate(canvas ? canvas->transform() : nullptr);
  if (!copy) {
    platform::PlatformLog(platform::LogLevel::Error, "Failed to get Dialog Controller from " + owner);
    return nullptr;
  }
  DialogController* dialog = copy->GetComponent<DialogController>();
  if (!dialog) {
    platform::PlatformLog(platform::LogLevel::Error, "Failed to instantiate Dialog Preafab from " + owner);
    // A copy that cannot act as a dialog would sit in the scene for good, invisible to its
    // opener, so it goes at once.
    platform::Object::DestroyImmediate(copy);
    return nullptr;
  }
  // Without a canvas the copy has no parent and skips this placing, but it is still shown.
  if (canvas) {
    copy->transform()->SetAsLastSibling();
    // Over the whole screen, however wide, so its dim covers it all.
    if (auto* rect = copy->GetComponent<platform::RectTransform>()) {
      // The anchors go to the parent's edges, and a size delta of 0 then leaves no difference from
      // the parent's size.
      rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
      rect->SetSizeDelta({0, 0});
    }
  }
  // Comes last, so the dialog already has its place and size when Show runs.
  dialog->Show(details);
  return dialog;
}

DialogController* UIController::ShowDialog(std::string title, std::string message, std::shared_ptr<platform::Sprite> icon,
                                           Preset preset) {
  // The preset is loaded first so that the caller's values win. Title and message replace the
  // preset's even when they are empty.
  DialogDetails details = DialogDetails::FromPreset(preset);
  details.title = std::move(title);
  details.message = std::move(message);
  // A null sprite keeps the preset's icon, which the overloads without an icon rely on.
  if (icon) details.iconImage = std::move(icon);
  // Replaces whatever number the preset holds; ShowDialogWithTimer is the overload that takes the
  // seconds from its caller.
  details.secondsRemaining = -1;
  return ShowDialog(details);
}

DialogController* UIController::ShowDialog(std::string title, std::string message, IconType icon, Preset preset) {
  DialogDetails details = DialogDetails::FromPreset(preset);
  details.title = std::move(title);
  details.message = std::move(message);
  // Unlike a null sprite above, the icon type replaces the preset's in every case.
  details.iconType = icon;
  details.secondsRemaining = -1;
  return ShowDialog(details);
}

DialogController* UIController::ShowDialogWithTimer(int32_t seconds, std::string title, std::string message, IconType icon,
                                                    Preset preset) {
  DialogDetails details = DialogDetails::FromPreset(preset);
  details.title = std::move(title);
  details.message = std::move(message);
  details.iconType = icon;
  details.secondsRemaining = seconds;
  return ShowDialog(details);
}

DialogController* UIController::ShowDialog(DialogProvider* dialogProvider, std::string title, std::string message,
                                           IconType icon, Preset preset) {
  DialogDetails details = DialogDetails::FromPreset(preset);
  details.title = std::move(title);
  details.message = std::move(message);
  details.iconType = icon;
  // The close button is forced on here and secondsRemaining stays as the preset has it. The icon
  // overload without a provider does the opposite: it sets the seconds and leaves the button to
  // the preset.
  details.AllowCloseButton = true;
  return ShowDialog(dialogProvider, details);
}

DialogController* UIController::ShowDialogInputConfirm(std::string title, std::string message, std::string inputConfirmText,
                                                       Preset preset) {
  DialogDetails details = DialogDetails::FromPreset(preset);
  details.title = std::move(title);
  details.message = std::move(message);
  // Icon, seconds and close button come from the preset alone here.
  details.inputConfirmText = std::move(inputConfirmText);
  return ShowDialog(details);
}

DialogController* UIController::ShowDialog(std::string message, IconType icon, Preset preset) {
  // The added empty title makes this a call with four arguments, which the overload taking an
  // IconType answers.
  return ShowDialog(std::string(), std::move(message), icon, preset);
}

DialogController* UIController::ShowDialog(std::string title, std::string message, Preset preset) {
  // The typed empty pointer selects the sprite overload and leaves the preset's icon in place;
  // without it the call would come straight back to this function.
  return ShowDialog(std::move(title), std::move(message), std::shared_ptr<platform::Sprite>{}, preset);
}

DialogController* UIController::ShowDialog(std::string message, Preset preset) {
  return ShowDialog(std::string(), std::move(message), std::shared_ptr<platform::Sprite>{}, preset);
}
