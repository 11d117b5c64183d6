zire_fuzz(fuzz_xml_data_tables ${CMAKE_CURRENT_LIST_DIR}/XmlDataTablesFuzz.cpp DEPS zire_foundation)
