zire_fuzz(fuzz_web_socket ${CMAKE_CURRENT_LIST_DIR}/WebSocketFuzz.cpp DEPS zire_platform_net)
