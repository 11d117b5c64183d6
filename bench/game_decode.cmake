zire_bench(bench_game_decode ${CMAKE_CURRENT_LIST_DIR}/GameDecodeBench.cpp DEPS zire_protocol_game zire_client_game)
