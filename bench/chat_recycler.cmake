zire_bench(bench_chat_recycler ${CMAKE_CURRENT_LIST_DIR}/ChatRecyclerBench.cpp DEPS zire_client_ui zire_platform_ui)
