zire_bench(bench_home_frames ${CMAKE_CURRENT_LIST_DIR}/HomeFrameBench.cpp DEPS zire_protocol_home)
