# The client's frames through a whole scripted game, headless, with the local servers in this
# process: the longest frame and how many took longer than a 60 Hz frame.
zire_bench(bench_whole_game ${CMAKE_CURRENT_LIST_DIR}/WholeGameFrameBench.cpp DEPS zire_client_app zire_testserver zire_platform_sdl)
target_compile_definitions(bench_whole_game PRIVATE ZIRE_BENCH_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
