zire_fuzz(fuzz_home_incoming ${CMAKE_CURRENT_LIST_DIR}/HomeIncomingFuzz.cpp DEPS zire_protocol_home)
