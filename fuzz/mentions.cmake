zire_fuzz(fuzz_mentions ${CMAKE_CURRENT_LIST_DIR}/MentionsFuzz.cpp DEPS zire_client_ui)
