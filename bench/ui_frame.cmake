zire_bench(bench_ui_frame ${CMAKE_CURRENT_LIST_DIR}/UiFrameBench.cpp DEPS zire_platform_ui)
