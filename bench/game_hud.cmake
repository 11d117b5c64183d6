# The game scene's HUD, built on the screen fixture's registries (brought in by pooled_chat.cmake
# in a benchmark build without the tests).
zire_bench(bench_game_hud ${CMAKE_CURRENT_LIST_DIR}/GameHudBench.cpp DEPS zire_client_hud zire_client_chat zire_client_roles zire_screen_fixture)
# The frame in which the game leaves its lobby for the first day, with and without the canvases
# built ahead.
zire_bench(bench_first_day ${CMAKE_CURRENT_LIST_DIR}/FirstDayCanvasBench.cpp DEPS zire_client_hud zire_client_chat zire_client_roles zire_screen_fixture)
