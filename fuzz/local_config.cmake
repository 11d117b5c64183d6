zire_fuzz(fuzz_local_config ${CMAKE_CURRENT_LIST_DIR}/LocalConfigFuzz.cpp DEPS zire_client_shell)
