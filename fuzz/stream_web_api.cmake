zire_fuzz(fuzz_stream_web_api ${CMAKE_CURRENT_LIST_DIR}/StreamWebApiFuzz.cpp DEPS zire_platform_net)
