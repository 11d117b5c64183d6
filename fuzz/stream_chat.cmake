zire_fuzz(fuzz_stream_chat ${CMAKE_CURRENT_LIST_DIR}/StreamChatFuzz.cpp DEPS zire_platform_net)
