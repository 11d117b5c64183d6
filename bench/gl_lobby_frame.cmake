# The client in the lobby of a full game, with the local servers in this process, drawn through
# the GL renderer into a hidden window.
zire_bench(bench_gl_lobby_frame ${CMAKE_CURRENT_LIST_DIR}/GlLobbyFrameBench.cpp DEPS zire_client_app zire_testserver zire_platform_sdl)
target_compile_definitions(bench_gl_lobby_frame PRIVATE ZIRE_BENCH_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
