zire_fuzz(fuzz_observations ${CMAKE_CURRENT_LIST_DIR}/ObservationFuzz.cpp DEPS zire_rules)
