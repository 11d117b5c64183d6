zire_fuzz(fuzz_home_frames ${CMAKE_CURRENT_LIST_DIR}/HomeFrameFuzz.cpp DEPS zire_protocol_home)
