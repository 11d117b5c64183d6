# The lobby's town as the client builds it: the client itself in a full lobby, headless, with the
# local servers in this process; the world's draw lists through the null renderer.
zire_bench(bench_town_frame ${CMAKE_CURRENT_LIST_DIR}/TownFrameBench.cpp DEPS zire_client_app zire_testserver)
target_compile_definitions(bench_town_frame PRIVATE ZIRE_BENCH_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
