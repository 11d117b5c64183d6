#pragma once
// The mention engine of the text boxes that let a player name another player, a role or a game
// keyword: chat, whispers, elder tells, the last will, the death note and the notepad.
//
// A mention has two forms. Inside a text box and in a shown line it is one styled rich-text
// span with a link ("<style=Mention><font=...><link=\"r9\">...</link></font></style>"); in
// everything sent to the game server or stored it is a short code: "[[@n]]" a player by seat + 1,
// "[[#n]]" a role by its one-byte value, "[[:n]]" a keyword by id. A provider knows every
// mention of the current game, matches what the user types after "@", "#" or ":" against them,
// expands a chosen candidate into its span, removes spans that were broken by an edit, and
// converts whole texts between the two forms (EncodeText before sending or saving, DecodeText
// before showing).
//
// Positions given to and reported by HandleTextUpdated, ExpandMention and OnExpandText are
// string indices of the text box: UTF-16 code units, as FWK_InputField counts them.
//
// A player's name enters the rich text with its angle brackets escaped, so a name cannot open
// a link, a sprite or a size of its own; the codes and the typed forms keep the plain name.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/seams/MentionCodecSeam.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/roles/RoleEnums.h"

class UserSettings;
struct FWK_FontData;

struct MentionInfo {
  enum class MentionInfoType : uint8_t { NONE = 0, ROLE = 1, ACCOUNT = 2, PLAYER = 3, KEYWORD = 4 };

  MentionInfoType mentionInfoType = MentionInfoType::NONE;
  std::string richText;
  std::string encodedText;
  // The identity of a mention within one run: a hash of the lower-cased rich text.
  size_t hashCode = 0;
  // The trigger character and the lower-cased plain name ("@ann", "#jailor", ":coven").
  std::string humanText;
};

using MentionInfoPtr = std::shared_ptr<const MentionInfo>;

struct MentionToken {
  using MentionTokenType = MentionInfo::MentionInfoType;

  MentionTokenType mentionTokenType = MentionTokenType::NONE;
  int32_t priority = -1;
  std::string match;
  int32_t matchIndexRegister = -1;  // working value of the candidate search
  MentionInfoPtr mentionInfo;
};

// The state of the latest evaluation of a text: the trigger at or before the caret and what
// surrounds the caret. Indices are UTF-16 units.
struct MentionMatchInfo {
  std::u16string fullText;
  std::u16string matchString;
  int32_t stringPosition = -1;
  int32_t matchIndex = -1;
  char16_t matchToken = 0;  // 0: no match
  bool endsWithSubmissionCharacter = false;
  bool followedBySubmissionCharacter = false;
  bool endsWithPunctuationCharacter = false;
  bool followedByPunctuationCharacter = false;

  bool AnyNeighbour() const {
    return endsWithSubmissionCharacter || followedBySubmissionCharacter || endsWithPunctuationCharacter ||
           followedByPunctuationCharacter;
  }
};

enum class RebuildMentionTypesFlag : uint8_t { NONE = 0, ROLES = 1, KEYWORDS = 2, PLAYERS = 4 };
constexpr RebuildMentionTypesFlag operator|(RebuildMentionTypesFlag a, RebuildMentionTypesFlag b) {
  return static_cast<RebuildMentionTypesFlag>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(RebuildMentionTypesFlag flags, RebuildMentionTypesFlag flag) {
  return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}
inline constexpr RebuildMentionTypesFlag kRebuildAll = static_cast<RebuildMentionTypesFlag>(7);
inline constexpr RebuildMentionTypesFlag kRebuildKeywordsAndPlayers = static_cast<RebuildMentionTypesFlag>(6);

class MentionsProvider : public UIController, public IMentionCodecSeam {
 public:
  static constexpr const char* kStyleMention = "<style=Mention>";
  static constexpr const char* kStyleMentionMono = "<style=MentionMono>";
  static constexpr const char* kStyleMentionList = "<style=MentionList>";
  static constexpr const char* kStyleClose = "</font></style>";
  static constexpr const char* kDefaultFontTag = "<font=\"Game SDF\">";

  platform::Event<const std::string&, int32_t> OnExpandText;
  platform::Event<const std::vector<MentionInfoPtr>&> OnCandidatesUpdated;
  platform::Event<> OnRebuild;
  platform::Event<int32_t> OnPlayersUpdated;

  std::string styleTagOpenValue = kStyleMention;
  std::string styleTagListOpen = kStyleMentionList;
  std::string styleTagCloseValue = kStyleClose;

  std::vector<MentionToken> MentionTokens;
  std::vector<MentionInfoPtr> MentionInfos;
  const std::vector<Role> ExcludedRoles{Role::NONE,
                                        Role::UNKNOWN,
                                        Role::ANONYMOUS_VOTES,
                                        Role::FAST_MODE,
                                        Role::GHOST_ZERA,
                                        Role::HANGMAN,
                                        Role::KILLER_ROLES_HIDDEN,
                                        Role::NO_ZERA_HANGED,
                                        Role::ONE_TRIAL_PER_DAY,
                                        Role::ROLES_ON_DEATH_HIDDEN,
                                        Role::SLOW_MODE,
                                        Role::ZERA_TRAITOR,
                                        Role::VIP,
                                        Role::ROLE_COUNT};
  static constexpr std::u16string_view ExpansionTokens = u"@#:";

  MentionsProvider();
  ~MentionsProvider() override;

  // ---- IMentionsProviderSeam
  std::string styleTagOpen() const override { return styleTagOpenValue; }
  std::string styleTagClose() const override { return styleTagCloseValue; }
  std::string EncodeText(const std::string& text) override;
  std::string DecodeText(const std::string& text) override;
  // ---- IMentionCodecSeam
  void SetStyleTagOpen(std::string tag) override { styleTagOpenValue = std::move(tag); }
  void RebuildTables(int32_t flags) override { Build(static_cast<RebuildMentionTypesFlag>(flags & 7)); }

  // The speaker's inline headshot (the Jailor's for the Jailor's own voice) in front of a line.
  std::string DecodeSpeaker(const std::string& encodedText, int32_t position, bool isAlive) const;

  virtual void Build(RebuildMentionTypesFlag flags);
  virtual void HandleTextUpdated(const std::string& fullText, int32_t stringPosition);
  virtual void ExpandMention(const std::string& fullText, int32_t stringPosition, const MentionInfoPtr& mentionInfo);
  const std::vector<MentionInfoPtr>& GetCandidates() const { return _candidates; }
  const std::vector<MentionInfoPtr>& textualMentionInfos() const { return _textualMentionInfos; }
  const MentionMatchInfo& matchInfo() const { return _matchInfo; }
  bool isInitialized() const { return _isInitialized; }

  std::string styleTagFont() const;
  std::string GetFontString() const;
  std::string GetFontWithMentionMaterialString() const;
  // The style open tag of the colour setting.
  static std::string StyleOpenFor(bool useColors) { return useColors ? kStyleMention : kStyleMentionMono; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  virtual void StartHook();
  virtual void EnableHook();
  virtual void DestroyHook();

  // The candidate search on the current match.
  void UpdateCandidates();
  void UpdateMatchInfo(std::u16string fullText, int32_t stringPosition);
  // Removes broken and stale spans from the text; true when it changed the text.
  bool ValidateTextualMentions(std::u16string& text, int32_t& caret);
  void HandleGameInfoChanged(const GameInfo& info);
  // The player's settings; null before the home services are up (the defaults apply then).
  static const UserSettings* Settings();

  std::vector<MentionInfoPtr> _candidates;
  std::vector<MentionInfoPtr> _textualMentionInfos;
  bool _isInitialized = false;
  MentionMatchInfo _matchInfo;
  std::vector<MentionToken*> _updateCandidateTokens;
  std::set<const MentionInfo*> _updateCandidateMentions;

 private:
  // The expansion of the first candidate into the text; false (logged) without a candidate.
  bool ExpandCandidate(std::u16string& text, int32_t& caret);
  bool ExpandInfo(const MentionInfoPtr& info, std::u16string& text, int32_t& caret);
  void EncodeWith(std::string& text, const std::vector<MentionInfoPtr>& infos) const;
  // The text with every known code replaced; true when a "[[" that is no known code is left.
  bool DecodeWithKnown(const std::string& text, std::string& out);

  platform::Subscription gameInfoChanged_;
  bool started_ = false;
};

// Builds mentions from the role catalogue, the keywords and the discussion players, with the
// mention settings copied at the start of every build.
class SharedMentionsProvider : public MentionsProvider {
 public:
  void Build(RebuildMentionTypesFlag flags) override;

 protected:
  bool _useColors = true;
  int32_t _playerEffects = 0;
  int32_t _roleEffects = 0;

 private:
  void BuildRoles();
  void BuildKeywords();
  void BuildPlayers();
  void PreparePlayerMentions(const DiscussionPlayerState& entry, int32_t skin, int32_t index,
                             MentionInfo::MentionInfoType kind);
  void Add(MentionInfo info, const std::string& firstToken, const std::string& secondToken, int32_t priority);
};

// Follows the discussion players and the reshuffles of the current game.
class FollowingMentionsProvider : public SharedMentionsProvider {
 public:
  void RebuildAndUpdateCandidates(RebuildMentionTypesFlag flags);

 protected:
  void StartHook() override;
  void DestroyHook() override;
  void HandleDiscussionPlayerUpdated();

  std::vector<platform::Subscription> gameSubscriptions_;
};

// The chat box's provider; it also follows the characters the cast creates before the game.
class ChatMentionsProvider final : public FollowingMentionsProvider {
 public:
  // A character was created at a seat: during the lobby or name picking the players are
  // rebuilt and the seat is announced to the open chat lines.
  void HandleCharacterCreated(int32_t position);

 protected:
  void StartHook() override;
};

// The provider of the last will, death note and notepad boxes.
class LWDNNP_MentionsProvider final : public FollowingMentionsProvider {};

namespace MentionText {
// Lower case for comparing names: ASCII, Latin-1 and basic Cyrillic and Greek letters.
std::u16string ToLower(std::u16string_view text);
std::string ToLower(std::string_view text);
size_t Hash(std::string_view richText);
}  // namespace MentionText
