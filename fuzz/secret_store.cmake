zire_fuzz(fuzz_secret_store ${CMAKE_CURRENT_LIST_DIR}/SecretStoreFuzz.cpp DEPS zire_platform_device)
