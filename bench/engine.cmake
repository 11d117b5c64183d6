zire_bench(bench_engine ${CMAKE_CURRENT_LIST_DIR}/EngineBench.cpp DEPS zire_platform_core)
