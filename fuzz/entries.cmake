zire_fuzz(fuzz_entries ${CMAKE_CURRENT_LIST_DIR}/EntriesFuzz.cpp DEPS zire_rules)
