zire_bench(bench_rudp ${CMAKE_CURRENT_LIST_DIR}/RudpBench.cpp DEPS zire_platform_net)
