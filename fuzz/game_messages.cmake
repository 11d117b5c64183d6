zire_fuzz(fuzz_game_messages ${CMAKE_CURRENT_LIST_DIR}/GameMessageFuzz.cpp DEPS zire_protocol_game)
