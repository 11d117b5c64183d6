# Shared build helpers: every folder is one library, every test folder one executable.

set(ZIRE_WARNINGS -Wall -Wextra -Wpedantic)

# The folders' libraries are thin archives: an archive names its object files rather than
# holding a second copy of each, which took a third of a sanitizer build's disk. Every program
# links in the build folder that made them, so the objects are always where the archive says.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(ZIRE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND ZIRE_SANITIZE)
  # GCC sizes its garbage collector to the machine: with plenty of memory a translation unit
  # grows to twice its live data before a collection, and a unity batch of the client's heaviest
  # files took 1.3 GB under the sanitizers. Collecting sooner takes about a third off the peak for
  # a fifth more compile time (a batch of six of the game's files: 26 s and 1.32 GB by default,
  # 30 s and 1.09 GB at 50%, 36 s and 0.93 GB at 20%), so eight compilers at once fit a small
  # machine. The play build goes without: at -O2 -g it took a third more compile time (3,390
  # CPU-seconds rather than 2,570) to bring its peak from 1.5 to 1.15 GB.
  add_compile_options(--param=ggc-min-expand=20 --param=ggc-min-heapsize=65536)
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
  # Without the function-type check: clang 14 cannot emit its prologue data beside the
  # coverage tables in some files ("Cannot represent a difference across sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Precompiled headers (ZIRE_PCH): every library shares one of the standard headers, every test
# program one of the standard headers and GoogleTest. Each is built once, by a target of its
# own with the same flags, and reused by the rest. Only headers that change nothing but the
# compile time go in: the project's own headers stay out, so a file still says what it uses
# (the ccache development builds, which go without, check that).
set(ZIRE_PCH_STANDARD <algorithm> <array> <cstddef> <cstdint> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>)
# The JSON header takes seconds to parse, and the content system's catalogs bring it into four
# of five files of the client and of the home protocol (and their tests), but into hardly any
# below them: the folders matched here get precompiled headers with it, the rest go without
# (a file that does not use it would still pay for the instantiations it leaves pending).
set(ZIRE_PCH_JSON_FOLDERS "^(client|protocol/home|apps/client|tests/client|tests/e2e)(/|$)")

# Whether <target>, or what it links, defines feature-test macros (SDL's _XOPEN_SOURCE, say):
# they change what the C headers declare, so GCC refuses a header precompiled without them. A
# package's imported target is seen only in its own folder, so a target found to have them is
# marked for the targets that link it.
function(zire_defines_feature_macros out target)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  set(found FALSE)
  while(pending)
    list(POP_FRONT pending item)
    if(NOT TARGET "${item}" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(marked ${item} ZIRE_FEATURE_MACROS)
    if(marked)
      set(found TRUE)
    endif()
    foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
      get_target_property(values ${item} ${property})
      if(values AND "${values}" MATCHES "(^|;)(-D)?_[A-Z0-9]+_SOURCE")
        set(found TRUE)
      endif()
    endforeach()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# zire_precompiled_headers(<target> LIBRARY|TEST)
function(zire_precompiled_headers target kind)
  if(NOT ZIRE_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    set(owner zire_pch_test)
    set(headers ${ZIRE_PCH_STANDARD} <gtest/gtest.h>)
    set(deps GTest::gtest)
  else()
    set(owner zire_pch_library)
    set(headers ${ZIRE_PCH_STANDARD})
    set(deps)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "${ZIRE_PCH_JSON_FOLDERS}")
    string(APPEND owner _json)
    list(APPEND headers <nlohmann/json.hpp>)
    list(APPEND deps nlohmann_json::nlohmann_json)
  endif()
  if(NOT TARGET ${owner})
    # Its flags are the ones every folder inherits from the top one.
    set(source ${PROJECT_BINARY_DIR}/${owner}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The object that precompiles ${owner}'s headers.\n")
    add_library(${owner} OBJECT ${source})
    target_compile_options(${owner} PRIVATE ${ZIRE_WARNINGS})
    target_link_libraries(${owner} PRIVATE ${deps})
    target_precompile_headers(${owner} PRIVATE ${headers})
    if(kind STREQUAL "TEST")
      # Built at the test side's level: a header precompiled with other optimisation macros
      # would be passed over.
      zire_test_side_optimisation(${owner})
    endif()
  endif()
  zire_defines_feature_macros(own ${target})
  if(own)
    set_property(TARGET ${target} PROPERTY ZIRE_FEATURE_MACROS TRUE)
    target_precompile_headers(${target} PRIVATE ${headers})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# zire_test_side_optimisation(<target>): in the sanitizer build, code that only drives the
# checks (test programs, their support libraries, benchmarks compiled to keep them compiling)
# builds at -O0: it is half the build's compile time, and a third of that goes to optimising
# test bodies whose run time is spent in the libraries they call, which stay at the build's
# level. The sanitizers instrument it all the same.
function(zire_test_side_optimisation target)
  if(ZIRE_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Unity builds (ZIRE_UNITY): a library or a test program compiles its files a few to a
# translation unit. The headers of a file cost it more than its own code does, and in a batch they
# are parsed, and their templates instantiated, once. TestBatches.py picks the batches: only files
# whose file-local names cannot meet share one, so a helper never clashes with, or silently
# overloads, a neighbour's. A file with flags of its own (compile options or definitions, no
# precompiled header, SKIP_UNITY_BUILD_INCLUSION) compiles alone. Editing a batched file re-runs
# the configuration (its names may have changed). The batch sizes keep every compiler under 1 GB
# under the sanitizers (docs/building.md has the figures); a folder whose files are heavier sets
# a smaller one with zire_library's BATCH.
set(ZIRE_UNITY_BATCH_SIZE 4 CACHE STRING "Files per translation unit in the test programs' unity builds")
set(ZIRE_LIBRARY_BATCH_SIZE 4 CACHE STRING "Files per translation unit in the libraries' unity builds")
if(ZIRE_UNITY)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    message(STATUS "No Python 3: every file compiles alone")
  endif()
endif()

# zire_unity_batches(<target> <files per batch>): run at the end of the folder's CMakeLists.txt
# (zire_library defers it there), so the source properties set after the target are seen.
function(zire_unity_batches target size)
  if(NOT ZIRE_UNITY OR NOT Python3_Interpreter_FOUND OR size LESS 2)
    return()
  endif()
  get_target_property(all_sources ${target} SOURCES)
  set(sources)
  foreach(source IN LISTS all_sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    if(NOT path MATCHES "\\.cpp$" OR path MATCHES "^${CMAKE_CURRENT_BINARY_DIR}/")
      continue()
    endif()
    set(own)
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS SKIP_PRECOMPILE_HEADERS
                     SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY)
      get_source_file_property(value ${source} ${property})
      if(value)
        set(own TRUE)
      endif()
    endforeach()
    if(NOT own)
      list(APPEND sources ${path})
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(script ${PROJECT_SOURCE_DIR}/cmake/TestBatches.py)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} ${size} ${PROJECT_SOURCE_DIR} ${sources}
    OUTPUT_VARIABLE lines RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "TestBatches.py could not batch ${target}'s files")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script} ${sources})
  string(REPLACE "\n" ";" lines "${lines}")
  set(batches)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+) (.+)$")
      set(batch ${CMAKE_MATCH_1})
      string(APPEND batch_${batch} "#include \"${CMAKE_MATCH_2}\"\n")
      list(APPEND batches ${batch})
      set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch IN LISTS batches)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_batch_${batch}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Files compiled together (see zire_unity_batches).\n${batch_${batch}}")
    target_sources(${target} PRIVATE ${source})
    # GCC takes every file a batch includes for a header, and warns of each type that holds one
    # with internal linkage (a coroutine's frame, a struct over an anonymous namespace's type),
    # which would be a fault only in a header that two translation units include.
    set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
  endforeach()
endfunction()

# zire_test_batches(<target> [<files per batch>]) and zire_library_batches(<target> [<files per
# batch>]): a test program's or a library's unity batches, of ZIRE_UNITY_BATCH_SIZE or
# ZIRE_LIBRARY_BATCH_SIZE files unless given, made once the calling folder's CMakeLists.txt is read.
function(zire_test_batches target)
  zire_deferred_batches(${target} ${ARGN} ${ZIRE_UNITY_BATCH_SIZE})
endfunction()
function(zire_library_batches target)
  zire_deferred_batches(${target} ${ARGN} ${ZIRE_LIBRARY_BATCH_SIZE})
endfunction()
# The first size given wins. A deferred call reads its arguments when it runs: the values go in now.
function(zire_deferred_batches target size)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zire_unity_batches [[${target}]] [[${size}]])")
endfunction()

# zire_library(<target> [BATCH <files per batch>] [DEPS <targets...>])
# Builds every *.cpp of the calling folder into <target>; a folder that has only headers
# becomes an INTERFACE library. Include paths are rooted at the repository, so code says
# #include "foundation/codec/ByteCodec.h". BATCH sets the folder's unity batch size.
function(zire_library target)
  cmake_parse_arguments(ARG "" "BATCH" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${ZIRE_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    zire_precompiled_headers(${target} LIBRARY)
    if(NOT DEFINED ARG_BATCH)
      set(ARG_BATCH ${ZIRE_LIBRARY_BATCH_SIZE})
    endif()
    zire_library_batches(${target} ${ARG_BATCH})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zire_test_folder(<name> [BATCH <files per batch>] DEPS <targets...>)
# One GoogleTest executable per tests/<name>/ folder, from every *.cpp in it.
# RESOURCE_LOCK names a resource the folder's tests hold (fixed ports, say): ctest runs them one
# at a time among themselves, still beside every other program's tests.
function(zire_test_folder name)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK;BATCH" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(NOT DEFINED ARG_BATCH)
    set(ARG_BATCH ${ZIRE_UNITY_BATCH_SIZE})
  endif()
  set(target tests_${name})
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${ZIRE_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} zire_test_support zire_test_data_dir GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE ZIRE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  zire_precompiled_headers(${target} TEST)
  zire_test_side_optimisation(${target})
  zire_test_batches(${target} ${ARG_BATCH})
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
  # The sanitizer build compiles the benchmarks only to keep them compiling; their numbers
  # come from a build of their own.
  zire_test_side_optimisation(${name})
endfunction()

# zire_fuzz(<name> <source> DEPS <targets...>): a libFuzzer target (clang only). Without
# ZIRE_FUZZ the source is still compiled, unoptimised and never linked, so a change that breaks
# a fuzz target shows in every build with the tests.
function(zire_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT ZIRE_FUZZ)
    add_library(${name}_compile_check OBJECT ${source})
    target_compile_options(${name}_compile_check PRIVATE -O0)
    target_link_libraries(${name}_compile_check PRIVATE ${ARG_DEPS})
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZIRE_FUZZ_TARGETS ${name})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize=function
                                           -fno-sanitize-recover=all)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
