# GoogleTest for all builds (from /usr/src/googletest so the cross compilers build it too), and helpers
# that declare a test or a benchmark beside the code it tests.
if(NOT BN_BUILD_TESTS)
  function(bn_add_test)
  endfunction()
  function(bn_test_costs)
  endfunction()
  function(bn_tests_alone)
  endfunction()
  function(bn_add_benchmark)
  endfunction()
  return()
endif()

enable_testing()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
if(TARGET gtest)
  target_compile_options(gtest PRIVATE -fexec-charset=UTF-8)
  target_compile_options(gtest_main PRIVATE -fexec-charset=UTF-8)
endif()

# The Windows test programs share a precompiled header: windows.h, commctrl.h, GoogleTest and the
# standard headers they use most, which made up most of each test source's compile time. Sources that
# do not include them themselves see them too; the portable code is checked by the native builds.
# A precompiled header is made with the flags of the sources that use it, so there are two:
# - bn_test_headers for the test programs' own sources, optimised for debugging (-Og), with GoogleTest:
#   they are most of the build's compile time, and compile in a sixth less time so; without any
#   optimisation their objects, every inline function out of line, grow so much larger that the test
#   programs take longer to build. The code they test keeps the build's -O2; the linker may give it a
#   test source's copy of an inline function, which the Windows builds' -fno-ipa-ra makes safe
#   (cmake/ProjectOptions.cmake, tools/testing/mixed_optimisation_test.cpp).
# - bn_support_headers, with the build's optimisation, for the test-support libraries, which the
#   benchmarks link as well: a benchmark's figures come from code built as the program is.
if(WIN32)
  set(bn_test_optimisation -Og)
  target_compile_options(gtest PRIVATE ${bn_test_optimisation})
  target_compile_options(gtest_main PRIVATE ${bn_test_optimisation})
  function(bn_add_header_target target)
    set(source "${CMAKE_BINARY_DIR}/${target}.cpp")
    if(NOT EXISTS "${source}")
      file(WRITE "${source}" "// The target that makes a precompiled header of the test sources.\n")
    endif()
    add_library(${target} OBJECT "${source}")
    target_link_libraries(${target} PRIVATE gtest)
    target_compile_options(${target} PRIVATE -fpch-preprocess ${ARGN})
    target_precompile_headers(${target} PRIVATE
      <windows.h> <commctrl.h> <gtest/gtest.h>
      <algorithm> <atomic> <cstdint> <cstdio> <functional> <memory> <string> <thread> <vector>)
  endfunction()
  bn_add_header_target(bn_test_headers ${bn_test_optimisation})
  bn_add_header_target(bn_support_headers)
endif()

# A test-support library whose sources include GoogleTest uses its precompiled header.
function(bn_use_test_headers target)
  if(TARGET bn_support_headers)
    target_precompile_headers(${target} REUSE_FROM bn_support_headers)
    # ccache sees the precompiled header in the preprocessed source (which it hashes) only with this.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# A test program's precompiled header and optimisation.
function(bn_use_test_program_headers target)
  if(TARGET bn_test_headers)
    target_precompile_headers(${target} REUSE_FROM bn_test_headers)
    target_compile_options(${target} PRIVATE -fpch-preprocess ${bn_test_optimisation})
  endif()
endfunction()

# The resource lock of the tests run through tools/wine/without-songti.sh: the copy of the test prefix
# without 宋体 has one wineserver, which the tests run there must not share.
set(BN_WITHOUT_SONGTI_LOCK wineprefix_without_songti)

# bn_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l] [SERIAL | ONE_AT_A_TIME | WITHOUT_SONGTI]
#             [PROBE] [TESTS_PER_PROCESS n])
# Its sources compile against the include root of its folder's layer and those of the LIBS, so a test may
# include the headers of what it links, a layer above its own too (cmake/Layers.cmake).
# SERIAL: the tests run while no other test runs (they move the real mouse pointer, for example).
# ONE_AT_A_TIME: the program's tests run one after another, beside other programs' tests (they share one
# program folder, which would make each wait for the others).
# WITHOUT_SONGTI: the program runs on a Windows without 宋体 (tools/wine/without-songti.sh), one test at
# a time with the other tests run there.
#
# The program's tests run up to TESTS_PER_PROCESS (10) to a process, each process a test of ctest's
# named <name>.part<n> (cmake/TestProcesses.cmake); one that bn_test_costs names runs alone, under its
# own name. A process passes only when its output ends with GoogleTest's summary that all its tests ran
# and passed ("[==========] 10 tests from 3 test suites ran. (...)", "[  PASSED  ] 10 tests."; only
# Wine's own lines may follow), so a test that ends its program halfway (exit(0), ExitProcess(0)) fails
# it, also after printing a pass line of its own. Once a pass is read from the output ctest no longer
# reads the exit code, so a process fails on the line its wrapper prints when the program crashed or
# ended with another exit code than 0 (tools/wine/wine-exec.sh, tools/testing/native-exec.sh), on
# "[  FAILED  ]" and, with the sanitizers, on a report of the undefined-behaviour sanitizer, which lets
# the program go on. Each program also has
# the test <name>.ListsTests, which fails when the program lists no test (all its tests compiled out) or
# no test from one of its sources named *_test.cpp (that source's tests compiled out, or defined in
# another file); it reads GoogleTest's JSON list of the tests, which names each test's source and which
# the listing writes, and starts no program. A source left out of every program's SOURCES
# is caught by the test command instead (bn_write_test_sources).
# A process may take 300 s, a bound no busy machine reaches; the longest tests run alone (bn_test_costs).
# PROBE: a program of the test command's own self-tests, registered in <build folder>/<name>-ctest
# instead of with the tests of the build.
function(bn_add_test name)
  cmake_parse_arguments(T "SERIAL;ONE_AT_A_TIME;WITHOUT_SONGTI;PROBE" "TESTS_PER_PROCESS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main gtest Threads::Threads)
  foreach(lib IN LISTS T_LIBS)
    target_include_directories(${name} PRIVATE "$<$<TARGET_EXISTS:${lib}>:$<TARGET_PROPERTY:${lib},INCLUDE_DIRECTORIES>>")
  endforeach()
  bn_use_test_program_headers(${name})
  set(labels ${T_LABELS})
  if("threads" IN_LIST T_LABELS)
    if(NOT TARGET bn_thread_tests)
      add_custom_target(bn_thread_tests)
    endif()
    add_dependencies(bn_thread_tests ${name})
  endif()
  set(more)
  if(WIN32)
    # Its sources compile several to a unit (CMAKE_UNITY_BUILD, cmake/ProjectOptions.cmake). Each keeps
    # its own fixtures in an unnamed namespace; GCC warns about that only in an included file, which a
    # source of the unit now is.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    list(APPEND labels wine)
    # A dialog or menu the test did not expect fails it at once, naming it (runtime/testing/modal_window_watch.h).
    target_link_libraries(${name} PRIVATE bn_modal_window_watch)
    # One lane of the Wine session (tools/wine/session.sh) while it runs, when ctest is given the lanes.
    string(APPEND more " RESOURCE_GROUPS lanes:1")
  else()
    list(APPEND labels native)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/testing/native-exec.sh")
  endif()
  if(T_SERIAL)
    string(APPEND more " RUN_SERIAL TRUE")
  elseif(T_WITHOUT_SONGTI AND WIN32)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/wine/without-songti.sh")
    string(APPEND more " RESOURCE_LOCK ${BN_WITHOUT_SONGTI_LOCK}")
  elseif(T_ONE_AT_A_TIME OR T_WITHOUT_SONGTI)
    string(APPEND more " RESOURCE_LOCK ${name}")
  endif()
  set(failed [==[\[  FAILED  \]|ended with exit code|crashed \(exception]==])
  if(BN_SANITIZE)
    string(APPEND failed "|runtime error: ")
  endif()
  # The program lists its tests when ctest first needs them (and when the program is newer than its
  # list); its processes file (TestProcesses.cmake) runs the tests a few to a process. The long ones,
  # named by bn_test_costs, run alone.
  if(NOT T_TESTS_PER_PROCESS)
    set(T_TESTS_PER_PROCESS 10)
  endif()
  # The test sources, each of which must define a test the program lists (<name>.ListsTests).
  set(test_sources)
  foreach(source IN LISTS T_SOURCES)
    if(source MATCHES "_test\\.cpp$")
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND test_sources "${source}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BN_TEST_SOURCES ${test_sources})
  set(processes "${CMAKE_CURRENT_BINARY_DIR}/${name}_processes.cmake")
  string(CONCAT content
    "include([==[${CMAKE_SOURCE_DIR}/cmake/TestProcesses.cmake]==])\n"
    "bn_test_processes(PROGRAM ${name} EXECUTABLE [==[$<TARGET_FILE:${name}>]==]\n"
    "  EXECUTOR [==[$<TARGET_PROPERTY:${name},CROSSCOMPILING_EMULATOR>]==]\n"
    "  WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]\n"
    "  JSON [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_list.json]==] SOURCES [==[${test_sources}]==]\n"
    "  PER_PROCESS ${T_TESTS_PER_PROCESS} LABELS [==[${labels}]==] FAILED [==[${failed}]==]\n"
    "  CMAKE [==[${CMAKE_COMMAND}]==]\n"
    "  ALONE $<TARGET_PROPERTY:${name},BN_TESTS_ALONE>\n"
    "  PROPERTIES TIMEOUT 300${more})\n")
  file(GENERATE OUTPUT "${processes}" CONTENT "${content}")
  if(T_PROBE)
    # Registered in a folder of its own, where the self-test runs ctest.
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}-ctest/CTestTestfile.cmake" "include([==[${processes}]==])\n")
  else()
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${processes}")
  endif()
endfunction()

# Every test source of the build's test programs, one a line, in <build>/test_sources.txt, written once the
# build is configured: the test command checks that each *_test.cpp of the tree is a source of a test
# program of one of its builds (tools/testing/check-test-sources.sh).
function(bn_write_test_sources)
  get_property(sources GLOBAL PROPERTY BN_TEST_SOURCES)
  list(SORT sources)
  list(JOIN sources "\n" text)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/test_sources.txt" CONTENT "${text}\n" @ONLY)
endfunction()
cmake_language(DEFER CALL bn_write_test_sources)

# bn_tests_alone(program test...): tests that each need a process of their own: the long ones
# (bn_test_costs), and those that use up for the rest of the run what the process has (the skin's menu
# numbers, which are never given back). A name the program no longer lists makes the failing test
# <test>.Alone.
function(bn_tests_alone program)
  set(content "")
  foreach(test IN LISTS ARGN)
    set_property(TARGET ${program} APPEND PROPERTY BN_TESTS_ALONE "${test}")
    string(APPEND content
      "list(FIND ${program}_TESTS [==[${test}]==] found)\n"
      "if(found EQUAL -1)\n"
      "  add_test([==[${test}.Alone]==] [==[${CMAKE_COMMAND}]==] -E echo \"${program} lists no test ${test}\")\n"
      "  set_tests_properties([==[${test}.Alone]==] PROPERTIES WILL_FAIL TRUE)\n"
      "endif()\n")
  endforeach()
  set(alone "${CMAKE_CURRENT_BINARY_DIR}/${program}_alone.cmake")
  file(GENERATE OUTPUT "${alone}" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${alone}")
endfunction()

# bn_test_costs(program test seconds [test seconds]...): the tests of a program that take long, with the
# seconds they take (roughly), so that ctest starts them first also when it has no times of an earlier run
# (a fresh clone): started last, one of them alone would end the run. Each runs in a process of its own
# (bn_tests_alone), so a renamed test does not lose its cost unseen.
function(bn_test_costs program)
  set(tests)
  set(content "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs test seconds)
    list(APPEND tests "${test}")
    string(APPEND content
      "list(FIND ${program}_TESTS [==[${test}]==] found)\n"
      "if(NOT found EQUAL -1)\n"
      "  set_tests_properties([==[${test}]==] PROPERTIES COST ${seconds})\n"
      "endif()\n")
  endwhile()
  bn_tests_alone(${program} ${tests})
  set(costs "${CMAKE_CURRENT_BINARY_DIR}/${program}_costs.cmake")
  file(GENERATE OUTPUT "${costs}" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${costs}")
endfunction()

# Benchmarks are plain programs that print their figures (no timing assertions). They are registered
# with the label "benchmark", so the test command runs them apart from the tests, with their output shown:
# the native ones in its native lane, the Windows ones one at a time in a lane of their own beside the
# Windows tests.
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
  if(WIN32)
    # A lane of the Wine session while it runs, when ctest is given the lanes.
    set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS lanes:1)
  endif()
endfunction()
