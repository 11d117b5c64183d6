# The chat window runs on the screen fixture's registries; a benchmark build without the tests
# brings the support library in itself.
if(NOT TARGET zire_screen_fixture)
  find_package(GTest REQUIRED)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_BINARY_DIR}/bench/support)
endif()
zire_bench(bench_pooled_chat ${CMAKE_CURRENT_LIST_DIR}/PooledChatBench.cpp DEPS zire_client_chat zire_screen_fixture)
