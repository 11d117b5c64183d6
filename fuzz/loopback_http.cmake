zire_fuzz(fuzz_loopback_http ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpFuzz.cpp DEPS zire_platform_net)
