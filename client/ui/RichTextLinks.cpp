/*
 * Turns clicks on rich text links into game actions. The handlers hit-test a click against a label
 * and raise an event with the link's id, text and index. LinkOpener subscribes to two of them in
 * Start, filters by pointer button and passes the id to OpenLink, which reads its first character,
 * looks up the role, keyword or player and broadcasts a click record. An id that cannot be
 * resolved is logged and broadcasts nothing.
 */
#include "client/ui/RichTextLinks.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/KeywordService.h"
#include "client/game/SimulationService.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"

namespace {

// Converts by number, so the platform's and the game's button enums must keep the same values for
// the same buttons.
PointerButton GameButton(platform::PointerButton button) {
  return static_cast<PointerButton>(static_cast<int32_t>(button));
}

void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }

// The link under a click on the label, reported with its two log lines through `event`;
// nothing for a click outside the label or on no link.
void ReportLinkUnder(platform::TextLabel& label, platform::Vector2 position, const platform::Camera* camera,
                     PointerButton button, const LinkClickedEvent& event) {
  if (!label.IsPointInRect(position, camera)) return;
  const int32_t index = label.FindIntersectingLink(position, camera);
  const auto& links = label.textInfo().linkInfo;
  // The index comes from the label's hit test and is negative when no link was hit; the upper
  // check keeps it inside the list that is read next.
  if (index < 0 || index >= static_cast<int32_t>(links.size())) return;
  // Copied rather than referenced: a subscriber may change the label's text while the event is
  // raised, which could replace the list the link lives in.
  const platform::LinkInfo link = links[static_cast<size_t>(index)];
  Log("Intersected with rect transform using camera " + (camera ? camera->name() : std::string("null")) + ".");
  Log("Link ID: \"" + link.linkId + "\"   Link Text: \"" + link.linkText + "\"");
  event.Raise(link.linkId, link.linkText, index, button);
}

// A 16-bit signed decimal filling the whole text.
std::optional<int16_t> ParseNumber(std::string_view text) {
  int16_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12a" is refused, as are "+5", " 5" and an empty text;
  // "40000" is refused because it does not fit 16 bits. "-3" parses, and callers check the range
  // themselves.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

// ---- RtxProTextLinkHandler

void RtxProTextLinkHandler::Awake() { m_RichText = GetComponent<platform::TextLabel>(); }

void RtxProTextLinkHandler::OnPointerClick(platform::PointerEventData& eventData) {
  // Looked up again on each click, so a label added or replaced after Awake is still found.
  m_RichText = GetComponent<platform::TextLabel>();
  if (platform::TextLabel* label = m_RichText.Get())
    ReportLinkUnder(*label, eventData.position, m_Camera.Get(), GameButton(eventData.button), onLinkClicked);
}

// ---- FWK_InputFieldLinkHandler

void FWK_InputFieldLinkHandler::Awake() { m_RichText = GetComponent<FWK_InputField>(); }

void FWK_InputFieldLinkHandler::OnPointerClick(platform::PointerEventData& eventData) {
  if (eventData.button != platform::PointerButton::Right) return;
  m_RichText = GetComponent<FWK_InputField>();
  FWK_InputField* field = m_RichText.Get();
  // The hit test runs on the field's inner label, so a field without one reports nothing.
  if (!field || !field->textComponent) return;
  ReportLinkUnder(*field->textComponent, eventData.position, m_Camera.Get(), PointerButton::Right, onLinkClicked);
}

// ---- RtxProTextEventHandler

void RtxProTextEventHandler::Awake() {
  m_RichText = GetComponent<platform::TextLabel>();
  m_Canvas = GetComponentInParent<platform::Canvas>();
  // A camera canvas draws through its camera; an overlay (or no canvas) needs none.
  if (m_Canvas && m_Canvas->renderMode() != platform::RenderMode::ScreenSpaceOverlay)
    m_Camera = m_Canvas->worldCamera();
}

void RtxProTextEventHandler::OnPointerClick(platform::PointerEventData& eventData) {
  // Uses the label and camera found in Awake, and accepts any button, since this event carries
  // none.
  platform::TextLabel* label = m_RichText.Get();
  if (!label) return;
  const platform::Vector2 position = eventData.position;
  const platform::Camera* camera = m_Camera.Get();
  if (!label->IsPointInRect(position, camera)) return;
  const int32_t index = label->FindIntersectingLink(position, camera);
  const auto& links = label->textInfo().linkInfo;
  if (index < 0 || index >= static_cast<int32_t>(links.size())) return;
  // Set only on a hit; a click beside the links leaves the last selection in place. It is stored
  // before the event is raised, so subscribers already see the new value.
  m_selectedLink = index;
  const platform::LinkInfo link = links[static_cast<size_t>(index)];
  Log("Clicked on linkID: " + link.linkId + " | linkText: " + link.linkText + " | linkIndex: " + std::to_string(index));
  onLinkClicked.Raise(link.linkId, link.linkText, index);
}

// ---- LinkOpener

void LinkOpener::Start() {
  // Either handler may be left unset; the opener then serves just the other one.
  if (linkHandler)
    KeepSubscription(linkHandler->onLinkClicked.Subscribe(
        [this](const std::string& id, const std::string& text, int32_t index, PointerButton button) {
          HandleOnLinkClicked(id, text, index, button);
        }));
  if (inputFieldLinkHandler)
    KeepSubscription(inputFieldLinkHandler->onLinkClicked.Subscribe(
        [this](const std::string& id, const std::string& text, int32_t index, PointerButton button) {
          HandleOnInputFieldLinkClicked(id, text, index, button);
        }));
}

void LinkOpener::HandleOnLinkClicked(const std::string& id, const std::string&, int32_t, PointerButton button) {
  // The button is filtered before OpenLink, so an ignored click makes no sound either.
  if (button == PointerButton::Middle) return;
  OpenLink(id, button);
}

void LinkOpener::HandleOnInputFieldLinkClicked(const std::string& id, const std::string&, int32_t,
                                               PointerButton button) {
  if (button == PointerButton::Right) OpenLink(id, PointerButton::Right);
}

void LinkOpener::OpenLink(std::string_view id, PointerButton button) {
  // The click sound plays before the id is examined, so it is heard for empty and unreadable links
  // too, and a refused role plays the error sound on top of it.
  PlaySound(kClickSound);
  using platform::input::KeyCode;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const bool leftShift = input.GetKey(KeyCode::LeftShift);
  const bool rightShift = input.GetKey(KeyCode::RightShift);
  const bool isShift = leftShift || rightShift;
  const bool isControl = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  // The two shift keys differ: left shift makes a mention only with the left button, right shift
  // with any button. A right click with left shift held therefore has isShift set but isMention
  // not.
  const bool isMention = (leftShift && button == PointerButton::Left) || rightShift;
  // Every click record carries the button and the modifiers the same way.
  auto modifiers = [&](auto& data) {
    data.button = button;
    data.isShift = isShift;
    data.isControl = isControl;
    data.isMention = isMention;
  };

  if (id.empty()) {
    Log("LinkOpener: an empty link id opens nothing");
    return;
  }
  GameServices& services = GameServices::Instance();
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // non-ASCII first byte can be where char is signed.
  const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(id.front())));
  if (kind == 'a') {
    // Only the prefix is dropped here; the rest continues to the player lookup at the end, so "a5"
    // and "5" open the same player.
    id.remove_prefix(1);
  } else if (kind == 'r') {
    const std::optional<int16_t> number = ParseNumber(id.substr(1));
    if (!number) {
      Log("LinkOpener: unreadable role link \"" + std::string(id) + "\"");
      return;
    }
    // Only the low byte names the role, so whatever the higher bits carry is ignored: "r257" is
    // 257 & 0xFF = 1, the same role as "r1".
    const auto role = static_cast<Role>(static_cast<uint8_t>(*number & 0xFF));
    if (role == Role::NONE || role == Role::UNKNOWN) {
      PlaySound(kErrorSound);
      return;
    }
    // For the host of a custom game in the lobby, control with a left click adds the role to the
    // deck instead of opening its card. This branch returns in every case, so no role click is
    // broadcast, even when there is no simulation to add to.
    if (Gamewise::IsLobbyPhase() && Gamewise::IsCustomMode() && Gamewise::AmIHost() && button == PointerButton::Left &&
        isControl) {
      // These two roles can be opened like others but not added to the deck from a link.
      if (role == Role::STONED || role == Role::HIDDEN) {
        PlaySound(kErrorSound);
        return;
      }
      if (GameSimulation* sim = services.Sim().simulation()) sim->AddRoleToRoleDeck(role);
      return;
    }
    RoleClickData data;
    data.role = role;
    modifiers(data);
    services.Interface().BroadcastRoleClicked(data);
    return;
  } else if (kind == 'k') {
    const std::optional<int16_t> number = ParseNumber(id.substr(1));
    if (!number) {
      Log("LinkOpener: unreadable keyword link \"" + std::string(id) + "\"");
      return;
    }
    for (const KeywordInfo& info : services.Keyword().keywordInfo) {
      // The number is matched against each entry's own id, not used as an index, so the order of
      // the keyword list does not matter.
      if (info.KeywordId != *number) continue;
      KeywordClickData data;
      data.id = info.KeywordId;
      data.keywordKey = info.KeywordKey;
      data.keywordTooltipKey = info.KeywordTooltipKey;
      modifiers(data);
      services.Interface().BroadcastKeywordClicked(data);
      return;
    }
    Log("LinkOpener: no keyword has id " + std::to_string(*number));
    return;
  }

  // Ids with any other first character arrive here too and must be plain numbers; "x3" fails to
  // parse and ends in the log line below.
  const std::optional<int16_t> position = ParseNumber(id);
  GameObservations* info = services.Sim().info();
  // The negative check must come before the cast to size_t further down, where -1 would turn into
  // a huge index. The position counts within discussionPlayers, so valid values run from 0 to its
  // size minus 1.
  if (!position || !info || *position < 0 || *position >= static_cast<int32_t>(info->discussionPlayers.size())) {
    Log("LinkOpener: no player for link \"" + std::string(id) + "\"");
    return;
  }
  const auto& state = info->discussionPlayers[static_cast<size_t>(*position)].GetData();
  // An entry can exist in the list without holding a player's state, so this is checked apart from
  // the range.
  if (!state) {
    Log("LinkOpener: no player at position " + std::to_string(*position));
    return;
  }
  PlayerClickData data;
  // The record takes its own copy of the state, so later changes to the observed player do not
  // alter it.
  data.discussionPlayerState = *state;
  modifiers(data);
  services.Interface().BroadcastPlayerClicked(data);
}
