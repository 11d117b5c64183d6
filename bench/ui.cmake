zire_bench(bench_ui ${CMAKE_CURRENT_LIST_DIR}/UiFrameBench.cpp DEPS zire_platform_ui zire_platform_content)
