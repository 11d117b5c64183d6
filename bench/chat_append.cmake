zire_bench(bench_chat_append ${CMAKE_CURRENT_LIST_DIR}/ChatAppendBench.cpp DEPS zire_client_game)
