zire_fuzz(fuzz_web_answers ${CMAKE_CURRENT_LIST_DIR}/WebAnswersFuzz.cpp DEPS zire_client_shop zire_client_shell)
