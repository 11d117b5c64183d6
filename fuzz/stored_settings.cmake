zire_fuzz(fuzz_stored_settings ${CMAKE_CURRENT_LIST_DIR}/StoredSettingsFuzz.cpp DEPS zire_foundation)
