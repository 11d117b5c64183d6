// Dealing and checking a full 15-player deck with one reused resolver, as the lobby and the
// dealer do.

#include <benchmark/benchmark.h>

#include "foundation/codec/Random.h"
#include "rules/decks/RoleDeckResolver.h"

namespace {

// A typical full lobby: a few fixed roles, the specific buckets, the broad ones and two Any.
RoleDeckBuilder FullDeck() {
  RoleDeckBuilder deck;
  deck.roles = {Role::JAILOR,          Role::ZERA_INVESTIGATIVE, Role::ZERA_INVESTIGATIVE, Role::ZERA_PROTECTIVE,
                Role::ZERA_KILLING,    Role::ZERA_SUPPORT,       Role::ZERA_POWER,         Role::RANDOM_ZERA,
                Role::COVENLEADER,     Role::COVEN_KILLING,      Role::RANDOM_COVEN,       Role::RANDOM_COVEN,
                Role::NEUTRAL_KILLING, Role::ANY,                Role::ANY};
  deck.bannedRoles = {Role::SPY, Role::WEREWOLF};
  deck.modifierCards = {Role::VIP};
  return deck;
}

void BM_ResolveFullDeck(benchmark::State& state) {
  const RoleDeckBuilder deck = FullDeck();
  RoleDeckResolver resolver;
  SeededRandom rng(20240611);
  for (auto _ : state) {
    const std::vector<Role>& dealt = resolver.ResolveRoles(deck, rng);
    benchmark::DoNotOptimize(dealt.data());
  }
}
BENCHMARK(BM_ResolveFullDeck);

void BM_CanAddRoleToFullDeck(benchmark::State& state) {
  RoleDeckBuilder deck = FullDeck();
  deck.roles.pop_back();
  RoleDeckResolver resolver;
  for (auto _ : state) {
    RoleDeckCheck check = resolver.CanAddRole(deck, Role::ANY);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CanAddRoleToFullDeck);

}  // namespace
