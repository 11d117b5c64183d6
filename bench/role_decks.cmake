zire_bench(bench_role_decks ${CMAKE_CURRENT_LIST_DIR}/RoleDeckBench.cpp DEPS zire_rules)
