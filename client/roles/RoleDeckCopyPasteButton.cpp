/*
 * Moves the role deck between the current simulation and the clipboard. Copying turns role enums
 * into numbers and serialises them. Pasting parses the text, probes for a role list and runs the
 * deck checks, and each refusal leaves `deck` empty and a reason in `why` for one shared failure
 * branch.
 */
#include "client/roles/RoleDeckCopyPasteButton.h"

#include <exception>

#include "client/game/GameSimulation.h"
#include "client/roles/RoleDeckJson.h"
#include "client/roles/RolesGame.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_Clipboard.h"
#include "platform/input/InputSource.h"

void PrepareRoleDeckDialogs(platform::GameObject& object) {
  DialogProvider* provider = object.GetOrAddComponent<DialogProvider>();
  // A template already in place is kept. If the key isn't registered yet, nothing is set and a
  // later call tries again.
  if (provider && !provider->Template.IsValid() && platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
}

void RoleDeckCopyPasteButton::CopyList() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // The shared pointer keeps the deck alive while its lists are read. Without a simulation or
  // deck, a record with empty lists is still copied.
  const std::shared_ptr<RoleDeckBuilder> deck = sim ? sim->roleDeckBuilder.Data() : nullptr;
  RoleDeckJson json;
  if (deck) {
    for (Role role : deck->roles) json.Roles.push_back(static_cast<int32_t>(role));
    for (Role role : deck->bannedRoles) json.Bans.push_back(static_cast<int32_t>(role));
  }
  FWK_Clipboard::SetClipboard(RoleDeckJson::Read(json));
  platform::PlatformLog(platform::LogLevel::Info, "Copied Roledeck to clipboard.");
}

bool RoleDeckCopyPasteButton::PasteList() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return false;
  std::optional<RoleDeckJsonChecks::CheckedDeck> deck;
  // This reason stands when the clipboard text gives no record at all.
  std::string why = "the clipboard holds no deck";
  try {
    const std::string text = FWK_Clipboard::Clipboard();
    if (const std::optional<RoleDeckJson> json = RoleDeckJson::Write(text)) {
      if (RoleDeckJson::HasRoleList(text))
        deck = RoleDeckJsonChecks::Check(json->Roles, json->Bans, json->HostOptions, &why);
      else
        why = "the clipboard's deck has no role list";
    }
  } catch (const std::exception& error) {
    // An exception leaves `deck` empty, so it takes the same path as a failed check.
    why = error.what();
  }
  if (!deck) {
    // Nothing is sent: the lobby keeps its deck.
    platform::PlatformLog(platform::LogLevel::Warning, "Error pasting list of roles: " + why);
    if (gameObject()) PrepareRoleDeckDialogs(*gameObject());
    if (DialogController* dialog = ShowDialog(l10n("GUI_INVALID_ROLDECK_JSON_TITLE"), l10n("GUI_INVALID_ROLDECK_JSON_BODY"),
                                              IconType::ERROR, Preset::OK))
      dialog->AutoClose();
    return false;
  }
  // The clear must go first, or it would wipe the deck just sent.
  sim->ClearRoleDeck();
  sim->SendFullRoleDeck(deck->roles, deck->bans, deck->modifierCards);
  platform::PlatformLog(platform::LogLevel::Info, "Fetched Roledeck from clipboard.");
  return true;
}

bool RoleDeckCopyPasteButton::HasModifier() {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  return input.GetKey(platform::input::KeyCode::LeftShift) || input.GetKey(platform::input::KeyCode::RightShift);
}
