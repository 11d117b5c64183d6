zire_fuzz(fuzz_rich_text ${CMAKE_CURRENT_LIST_DIR}/RichTextFuzz.cpp DEPS zire_foundation)
