zire_bench(bench_pooled_chat ${CMAKE_CURRENT_LIST_DIR}/PooledChatBench.cpp DEPS zire_client_chat zire_screen_fixture)
