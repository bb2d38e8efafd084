# harlox_library(name deps...) builds src/<name>/*.cpp into harlox_<name>.
function(harlox_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(deps)
  foreach(d IN LISTS ARGN)
    if(TARGET harlox_${d})
      list(APPEND deps harlox_${d})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HARLOX_LIBRARY_NAMES ${name})
  set_property(GLOBAL PROPERTY HARLOX_DEPENDS_${name} ${ARGN})
  if(srcs)
    add_library(harlox_${name} STATIC ${srcs})
    set_property(GLOBAL APPEND PROPERTY HARLOX_STATIC_LIBRARIES harlox_${name})
    target_include_directories(harlox_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(harlox_${name} PUBLIC ${deps})
    # Above the library that builds the precompiled headers, its are reused.
    if(HARLOX_PRECOMPILED_HEADERS_OF)
      target_precompile_headers(harlox_${name} REUSE_FROM ${HARLOX_PRECOMPILED_HEADERS_OF})
    endif()
  else()
    add_library(harlox_${name} INTERFACE)
    target_include_directories(harlox_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(harlox_${name} INTERFACE ${deps})
  endif()
endfunction()

# harlox_linked(out libs...) sets out to the libraries that linking libs
# brings in, theirs included, lowest layer first (the order they were
# declared in).
function(harlox_linked out)
  set(todo ${ARGN})
  set(seen)
  while(todo)
    list(POP_FRONT todo d)
    if(NOT d IN_LIST seen)
      list(APPEND seen ${d})
      get_property(deps GLOBAL PROPERTY HARLOX_DEPENDS_${d})
      list(APPEND todo ${deps})
    endif()
  endwhile()
  get_property(all GLOBAL PROPERTY HARLOX_LIBRARY_NAMES)
  set(ordered)
  foreach(n IN LISTS all)
    if(n IN_LIST seen)
      list(APPEND ordered ${n})
    endif()
  endforeach()
  set(${out} ${ordered} PARENT_SCOPE)
endfunction()

# harlox_tests(folder [TIMEOUT seconds] [SHARDS n | EACH [SETUP suite]] libs...) builds
# every tests/<folder>/*_test.cpp into one test program, <folder>_tests (a
# "/" in the folder becomes "_"), linked with the libraries it tests (theirs
# come along) and the shared test support library (which brings main), and
# built with the precompiled header of the support library. Its reset before
# each test, testing::reset_linked_state(), is written here: it calls
# reset_<library>() of every library the program links, lowest layer first.
# ctest runs the program in n parts ("<program>[k/n]", GoogleTest's own
# sharding; one part unless SHARDS is given): starting a process per test
# cost more than most tests, above all under the sanitizers. EACH lists and
# runs every test by its own name instead, for programs whose tests are long
# enough to want a limit of their own (with SETUP suite: that suite's tests
# run first and once, and make what the others share). Every ctest test has
# the time limit TIMEOUT (300 s unless given). COST, where given, is each
# part's cost to ctest, which starts the costliest parts first: a program of
# long parts started last would keep the run waiting on them alone.
function(harlox_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EACH" "TIMEOUT;SHARDS;SETUP;COST" "")
  string(REPLACE "/" "_" stem ${folder})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  harlox_linked(linked ${arg_UNPARSED_ARGUMENTS})
  set(includes)
  set(calls)
  set(libs)
  foreach(d IN LISTS linked)
    list(APPEND libs harlox_${d})
    # The program's own reset is the resets of every library below it.
    if(NOT d STREQUAL "state")
      string(APPEND includes "#include \"${d}/reset.hpp\"\n")
      string(APPEND calls "  reset_${d}();\n")
    endif()
  endforeach()
  set(exe ${stem}_tests)
  set(reset_source ${CMAKE_CURRENT_BINARY_DIR}/${stem}_linked_state.cpp)
  file(CONFIGURE OUTPUT ${reset_source} @ONLY CONTENT
"// Written by the build (harlox_tests): the reset of the libraries ${exe} links.
#include \"support/linked_state.hpp\"

${includes}
namespace harlox::testing {

void reset_linked_state() {
${calls}}

}  // namespace harlox::testing
")
  add_executable(${exe} ${tests} ${reset_source})
  # The support library first: what its helpers call is found in the
  # libraries after it.
  target_link_libraries(${exe} PRIVATE harlox_test_support ${libs})
  target_precompile_headers(${exe} REUSE_FROM harlox_test_support)
  # The test sources are compiled a batch of them to one unit: most of their
  # compile is the same GoogleTest and project headers and their templates,
  # done once a batch instead of once a file. Each file keeps its own names
  # in namespace HARLOX_UNIT_ID inside its anonymous namespace, which names
  # the file in a batch (and is empty alone): helpers of one name in two
  # files of a batch neither collide nor overload each other. A file without
  # that namespace, or with compile definitions of its own, is compiled
  # alone.
  set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_UNIQUE_ID HARLOX_UNIT_ID)
  foreach(t IN LISTS tests)
    file(STRINGS ${t} unit_namespace REGEX "^namespace HARLOX_UNIT_ID {$" LIMIT_COUNT 1)
    if(NOT unit_namespace)
      set_source_files_properties(${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  if(arg_EACH)
    if(arg_SETUP)
      # The SETUP suite runs once, as a test of its own, before the others
      # (a ctest fixture), and leaves what it made in the folder that
      # HARLOX_SHARED_RESULTS names, where the others take it.
      set(shared ${CMAKE_CURRENT_BINARY_DIR}/${exe}_shared)
      add_test(NAME ${exe}.${arg_SETUP} COMMAND ${exe} --gtest_filter=${arg_SETUP}.*)
      set_tests_properties(${exe}.${arg_SETUP} PROPERTIES TIMEOUT ${arg_TIMEOUT} FIXTURES_SETUP ${exe}_shared
                           ENVIRONMENT HARLOX_SHARED_RESULTS=${shared})
      gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST TEST_FILTER -${arg_SETUP}.*
                           PROPERTIES TIMEOUT ${arg_TIMEOUT} FIXTURES_REQUIRED ${exe}_shared
                           ENVIRONMENT HARLOX_SHARED_RESULTS=${shared})
    else()
      gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    return()
  endif()
  if(NOT arg_SHARDS)
    set(arg_SHARDS 1)
  endif()
  math(EXPR last "${arg_SHARDS} - 1")
  foreach(k RANGE ${last})
    math(EXPR part "${k} + 1")
    set(name "${exe}[${part}/${arg_SHARDS}]")
    add_test(NAME ${name} COMMAND ${exe})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${k}")
    if(arg_COST)
      set_tests_properties(${name} PROPERTIES COST ${arg_COST})
    endif()
  endforeach()
endfunction()
