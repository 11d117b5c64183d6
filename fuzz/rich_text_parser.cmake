zire_fuzz(fuzz_rich_text_parser ${CMAKE_CURRENT_LIST_DIR}/RichTextParserFuzz.cpp DEPS zire_platform_ui)
