zire_bench(bench_game_model ${CMAKE_CURRENT_LIST_DIR}/GameModelBench.cpp DEPS zire_client_game)
