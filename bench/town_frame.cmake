# The lobby's town: fifteen walking characters with their nametags, the houses and the camera
# rig, drawn through the null renderer. Its scene is the world tests' (the support library comes
# from pooled_chat.cmake in a benchmark build without the tests).
zire_bench(bench_town_frame ${CMAKE_CURRENT_LIST_DIR}/TownFrameBench.cpp DEPS zire_client_world zire_test_support)
# The town's render and sorting layers come from the shipped layer table.
target_compile_definitions(bench_town_frame PRIVATE ZIRE_BENCH_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
