zire_fuzz(fuzz_chat_lines ${CMAKE_CURRENT_LIST_DIR}/ChatLinesFuzz.cpp DEPS zire_client_chat)
