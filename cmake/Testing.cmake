# GoogleTest for all builds (from /usr/src/googletest so the cross compilers build it too), and helpers
# that declare a test or a benchmark beside the code it tests.
if(NOT BN_BUILD_TESTS)
  function(bn_add_test)
  endfunction()
  function(bn_test_costs)
  endfunction()
  function(bn_add_benchmark)
  endfunction()
  return()
endif()

enable_testing()
include(GoogleTest)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
if(TARGET gtest)
  target_compile_options(gtest PRIVATE -fexec-charset=UTF-8)
  target_compile_options(gtest_main PRIVATE -fexec-charset=UTF-8)
endif()

# The Windows test programs share one precompiled header: windows.h, commctrl.h, GoogleTest and the
# standard headers they use most, which made up most of each test source's compile time. Sources that
# do not include them themselves see them too; the portable code is checked by the native builds.
if(WIN32)
  # The test sources keep the build's optimisation. Without it (about a fifth less compile time) two skin
  # tests no longer found an edit box's record, a difference not yet understood; the precompiled header is
  # made with the flags of the sources that use it, so a change here goes to both.
  set(bn_test_optimisation)
  set(bn_test_headers_source "${CMAKE_BINARY_DIR}/bn_test_headers.cpp")
  if(NOT EXISTS "${bn_test_headers_source}")
    file(WRITE "${bn_test_headers_source}" "// The target that makes the test programs' precompiled header.\n")
  endif()
  add_library(bn_test_headers OBJECT "${bn_test_headers_source}")
  target_link_libraries(bn_test_headers PRIVATE gtest)
  target_compile_options(bn_test_headers PRIVATE -fpch-preprocess ${bn_test_optimisation})
  target_precompile_headers(bn_test_headers PRIVATE
    <windows.h> <commctrl.h> <gtest/gtest.h>
    <algorithm> <atomic> <cstdint> <cstdio> <functional> <memory> <string> <thread> <vector>)
endif()

# A target whose sources include GoogleTest uses the test programs' precompiled header.
function(bn_use_test_headers target)
  if(TARGET bn_test_headers)
    target_precompile_headers(${target} REUSE_FROM bn_test_headers)
    # ccache sees the precompiled header in the preprocessed source (which it hashes) only with this.
    target_compile_options(${target} PRIVATE -fpch-preprocess ${bn_test_optimisation})
  endif()
endfunction()

# bn_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l] [SERIAL | ONE_AT_A_TIME] [PROBE])
# SERIAL: the tests run while no other test runs (they move the real mouse pointer, for example).
# ONE_AT_A_TIME: the program's tests run one after another, beside other programs' tests (they share one
# program folder, which would make each wait for the others).
#
# A discovered test passes only when its output says it passed (gtest's "[  PASSED  ] 1 test."), so a
# test that ends its program halfway (exit(0), ExitProcess(0)) fails. Once a pass is read from the
# output ctest no longer reads the exit code, so the test fails on the line its wrapper prints when the
# program crashed or ended with another exit code than 0 (tools/wine/wine-exec.sh,
# tools/testing/native-exec.sh), on "[  FAILED  ]" and, with the sanitizers, on a report of the
# undefined-behaviour sanitizer, which lets the program go on. Each program also has the test
# <name>.ListsTests, which fails when the program lists no test (its tests compiled out, a source left
# out of its list); it reads the list the discovery made and starts no program.
# A test may take 300 s, a bound no busy machine reaches: the longest (a hundred window lifetimes under
# Wine) took about 80 s beside other tests on a loaded machine, and more than 120 s with more load.
# PROBE: a program of the test command's own self-tests, registered in <build folder>/<name>-ctest
# instead of with the tests of the build.
function(bn_add_test name)
  cmake_parse_arguments(T "SERIAL;ONE_AT_A_TIME;PROBE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main gtest Threads::Threads)
  bn_use_test_headers(${name})
  set(labels ${T_LABELS})
  if("threads" IN_LIST T_LABELS)
    if(NOT TARGET bn_thread_tests)
      add_custom_target(bn_thread_tests)
    endif()
    add_dependencies(bn_thread_tests ${name})
  endif()
  set(more)
  if(WIN32)
    # A Windows test source's fixed cost (reading the precompiled header, about 3 s of a 6 s unit) is paid
    # once for several sources compiled as one unit. Each source keeps its own fixtures in an unnamed
    # namespace; GCC warns about that only in an included file, which a source of the unit now is.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    list(APPEND labels wine)
    # One lane of the Wine session (tools/wine/session.sh) while it runs, when ctest is given the lanes.
    string(APPEND more " RESOURCE_GROUPS lanes:1")
  else()
    list(APPEND labels native)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/testing/native-exec.sh")
  endif()
  if(T_SERIAL)
    string(APPEND more " RUN_SERIAL TRUE")
  elseif(T_ONE_AT_A_TIME)
    string(APPEND more " RESOURCE_LOCK ${name}")
  endif()
  set(passed [==[\[  PASSED  \] 1 test\.]==])
  set(failed [==[\[  FAILED  \]|ended with exit code|crashed \(exception]==])
  if(BN_SANITIZE)
    string(APPEND failed "|runtime error: ")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_TESTS
                       WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  # The properties are set here, on the list the discovery made, rather than through the discovery's
  # PROPERTIES, which loses the items of a list (a second label took the place of a property's name).
  set(checks "${CMAKE_CURRENT_BINARY_DIR}/${name}_checks.cmake")
  string(CONCAT content
    "list(LENGTH ${name}_TESTS listed)\n"
    "if(NOT EXISTS [==[$<TARGET_FILE:${name}>]==])\n"
    "  set(listed \"no test: it was not built\")\n"
    "elseif(listed EQUAL 0)\n"
    "  set(listed \"0 tests: are they compiled out, or a source left out of its list?\")\n"
    "else()\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS [==[${labels}]==] TIMEOUT 300${more}\n"
    "    PASS_REGULAR_EXPRESSION [==[${passed}]==] FAIL_REGULAR_EXPRESSION [==[${failed}]==])\n"
    "endif()\n"
    "add_test(${name}.ListsTests [==[${CMAKE_COMMAND}]==] -E echo \"${name} lists \${listed}\")\n"
    "set_tests_properties(${name}.ListsTests PROPERTIES LABELS [==[${labels}]==]\n"
    "  PASS_REGULAR_EXPRESSION [==[ lists [1-9]]==])\n")
  file(GENERATE OUTPUT "${checks}" CONTENT "${content}")
  if(T_PROBE)
    # The discovery's file comes out of the build's tests and goes, with the checks, into a folder of
    # its own, where the self-test runs ctest.
    get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
    list(POP_BACK includes discovered)
    set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes})
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}-ctest/CTestTestfile.cmake"
      "include([==[${discovered}]==])\ninclude([==[${checks}]==])\n")
  else()
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${checks}")
  endif()
endfunction()

# bn_test_costs(program test seconds [test seconds]...): the tests of a program that take long, with the
# seconds they take (roughly), so that ctest starts them first also when it has no times of an earlier run
# (a fresh clone): started last, one of them alone would end the run. A name the program no longer lists
# makes the failing test <test>.Cost, so a renamed test does not lose its cost unseen.
function(bn_test_costs program)
  set(content "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs test seconds)
    string(APPEND content
      "list(FIND ${program}_TESTS [==[${test}]==] found)\n"
      "if(found EQUAL -1)\n"
      "  add_test([==[${test}.Cost]==] [==[${CMAKE_COMMAND}]==] -E echo \"${program} lists no test ${test}\")\n"
      "  set_tests_properties([==[${test}.Cost]==] PROPERTIES WILL_FAIL TRUE)\n"
      "else()\n"
      "  set_tests_properties([==[${test}]==] PROPERTIES COST ${seconds})\n"
      "endif()\n")
  endwhile()
  set(costs "${CMAKE_CURRENT_BINARY_DIR}/${program}_costs.cmake")
  file(GENERATE OUTPUT "${costs}" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${costs}")
endfunction()

# Benchmarks are plain programs that print their figures (no timing assertions). They are registered
# with the label "benchmark", so the test script runs them once, after the tests, with their output shown.
# The sanitizer builds have none: their figures would measure the sanitizers, and the test command runs
# the benchmarks of the plain native and the win64 builds only. The target bn_benchmarks builds them all
# (the test command builds nothing else of the plain native build: native-asan runs its tests).
function(bn_add_benchmark name)
  if(BN_SANITIZE)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  if(NOT TARGET bn_benchmarks)
    add_custom_target(bn_benchmarks)
  endif()
  add_dependencies(bn_benchmarks ${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} Threads::Threads)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set_tests_properties(${name} PROPERTIES LABELS benchmark TIMEOUT 600)
endfunction()
