/*
 * Turns a catalog of kinds and content keys into playing cinematics. Preload parses the JSON into
 * four row lists and Init downloads what their keys need, so the manifest has to have arrived
 * before Init runs. The template getters all go through Lookup, which fills one cache per kind of
 * list. StartCinematic picks a template, instantiates it and records the player, its data and its
 * object together; EndCinematic and ForgetPlayer clear that same group together, and
 * IsCinematicPlaying judges it.
 */
#include "client/game/CinematicService.h"

#include <nlohmann/json.hpp>

#include "client/shell/catalogs/CatalogSupport.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// A kind written by its enumeration name; anything else refuses the row.
template <typename E>
void ReadKind(const nlohmann::json& row, std::string_view member, E& out) {
  // The name is parsed as text, so a row keeps its meaning when enumeration values are renumbered,
  // while renaming an enumerator breaks the rows that use it.
  std::string name;
  detail::Read(row, member, name);
  const std::optional<E> kind = platform::ParseEnum<E>(name);
  if (!kind) throw detail::CatalogFormatError(std::string(member) + " names no kind: \"" + name + "\"");
  out = *kind;
}

// The member pointer `kind` lets one body fill four row types whose kind fields differ in name and
// type. A row is appended only after both reads succeed, so a throw from ReadKind never leaves a
// half-filled row in `out`.
template <typename Row, typename E>
void ReadRows(const nlohmann::json& json, std::string_view list, E Row::*kind, std::string_view kindMember,
              std::vector<Row>& out) {
  detail::ForEachEntry(json, list, [&](const nlohmann::json& e) {
    Row row;
    ReadKind(e, kindMember, row.*kind);
    detail::Read(e, "FetchableKey", row.FetchableKey);
    out.push_back(std::move(row));
  });
}

// The cached template of `key`, else the first row of that kind; `what` names the kind in the
// warnings ("cinematic type", "attacker role", ...). A miss is not cached, so it warns each time.
template <typename Row, typename E>
const platform::Template* Lookup(std::map<E, platform::Template>& cache, const std::vector<Row>* rows, E Row::*kind,
                                 E key, std::string_view what) {
  // The cache is asked before the rows, so a kind already resolved keeps its template even if
  // SetManifest later brings other rows. Map entries do not move when others are added, so the
  // returned pointer stays valid as the cache grows.
  if (auto it = cache.find(key); it != cache.end()) return &it->second;
  const std::string name = platform::EnumToString(key);
  if (rows) {
    for (const Row& row : *rows) {
      if (row.*kind != key) continue;
      // The first row of the kind decides. With two rows for one kind and an unregistered key in
      // the first, the result is null and the second row is not tried.
      if (!platform::Templates::IsRegistered(row.FetchableKey)) {
        Warn("Failed to find Player on the fetchable key " + row.FetchableKey + " for " + std::string(what) + " " + name + ".");
        return nullptr;
      }
      return &cache.emplace(key, platform::Templates::Get(row.FetchableKey)).first->second;
    }
  }
  // Reached with no manifest as well as with a manifest that has no row of this kind; the warning
  // is the same for both.
  Warn("Failed to find Player or asset for " + std::string(what) + " " + name + ".");
  return nullptr;
}

}  // namespace

std::optional<CinematicManifestFlatpacked> CinematicManifestFlatpacked::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CinematicManifestFlatpacked>(
      json, "CinematicPlayers", "CinematicManifestFlatpacked", [&]() -> std::optional<CinematicManifestFlatpacked> {
        CinematicManifestFlatpacked m;
        ReadRows(json, "CinematicPlayers", &CinematicPlayerAsset::CinematicType, "CinematicType", m.CinematicPlayers);
        ReadRows(json, "AttackedPlayers", &AttackedCinematicPlayerAsset::AttackerRole, "AttackerRole", m.AttackedPlayers);
        ReadRows(json, "VisitEffectPlayers", &CinematicVisitEffectPlayerAsset::VisitEffectType, "VisitEffectType",
                 m.VisitEffectPlayers);
        ReadRows(json, "AttackEffectPlayers", &CinematicAttackEffectPlayerAsset::AttackEffectType, "AttackEffectType",
                 m.AttackEffectPlayers);
        return m;
      });
}

int64_t CinematicService::Preload() {
  detail::MetricStart("CINEMATIC_SERVICE_PRELOAD");
  // A failed load marks the service ("Preload failed for CinematicService.") and keeps no manifest.
  PreloadSingleCatalog<CinematicManifestFlatpacked>(
      "CinematicManifestFlatpacked", [this](LoadResult result, std::optional<CinematicManifestFlatpacked> manifest) {
        // On failure the previous manifest value is left as it is, and the load metric is not
        // stopped.
        if (result != LoadResult::Succeeded) return;
        cinematicManifestFlatpacked = std::move(manifest);
        detail::MetricStop("CINEMATIC_SERVICE_PRELOAD");
      });
  return 0;
}

void CinematicService::Init() {
  ServiceCallTrace::Note(name_, "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing CinematicService...");
  detail::MetricStart("CINEMATIC_SERVICE_LOAD");
  // Keys are gathered from all four lists without removing duplicates. Without a manifest the list
  // stays empty and the download call is still made.
  std::vector<std::string> keys;
  if (const CinematicManifestFlatpacked* m = manifest()) {
    for (const auto& row : m->CinematicPlayers) keys.push_back(row.FetchableKey);
    for (const auto& row : m->VisitEffectPlayers) keys.push_back(row.FetchableKey);
    for (const auto& row : m->AttackedPlayers) keys.push_back(row.FetchableKey);
    for (const auto& row : m->AttackEffectPlayers) keys.push_back(row.FetchableKey);
  }
  DownloadDependenciesAsync(keys, [this](LoadResult result) {
    // Readiness is set on success alone, whereas the metric stops on either result.
    if (result == LoadResult::Succeeded) isReady_ = true;
    detail::MetricStop("CINEMATIC_SERVICE_LOAD");
  });
}

const platform::Template* CinematicService::GetCinematicPlayerTemplate(CinematicType type) {
  // An absent manifest becomes a null row list, so Lookup can still answer from its cache and
  // otherwise warns.
  const auto* m = manifest();
  return Lookup(playerLookup, m ? &m->CinematicPlayers : nullptr, &CinematicPlayerAsset::CinematicType, type, "cinematic type");
}

// Keyed by the role of the attacker, not of the player who watches. StartCinematic comes here only
// after the general list had no usable template for an Attacked scene.
const platform::Template* CinematicService::GetCinematicAttackedPlayerTemplate(Role attackerRole) {
  const auto* m = manifest();
  return Lookup(attackedByRolesLookup, m ? &m->AttackedPlayers : nullptr, &AttackedCinematicPlayerAsset::AttackerRole,
                attackerRole, "attacker role");
}

// Hands out the template only: nothing is instantiated and the current player is untouched. The
// same holds for the attack effect getter below.
const platform::Template* CinematicService::GetCinematicVisitEffectPlayerTemplate(CinematicVisitEffect effect) {
  const auto* m = manifest();
  return Lookup(visitEffectLookup, m ? &m->VisitEffectPlayers : nullptr, &CinematicVisitEffectPlayerAsset::VisitEffectType,
                effect, "visit effect");
}

const platform::Template* CinematicService::GetCinematicAttackEffectPlayerTemplate(CinematicAttackEffect effect) {
  const auto* m = manifest();
  return Lookup(attackEffectLookup, m ? &m->AttackEffectPlayers : nullptr,
                &CinematicAttackEffectPlayerAsset::AttackEffectType, effect, "attack effect");
}

// Tries the template of the exact kind first, then the fallbacks, and touches the current-player
// state only once an instantiated player is in hand. A failed start therefore leaves a cinematic
// that is already playing as the current one.
ICinematicPlayerSeam* CinematicService::StartCinematic(std::shared_ptr<const ICinematicData> data) {
  if (!data) {
    Warn("StartCinematic - Cinematic shouldn't be null! ");
    return nullptr;
  }
  const CinematicType type = data->cinematicType();
  const platform::Template* found = GetCinematicPlayerTemplate(type);
  if (!found) {
    // A faction subtype without its own row borrows the general FactionWins player. The data still
    // carries the subtype, so the player can tell which one it was started for.
    if (CinematicTypeExtensions::IsFactionWinsSubtype(type)) {
      Warn("Failed to player for factional subtype " + platform::EnumToString(type) + " so falling back to Faction Wins player");
      found = GetCinematicPlayerTemplate(CinematicType::FactionWins);
    }
    // An Attacked row in the general list wins over the rows by attacker role, because this runs
    // only when that lookup failed. Data of another class than AttackedCinematicData has no role
    // to look up and leaves `found` null.
    if (type == CinematicType::Attacked)
      if (const auto* attacked = dynamic_cast<const AttackedCinematicData*>(data.get()))
        found = GetCinematicAttackedPlayerTemplate(attacked->attackerRole);
  }
  if (!found) return nullptr;

  platform::GameObject* root = found->Instantiate();
  ICinematicPlayerSeam* player = nullptr;
  if (root) {
    // Walks the components by index until one implements the player interface or the index runs
    // past the last. If several do, the first one is taken.
    for (size_t i = 0; !player && root->GetComponentAt(i); ++i) player = dynamic_cast<ICinematicPlayerSeam*>(root->GetComponentAt(i));
  }
  if (!player) {
    // The template builds, but carries no player: a content fault, reported like a missing row.
    Warn("Failed to find Player on the fetchable key " + found->key() + " for cinematic type " + platform::EnumToString(type) + ".");
    // The copy already exists at this point and nothing else refers to it, so it is removed here
    // instead of being left in the scene.
    if (root) platform::Object::DestroyImmediate(root);
    return nullptr;
  }
  // Current before its Init, so that Init already sees itself as the current player.
  currentCinematicPlayer = player;
  currentCinematicData = data;
  startedPlayer_ = player;
  // ICinematicPlayerSeam does not derive from platform::Object, hence the cast across to it. The
  // Ref can tell later that the object was destroyed, which the raw pointers cannot.
  currentPlayerObject_ = platform::Ref<platform::Object>(dynamic_cast<platform::Object*>(player));
  player->Init(data);
  OnCinematic.Raise(player);
  return player;
}

// The guard makes a late end harmless: if A starts, B replaces it and A then ends, A is not the
// current player, so B stays current and no event is raised.
void CinematicService::EndCinematic(ICinematicPlayerSeam* player) {
  if (!player || player != currentCinematicPlayer) return;
  // Raised while the state is still set, so listeners can read the ending player and its data.
  // OnCinematic follows after the clearing, so its listeners already find nothing playing.
  OnCinematicWillEnd.Raise(player);
  currentCinematicPlayer = nullptr;
  currentCinematicData.reset();
  currentPlayerObject_ = {};
  startedPlayer_ = nullptr;
  OnCinematic.Raise(nullptr);
}

// Compares the pointer without calling through it, so it can be used while the player is being
// destroyed.
void CinematicService::ForgetPlayer(ICinematicPlayerSeam* player) {
  if (!player || player != currentCinematicPlayer) return;
  Warn("CinematicService: the current cinematic was destroyed before it ended");
  currentCinematicPlayer = nullptr;
  currentCinematicData.reset();
  currentPlayerObject_ = {};
  startedPlayer_ = nullptr;
}

void CinematicService::DebugSkipCurrentCinematic() {
  // GetCurrentCinematic yields null for a player whose object is gone, so Cleanup is not called on
  // a destroyed one.
  if (ICinematicPlayerSeam* player = GetCurrentCinematic()) player->Cleanup();
}

bool CinematicService::IsCinematicPlaying() const {
  if (!currentCinematicPlayer) return false;
  // A player set from outside (a test, the model) has no object of ours to outlive.
  if (currentCinematicPlayer != startedPlayer_) return true;
  // The raw pointer stays set when the object is destroyed without EndCinematic or ForgetPlayer,
  // so the Ref has the last word.
  return currentPlayerObject_.IsAlive();
}
