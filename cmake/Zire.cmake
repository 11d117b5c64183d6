# Shared build helpers: every folder is one library, every test folder one executable.

set(ZIRE_WARNINGS -Wall -Wextra -Wpedantic)

if(ZIRE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZIRE_TSAN)
  if(ZIRE_SANITIZE OR ZIRE_FUZZ)
    message(FATAL_ERROR "ZIRE_TSAN cannot be combined with ZIRE_SANITIZE or ZIRE_FUZZ: use a build folder of its own")
  endif()
  # ThreadSanitizer for the suites that run threads (transport, sockets, test servers). A report
  # fails the test, so a race found once is not lost in the output.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(ZIRE_FUZZ)
  # Instrument everything the fuzz targets reach; the targets add the fuzzer main. The first
  # undefined-behaviour report stops the run, so libFuzzer writes the input as a reproducer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# zire_library(<target> [DEPS <targets...>])
# Builds every *.cpp of the calling folder into <target>; a folder that has only headers
# becomes an INTERFACE library. Include paths are rooted at the repository, so code says
# #include "foundation/codec/ByteCodec.h".
function(zire_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${ZIRE_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zire_test_folder(<name> DEPS <targets...>)
# One GoogleTest executable per tests/<name>/ folder, from every *.cpp in it.
# RESOURCE_LOCK names a resource the folder's tests hold (fixed ports, say): ctest runs them one
# at a time among themselves, still beside every other program's tests.
function(zire_test_folder name)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${name})
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${ZIRE_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} zire_test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE ZIRE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ZIRE_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content" ${lock})
endfunction()

# zire_bench(<name> <source> DEPS <targets...>)
function(zire_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${ZIRE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zire_fuzz(<name> <source> DEPS <targets...>): a libFuzzer target (clang only).
function(zire_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
