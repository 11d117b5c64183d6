#pragma once
// The user settings whose change re-renders the mentions of a shown text, each with the mention
// kinds it touches: the font and the coloured-mentions switch all of them, the role setting the
// roles, the player setting `playerKinds`, and (for views that show speaker effects) the
// speaker effects the players. `rebuild` gets the kinds as IMentionCodecSeam's flags; `listen`
// is called with each event and its handler, so the caller keeps the subscriptions its own way
// (a component's Listen, or a subscription set).

#include <cstdint>
#include <functional>
#include <utility>

#include "client/ui/seams/MentionCodecSeam.h"
#include "foundation/settings/UserSettings.h"

template <typename ListenFn>
void ListenToMentionSettings(UserSettings& settings, ListenFn&& listen, std::function<void(int32_t)> rebuild,
                             bool speakerEffects, int32_t playerKinds = IMentionCodecSeam::kRebuildPlayers) {
  const auto kinds = [&rebuild](int32_t flags) { return [rebuild, flags](auto&&...) { rebuild(flags); }; };
  listen(settings.OnFontSettingChanged, kinds(IMentionCodecSeam::kRebuildAll));
  if (speakerEffects) listen(settings.OnSpeakerEffectsSettingChanged, kinds(IMentionCodecSeam::kRebuildPlayers));
  listen(settings.OnMentionsRoleSettingChanged, kinds(IMentionCodecSeam::kRebuildRoles));
  listen(settings.OnMentionsPlayerSettingChanged, kinds(playerKinds));
  listen(settings.OnMentionsUseColorsEnabledSettingChanged, kinds(IMentionCodecSeam::kRebuildAll));
}
