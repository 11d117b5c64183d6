/*
 * Turns typed triggers and partial names into mentions in a text box, and converts whole texts
 * between the display form (rich text with links) and the stored form (short codes such as
 * "[[#5]]"). A build fills a list of mentions and a list of searchable tokens that point at them;
 * both conversions and the candidate search read these lists. Each edit is first reduced to a
 * match record, which the search and the expansion then use, so that record must be fresh before
 * either runs. Results leave through two events, one with the rewritten text and caret, one with
 * the candidates. The base class builds nothing; the derived providers at the end fill the lists
 * and rebuild them as the game changes. Text is UTF-8 at the borders, but positions and carets
 * count UTF-16 units.
 */
#include "client/ui/MentionsProvider.h"

#include <algorithm>
#include <functional>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/RichText.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/FontControllers.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "foundation/text/SharedUtils.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

using Kind = MentionInfo::MentionInfoType;
using platform::text::Utf16ToUtf8;
using platform::text::Utf8ToUtf16;

constexpr double kSpeakerIndentEm = 1.1;

void LogError(std::string_view text) { platform::PlatformLog(platform::LogLevel::Error, text); }

// Maps one UTF-16 unit to exactly one unit, so lowered text keeps its length and its positions.
// Characters outside the listed ranges, surrogate halves included, come back unchanged.
char16_t LowerChar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  // 0xD7 is the multiplication sign, which sits among the capital letters but has no lower case.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);  // Latin-1
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 32);  // Greek
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);                 // Cyrillic
  // This Cyrillic block lies 80 below its small letters, not 32: U+0401 becomes U+0451.
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
  return c;
}

// Empty text counts as blank too, which the fallbacks for a missing material or game name rely on.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || (text[begin] >= '\t' && text[begin] <= '\r'))) ++begin;
  while (end > begin && (text[end - 1] == ' ' || (text[end - 1] >= '\t' && text[end - 1] <= '\r'))) --end;
  return std::string(text.substr(begin, end - begin));
}

bool ContainsIgnoreCase(std::u16string_view haystack, std::u16string_view needle) {
  return MentionText::ToLower(haystack).find(MentionText::ToLower(needle)) != std::u16string::npos;
}

int32_t Length(const std::u16string& text) { return static_cast<int32_t>(text.size()); }

}  // namespace

// ---- MentionText --------------------------------------------------------------------------

std::u16string MentionText::ToLower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = LowerChar(c);
  return lower;
}

std::string MentionText::ToLower(std::string_view text) { return Utf16ToUtf8(ToLower(Utf8ToUtf16(text))); }

// The hash ignores case, and std::hash is only consistent within one run of the program, so the
// value may be compared in memory but must not be stored or sent.
size_t MentionText::Hash(std::string_view richText) { return std::hash<std::string>{}(ToLower(richText)); }

// ---- MentionsProvider ----------------------------------------------------------------------

MentionsProvider::MentionsProvider() = default;
MentionsProvider::~MentionsProvider() = default;

// May be null; callers then fall back to coloured mentions, font 0 or default settings.
const UserSettings* MentionsProvider::Settings() { return CurrentFontSettings().settings(); }

void MentionsProvider::Start() {
  started_ = true;
  if (GameObservations* store = GameServices::Instance().Sim().info()) {
    gameInfoChanged_ = store->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>& info) { HandleGameInfoChanged(*info); });
  }
  _isInitialized = true;
  // The opening style tag must be set before StartHook, because the first build writes it into
  // each rich text and validation later searches for that same tag.
  const UserSettings* settings = Settings();
  styleTagOpenValue = StyleOpenFor(settings ? settings->MentionsUseColorsEnabled : true);
  StartHook();
}

void MentionsProvider::OnEnable() {
  // An enable that comes before Start does nothing, since the style tag and the subscriptions are
  // not set up yet; later enables refresh the lists.
  if (started_) EnableHook();
}

void MentionsProvider::OnDestroy() {
  // The handler captures this object, so the subscription has to end with it.
  gameInfoChanged_ = {};
  DestroyHook();
}

void MentionsProvider::StartHook() {}
void MentionsProvider::EnableHook() { Build(kRebuildKeywordsAndPlayers); }
void MentionsProvider::DestroyHook() {}

void MentionsProvider::HandleGameInfoChanged(const GameInfo& info) {
  // Game names replace the account names once the first day begins.
  if (info.playPhase == PlayPhase::FIRST_DAY) Build(RebuildMentionTypesFlag::PLAYERS);
}

void MentionsProvider::Build(RebuildMentionTypesFlag /*flags*/) {}

std::string MentionsProvider::GetFontString() const {
  const FWK_FontControllerSource* source = FWK_FontControllerSource::Current();
  const UserSettings* settings = Settings();
  const int32_t index = settings ? settings->ChatFont : 0;
  // A font index outside the loaded list, or no font source at all, gives the default tag rather
  // than an out-of-range read.
  if (!source || index < 0 || index >= static_cast<int32_t>(source->fonts.size())) return kDefaultFontTag;
  return "<font=\"" + source->fonts[static_cast<size_t>(index)].sdfName + "\">";
}

std::string MentionsProvider::GetFontWithMentionMaterialString() const {
  const FWK_FontControllerSource* source = FWK_FontControllerSource::Current();
  const UserSettings* settings = Settings();
  const int32_t index = settings ? settings->ChatFont : 0;
  if (!source || index < 0 || index >= static_cast<int32_t>(source->fonts.size())) return kDefaultFontTag;
  const FWK_FontData& font = source->fonts[static_cast<size_t>(index)];
  if (IsBlank(font.mentionMaterial)) return "<font=\"" + font.sdfName + "\">";
  return "<font=\"" + font.sdfName + "\" material=\"" + font.mentionMaterial + "\">";
}

// The mention material is applied only while coloured mentions are on; otherwise the plain chat
// font is used. The tag becomes part of the rich text and therefore of its hash.
std::string MentionsProvider::styleTagFont() const {
  const UserSettings* settings = Settings();
  return (settings ? settings->MentionsUseColorsEnabled : true) ? GetFontWithMentionMaterialString() : GetFontString();
}

std::string MentionsProvider::DecodeSpeaker(const std::string& encodedText, int32_t position, bool isAlive) const {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return encodedText;
  // This id is a marker, not a seat, so it gets the role's headshot and must be tested before the
  // position is used to look up a player.
  if (position == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID)
    return sim->GetRoleInlineHeadshotString(Role::JAILOR, kSpeakerIndentEm) + encodedText;
  return sim->GetPlayerInlineHeadshotString(position, isAlive, kSpeakerIndentEm) + encodedText;
}

// ---- evaluation of the text being edited

void MentionsProvider::UpdateMatchInfo(std::u16string fullText, int32_t stringPosition) {
  MentionMatchInfo& m = _matchInfo;
  m.fullText = std::move(fullText);
  m.stringPosition = stringPosition;
  m.matchIndex = -1;
  m.matchToken = 0;
  const std::u16string& text = m.fullText;
  const int32_t length = Length(text);
  for (int32_t i = 0; i < length && i <= stringPosition; ++i) {
    const char16_t c = text[static_cast<size_t>(i)];
    if (ExpansionTokens.find(c) == std::u16string_view::npos) continue;
    // A colour value inside rich text ("<color=#FCCE3B>") is not a role trigger.
    if (c == u'#' && i >= 7 && MentionText::ToLower(std::u16string_view(text).substr(static_cast<size_t>(i - 6), 6)) ==
                                   u"color=")
      continue;
    m.matchIndex = i;
    m.matchToken = c;
  }

  m.endsWithSubmissionCharacter = m.followedBySubmissionCharacter = false;
  m.endsWithPunctuationCharacter = m.followedByPunctuationCharacter = false;
  if (stringPosition > 0 && stringPosition <= length) {
    const char16_t before = text[static_cast<size_t>(stringPosition - 1)];
    m.endsWithSubmissionCharacter = before == u' ';
    m.endsWithPunctuationCharacter = length != 1 && SharedUtils::IsNonMentionPunctuation(before);
    // Only when a character stands to the right of the caret; at the end of the text both
    // followed-by flags stay false.
    if (stringPosition + 1 <= length) {
      const char16_t at = text[static_cast<size_t>(stringPosition)];
      m.followedBySubmissionCharacter = at == u' ';
      m.followedByPunctuationCharacter = SharedUtils::IsNonMentionPunctuation(at);
    }
  }

  m.matchString.clear();
  if (m.matchIndex < 0) return;
  int32_t matchLength = stringPosition - m.matchIndex;
  if (m.endsWithSubmissionCharacter) {
    // The closing space is not part of the name: "@5 " has length 3 and yields "@5". A lone
    // trigger and a space, length 2, yields no match, since otherwise the bare trigger would match
    // all mentions of its kind.
    matchLength = matchLength == 2 ? 0 : matchLength - 1;
  } else if (m.endsWithPunctuationCharacter) {
    matchLength -= 1;
  }
  // Also catches a caret beyond the end of the text, where the cut would claim more characters
  // than exist.
  if (matchLength <= 0 || m.matchIndex + matchLength > length) return;
  m.matchString = text.substr(static_cast<size_t>(m.matchIndex), static_cast<size_t>(matchLength));
}

void MentionsProvider::UpdateCandidates() {
  // Without a match the old candidates are left as they are, so callers that want an empty list
  // clear it first.
  if (_matchInfo.fullText.empty() || _matchInfo.matchString.empty()) return;
  _candidates.clear();
  _updateCandidateTokens.clear();
  _updateCandidateMentions.clear();
  const std::u16string& typed = _matchInfo.matchString;
  const std::string typedUtf8 = Utf16ToUtf8(typed);
  for (MentionToken& token : MentionTokens) {
    const std::u16string match = Utf8ToUtf16(token.match);
    if (!ContainsIgnoreCase(match, typed)) continue;
    bool anyPiece = false;
    // A token may hold several comma-separated names, and the typed text must lie within one of
    // them, not span a comma. Setting begin past the comma, or past the end after the last piece,
    // ends the loop.
    for (size_t begin = 0; begin <= match.size() && !anyPiece;) {
      const size_t comma = std::min(match.find(u',', begin), match.size());
      anyPiece = ContainsIgnoreCase(std::u16string_view(match).substr(begin, comma - begin), typed);
      begin = comma + 1;
    }
    if (!anyPiece) continue;
    // humanText is the trigger plus the full name in lower case, so "#ja" is found at 0 in
    // "#jailor". A match through a seat number or a short name can give -1 and then ranks by
    // priority.
    const size_t at = token.mentionInfo->humanText.find(typedUtf8);
    token.matchIndexRegister = at == std::string::npos ? -1 : static_cast<int32_t>(at);
    // These pointers lead into MentionTokens and are valid only until the next build changes that
    // vector, which is why the list is refilled here before each use.
    _updateCandidateTokens.push_back(&token);
  }
  // The typed text as the start of a mention's name ranks first; otherwise the kind's order.
  std::stable_sort(_updateCandidateTokens.begin(), _updateCandidateTokens.end(),
                   [](const MentionToken* a, const MentionToken* b) {
                     const bool aStarts = a->matchIndexRegister == 0, bStarts = b->matchIndexRegister == 0;
                     if (aStarts == bStarts) return a->priority < b->priority;
                     return aStarts;
                   });
  for (const MentionToken* token : _updateCandidateTokens) {
    // Each mention has two tokens and both may match; the set keeps the better-ranked one, so the
    // mention is listed once.
    if (_updateCandidateMentions.insert(token->mentionInfo.get()).second) _candidates.push_back(token->mentionInfo);
  }
}

// Replaces the typed match in the recorded text with the mention's rich text. It works from the
// match record, not from the incoming value of text, which is only an output. For "hi #ja" the
// result is "hi ", the rich text and a space, with the caret after that space.
bool MentionsProvider::ExpandInfo(const MentionInfoPtr& info, std::u16string& text, int32_t& caret) {
  const MentionMatchInfo& m = _matchInfo;
  std::u16string inserted = Utf8ToUtf16(info->richText);
  if (!m.AnyNeighbour()) inserted += u' ';
  // A mention that directly follows another character gets a space before it; at the start of the
  // text, or after a space or line break, it needs none.
  if (m.matchIndex != 0) {
    const char16_t before = m.matchIndex > 0 ? m.fullText[static_cast<size_t>(m.matchIndex - 1)] : u' ';
    if (before != u' ' && before != u'\n') inserted.insert(inserted.begin(), u' ');
  }
  const size_t index = static_cast<size_t>(std::max(m.matchIndex, 0));
  const size_t after = std::min(m.fullText.size(), index + m.matchString.size());
  text = m.fullText.substr(0, index) + inserted + m.fullText.substr(after);
  // With a neighbour no space was added, so the caret steps one further, over the space or mark
  // already there. The clamp keeps it inside the text.
  caret = static_cast<int32_t>(index + inserted.size()) + (m.AnyNeighbour() ? 1 : 0);
  caret = std::min(caret, Length(text));
  // Remembered so that EncodeText can turn this exact span back into its code, even after a
  // rebuild has replaced the mention lists.
  _textualMentionInfos.push_back(info);
  _candidates.clear();
  return true;
}

bool MentionsProvider::ExpandCandidate(std::u16string& text, int32_t& caret) {
  if (_candidates.empty()) {
    LogError("Shouldn't call Expand Candidate without a candidate... logic error!");
    return false;
  }
  // A copy, because ExpandInfo empties the candidate list and a reference into it would dangle.
  const MentionInfoPtr first = _candidates.front();
  return ExpandInfo(first, text, caret);
}

// Removes mentions that editing has damaged. A span from opening to closing style tag stays only
// if its hash equals that of a current mention, so deleting one character inside a mention removes
// it whole. Returns true when the text was altered, and the caller then has to write text and
// caret back.
bool MentionsProvider::ValidateTextualMentions(std::u16string& text, int32_t& caret) {
  const std::string utf8 = Utf16ToUtf8(text);
  // Mentions that no longer occur in the text are dropped, so the later encoding does not search
  // for them.
  std::erase_if(_textualMentionInfos,
                [&](const MentionInfoPtr& info) { return utf8.find(info->richText) == std::string::npos; });

  const std::u16string open = Utf8ToUtf16(styleTagOpenValue), close = Utf8ToUtf16(styleTagCloseValue);
  // An empty tag would be found at each position, so there is nothing meaningful to scan for.
  if (open.empty() || close.empty()) return false;
  bool changed = false;
  size_t from = 0;
  while (true) {
    const size_t start = text.find(open, from);
    if (start == std::u16string::npos) break;
    const size_t end = text.find(close, start);
    if (end == std::u16string::npos) {
      // An opening tag without its closing tag: the rest of the text is a broken mention.
      text.resize(start);
      caret = std::min(caret, Length(text));
      changed = true;
      break;
    }
    const size_t spanEnd = end + close.size();
    const size_t hash = MentionText::Hash(Utf16ToUtf8(std::u16string_view(text).substr(start, spanEnd - start)));
    const bool known = std::any_of(MentionInfos.begin(), MentionInfos.end(),
                                   [hash](const MentionInfoPtr& info) { return info->hashCode == hash; });
    if (known) {
      // Going on just behind the start is enough to avoid finding the same opening tag again.
      from = start + 1;
      continue;
    }
    text.erase(start, spanEnd - start);
    caret = static_cast<int32_t>(start);
    changed = true;
    // The text behind the erased span has moved up to start, so the scan resumes there and misses
    // no adjacent span.
    from = start;
  }
  return changed;
}

void MentionsProvider::HandleTextUpdated(const std::string& fullText, int32_t stringPosition) {
  _candidates.clear();
  UpdateMatchInfo(Utf8ToUtf16(fullText), stringPosition);
  const bool hasMatch = _matchInfo.matchIndex >= 0 && !_matchInfo.matchString.empty();
  if (hasMatch && (_matchInfo.endsWithSubmissionCharacter || _matchInfo.endsWithPunctuationCharacter)) {
    // A seat number or a whole name closed by a space or a punctuation mark expands at once.
    const std::u16string typed = MentionText::ToLower(_matchInfo.matchString);
    // The whole token has to be equal, trigger included, so "@1 " takes seat 1 and not seat 12.
    // Short role names work as well, since they are tokens of their own.
    const auto exact = std::find_if(MentionTokens.begin(), MentionTokens.end(), [&](const MentionToken& token) {
      return MentionText::ToLower(Utf8ToUtf16(token.match)) == typed;
    });
    if (exact != MentionTokens.end()) {
      _candidates = {exact->mentionInfo};
      std::u16string text;
      int32_t caret = stringPosition;
      // Expansion empties the candidates, so the event below carries an empty list and the menu
      // has nothing left to offer.
      ExpandCandidate(text, caret);
      ValidateTextualMentions(text, caret);
      OnExpandText.Raise(Utf16ToUtf8(text), caret);
      OnCandidatesUpdated.Raise(_candidates);
      return;
    }
  }
  if (hasMatch) UpdateCandidates();
  std::u16string text = _matchInfo.fullText;
  int32_t caret = stringPosition;
  // Text is sent back only if validation changed it; ordinary typing raises just the candidates
  // event.
  if (ValidateTextualMentions(text, caret)) OnExpandText.Raise(Utf16ToUtf8(text), caret);
  OnCandidatesUpdated.Raise(_candidates);
}

void MentionsProvider::ExpandMention(const std::string& fullText, int32_t stringPosition,
                                     const MentionInfoPtr& mentionInfo) {
  _candidates.clear();
  // ExpandInfo needs the match for this text and caret, so it is worked out anew instead of
  // relying on the last text update.
  UpdateMatchInfo(Utf8ToUtf16(fullText), stringPosition);
  if (_matchInfo.matchIndex >= 0) UpdateCandidates();
  // Compared by hash, not by pointer: a rebuild creates new objects, and the picked row may still
  // hold the earlier one for the same rich text.
  const auto picked = mentionInfo ? std::find_if(_candidates.begin(), _candidates.end(),
                                                 [&](const MentionInfoPtr& c) { return c->hashCode == mentionInfo->hashCode; })
                                  : _candidates.end();
  // The pick no longer fits the text, so nothing is changed and no event is raised.
  if (picked == _candidates.end()) {
    LogError("Failed fo find a candidate in Expand Mention that we are actually expanding");
    return;
  }
  const MentionInfoPtr chosen = *picked;
  std::u16string text;
  int32_t caret = stringPosition;
  ExpandInfo(chosen, text, caret);
  OnExpandText.Raise(Utf16ToUtf8(text), caret);
  _candidates.clear();
  OnCandidatesUpdated.Raise(_candidates);
}

// ---- the two forms of whole texts

void MentionsProvider::EncodeWith(std::string& text, const std::vector<MentionInfoPtr>& infos) const {
  for (const MentionInfoPtr& info : infos) {
    // Removes, among others, the space that expansion leaves behind a final mention. With no
    // mentions to replace, the text is not trimmed.
    text = Trim(text);
    text = ReplaceAll(text, info->richText, info->encodedText);
  }
}

std::string MentionsProvider::EncodeText(const std::string& text) {
  // Rich text needs a '<', so plain messages return at once, untrimmed and without a rebuild.
  if (text.find('<') == std::string::npos) return text;
  std::string result = text;
  EncodeWith(result, _textualMentionInfos);
  if (result.find('<') == std::string::npos) return result;
  // Spans the box did not record (a text set from outside) still encode when they name a
  // known mention; whatever mark-up is left then keeps only its visible text.
  Build(::kRebuildAll);
  EncodeWith(result, _textualMentionInfos);
  EncodeWith(result, MentionInfos);
  return ExtensionMethods::StripHtmlTags(result);
}

// Writes the decoded text to out and returns true if some "[[" matched no known code. out is
// cleared before text is read, so the two must not be the same string.
bool MentionsProvider::DecodeWithKnown(const std::string& text, std::string& out) {
  for (const MentionInfoPtr& info : MentionInfos) {
    // All known mentions are recorded as if typed, so a decoded text placed in a box can be
    // encoded again. The check by pointer stops repeated decoding from adding the same object
    // twice.
    if (std::find(_textualMentionInfos.begin(), _textualMentionInfos.end(), info) == _textualMentionInfos.end())
      _textualMentionInfos.push_back(info);
  }
  // One pass over the stored text: a code is replaced where it stands and the inserted rich
  // text is never searched again, so a player whose name looks like a code cannot make the
  // decoder put a link inside their name.
  out.clear();
  bool unknownLeft = false;
  size_t copied = 0;
  for (size_t at = text.find("[["); at != std::string::npos; at = text.find("[[", at)) {
    const auto known = std::find_if(MentionInfos.begin(), MentionInfos.end(), [&](const MentionInfoPtr& info) {
      // Codes include their closing brackets, so "[[#1]]" cannot match the beginning of "[[#12]]".
      return !info->encodedText.empty() && text.compare(at, info->encodedText.size(), info->encodedText) == 0;
    });
    if (known == MentionInfos.end()) {
      unknownLeft = true;
      // Advances by one character only, because a code may start at the second bracket: in
      // "[[[#5]]" it is found at index 1.
      ++at;
      continue;
    }
    out.append(text, copied, at - copied);
    out += (*known)->richText;
    at += (*known)->encodedText.size();
    // Everything before copied is already in out. For "hi [[#5]]!" the code starts at 3, copied
    // becomes 9, and the final append adds "!".
    copied = at;
  }
  out.append(text, copied, std::string::npos);
  return unknownLeft;
}

std::string MentionsProvider::DecodeText(const std::string& text) {
  if (text.find("[[") == std::string::npos) return text;
  std::string result;
  if (!DecodeWithKnown(text, result)) return result;
  // A code of a mention not built yet (a player who just sat down): rebuild and decode anew.
  Build(kRebuildKeywordsAndPlayers);
  // Starts over from the stored text. Codes that are still unknown stay in the result as they were
  // written.
  DecodeWithKnown(text, result);
  return result;
}

// ---- SharedMentionsProvider ----------------------------------------------------------------

void SharedMentionsProvider::Build(RebuildMentionTypesFlag flags) {
  const UserSettings* settings = Settings();
  const UserSettings defaults;
  const UserSettings& s = settings ? *settings : defaults;
  _useColors = s.MentionsUseColorsEnabled;
  _playerEffects = s.MentionsPlayerEffects;
  _roleEffects = s.MentionsRoleEffects;

  if (flags == ::kRebuildAll) {
    MentionTokens.clear();
    MentionInfos.clear();
  } else {
    const auto rebuilt = [flags](Kind kind) {
      switch (kind) {
        case Kind::ROLE: return HasFlag(flags, RebuildMentionTypesFlag::ROLES);
        case Kind::KEYWORD: return HasFlag(flags, RebuildMentionTypesFlag::KEYWORDS);
        case Kind::ACCOUNT:
        // Accounts and players share one flag, so moving from the lobby into the game clears the
        // account mentions before the player ones are added.
        case Kind::PLAYER: return HasFlag(flags, RebuildMentionTypesFlag::PLAYERS);
        default: return false;
      }
    };
    std::erase_if(MentionTokens, [&](const MentionToken& t) { return rebuilt(t.mentionTokenType); });
    std::erase_if(MentionInfos, [&](const MentionInfoPtr& i) { return rebuilt(i->mentionInfoType); });
  }
  if (HasFlag(flags, RebuildMentionTypesFlag::ROLES)) BuildRoles();
  if (HasFlag(flags, RebuildMentionTypesFlag::KEYWORDS)) BuildKeywords();
  if (HasFlag(flags, RebuildMentionTypesFlag::PLAYERS)) BuildPlayers();
}

// The single place where mentions enter the lists. The hash is taken from the finished rich text
// before the object becomes const, so richText must be complete on arrival. The two tokens may be
// equal.
void SharedMentionsProvider::Add(MentionInfo info, const std::string& firstToken, const std::string& secondToken,
                                 int32_t priority) {
  info.hashCode = MentionText::Hash(info.richText);
  auto shared = std::make_shared<const MentionInfo>(std::move(info));
  MentionInfos.push_back(shared);
  for (const std::string* match : {&firstToken, &secondToken}) {
    MentionToken token;
    token.mentionTokenType = shared->mentionInfoType;
    token.priority = priority;
    token.match = *match;
    token.mentionInfo = shared;
    MentionTokens.push_back(std::move(token));
  }
}

void SharedMentionsProvider::BuildRoles() {
  std::vector<std::pair<std::string, RoleInfo>> roles;
  for (const RoleInfo& info : GameServices::Instance().Roles().roleInfos)
    roles.emplace_back(ClientRoleExtensions::ToDisplayString(info.role), info);
  std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::string font = styleTagFont();
  int32_t count = 0;
  for (const auto& [displayName, info] : roles) {
    // Counted before the exclusion test, so excluded roles leave gaps in the ranks; only the order
    // matters.
    const int32_t rank = count++;
    if (std::find(ExcludedRoles.begin(), ExcludedRoles.end(), info.role) != ExcludedRoles.end()) continue;
    const std::string number = std::to_string(static_cast<int32_t>(info.role));
    const std::string icon = _roleEffects == 1 ? "<sprite=\"RoleIcons\" name=\"Role" + number + "\">" : "";
    const std::string name = _useColors ? ClientRoleExtensions::ToColorizedDisplayString(info.role) : displayName;
    MentionInfo mention;
    mention.mentionInfoType = Kind::ROLE;
    mention.richText = styleTagOpenValue + font + "<link=\"r" + number + "\">" + icon + "<b>" + name + "</b></link>" +
                       styleTagCloseValue;
    mention.encodedText = "[[#" + number + "]]";
    mention.humanText = "#" + MentionText::ToLower(displayName);
    // Typing either the short or the full name finds the role; without a short name both tokens
    // are the same.
    const std::string shortName = info.shortRoleName.empty() ? displayName : info.shortRoleName;
    Add(std::move(mention), "#" + shortName, "#" + displayName, rank);
  }
}

void SharedMentionsProvider::BuildKeywords() {
  std::vector<std::pair<std::string, KeywordInfo>> keywords;
  for (const KeywordInfo& info : GameServices::Instance().Keyword().keywordInfo)
    keywords.emplace_back(l10n(info.KeywordKey), info);
  std::stable_sort(keywords.begin(), keywords.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::string font = styleTagFont();
  int32_t count = 0;
  for (const auto& [text, info] : keywords) {
    const std::string shown = _useColors ? "<color=#007AFF><b>" + text + "</b></color>" : "<b>" + text + "</b>";
    MentionInfo mention;
    mention.mentionInfoType = Kind::KEYWORD;
    mention.richText = styleTagOpenValue + font + "<link=\"k" + std::to_string(info.KeywordId) + "\"><b>" + shown +
                       "</b></link>" + styleTagCloseValue;
    mention.encodedText = "[[:" + std::to_string(info.KeywordId) + "]]";
    mention.humanText = ":" + MentionText::ToLower(text);
    // Keywords have no short form, so the same token is stored twice and the candidate search
    // removes the duplicate.
    Add(std::move(mention), ":" + text, ":" + text, count++);
  }
}

void SharedMentionsProvider::BuildPlayers() {
  const GameObservations* store = GameServices::Instance().Sim().info();
  // Build has already removed the old player mentions, so returning here, or in a phase without
  // players, leaves none.
  if (!store) return;
  Kind kind = Kind::NONE;
  if (Gamewise::IsLobbyPhase()) {
    kind = Kind::ACCOUNT;
  } else if (Gamewise::IsPickNamesPhase() || Gamewise::IsGamePhasePlay()) {
    kind = Kind::PLAYER;
  } else {
    return;
  }
  for (int32_t index = 0; index < GameObservations::kMaxPositions; ++index) {
    const DiscussionPlayerState& entry = *store->discussionPlayers[static_cast<size_t>(index)].Data;
    const std::string& needed = kind == Kind::ACCOUNT ? entry.accountName : entry.gameName;
    // Seats without the name this phase needs get no mention.
    if (needed.empty()) continue;
    const int32_t skin = _playerEffects == 1 ? Gamewise::GetSkinIdByPosition(index) : 0;
    PreparePlayerMentions(entry, skin, index, kind);
  }
}

void SharedMentionsProvider::PreparePlayerMentions(const DiscussionPlayerState& entry, int32_t skin, int32_t index,
                                                   MentionInfo::MentionInfoType kind) {
  const std::string& name = IsBlank(entry.gameName) ? entry.accountName : entry.gameName;
  // Seats count from 0 inside and from 1 for the user: index 0 gives "@1" and the code "[[@1]]".
  // The link carries entry.position without that shift.
  const std::string number = std::to_string(index + 1);
  std::string icon;
  if (_playerEffects == 1) {
    icon = "<sprite=\"Cast\" name=\"Skin" + std::to_string(skin) + "\">";
  } else if (_playerEffects == 2) {
    icon = "<sprite=\"PlayerNumbers\" name=\"PlayerNumbers_" + number + "\">";
  }
  // The name is the player's own text: escaped, it shows literally and opens no mark-up.
  const std::string safeName = RichText::EscapeMarkup(name);
  const std::string shown = _useColors ? "<color=#FCCE3B>" + safeName + "</color>" : "<b>" + safeName + "</b>";
  MentionInfo mention;
  mention.mentionInfoType = kind;
  mention.richText = styleTagOpenValue + styleTagFont() + "<link=\"" + (kind == Kind::ACCOUNT ? "a" : "") +
                     std::to_string(entry.position) + "\">" + icon + shown + "</link>" + styleTagCloseValue;
  mention.encodedText = "[[@" + number + "]]";
  // The search texts use the raw name, because they are compared with what the user types; only
  // the displayed form is escaped.
  mention.humanText = "@" + MentionText::ToLower(name);
  Add(std::move(mention), "@" + number, "@" + name, index);
}

// ---- the providers that follow the game ----------------------------------------------------

void FollowingMentionsProvider::RebuildAndUpdateCandidates(RebuildMentionTypesFlag flags) {
  Build(flags);
  UpdateCandidates();
}

void FollowingMentionsProvider::StartHook() {
  // Built before the check below, so roles and keywords are available even when there is no
  // simulation to follow.
  RebuildAndUpdateCandidates(::kRebuildAll);
  SimulationService& service = GameServices::Instance().Sim();
  GameSimulation* sim = service.simulation();
  GameObservations* store = service.info();
  if (!sim || !store) return;
  gameSubscriptions_.push_back(
      store->OnDiscussionPlayerUpdated.Subscribe([this](int32_t, const DiscussionPlayerState&) {
        HandleDiscussionPlayerUpdated();
      }));
  gameSubscriptions_.push_back(
      sim->OnPlayersShuffled.Subscribe([this] { RebuildAndUpdateCandidates(RebuildMentionTypesFlag::PLAYERS); }));
}

// Also ends what derived classes have added, since they store their subscriptions in the same
// list.
void FollowingMentionsProvider::DestroyHook() { gameSubscriptions_.clear(); }

void FollowingMentionsProvider::HandleDiscussionPlayerUpdated() {
  const GameObservations* store = GameServices::Instance().Sim().info();
  // A reshuffle sends every seat; the players are rebuilt once it is over.
  if (store && store->doingShuffle) return;
  RebuildAndUpdateCandidates(RebuildMentionTypesFlag::PLAYERS);
}

void ChatMentionsProvider::StartHook() {
  FollowingMentionsProvider::StartHook();
  gameSubscriptions_.push_back(GameServices::Instance().Cast().OnCharacterCreated.Subscribe(
      [this](int32_t position) { HandleCharacterCreated(position); }));
}

void ChatMentionsProvider::HandleCharacterCreated(int32_t position) {
  if (!Gamewise::IsLobbyOrPickNamesPhase()) return;
  // Rebuilt before the event, so listeners that decode a text in response already get the new
  // mentions.
  RebuildAndUpdateCandidates(RebuildMentionTypesFlag::PLAYERS);
  OnPlayersUpdated.Raise(position);
}
