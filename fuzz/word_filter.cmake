zire_fuzz(fuzz_word_filter ${CMAKE_CURRENT_LIST_DIR}/WordFilterFuzz.cpp DEPS zire_foundation)
