zire_fuzz(fuzz_rules_records ${CMAKE_CURRENT_LIST_DIR}/RulesRecordsFuzz.cpp DEPS zire_rules)
