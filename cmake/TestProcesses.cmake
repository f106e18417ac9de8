# Read by ctest, through each test program's <program>_processes.cmake (bn_add_test, Testing.cmake): the
# program's tests, as the program lists them, run a few to a process. Under Wine a process start costs
# about a second, more than most tests take: one process per test would make the starts most of the
# Windows tests' time.
#
# A process passes only when its output ends with GoogleTest's summary that all of its tests ran and
# passed ("[==========] 10 tests from 3 test suites ran. (...)", then "[  PASSED  ] 10 tests."), so a test
# that ends its program halfway fails its process, even one that printed the line of a pass first, and so
# does a filter that ran fewer tests than it names. A test named ALONE (a long one, with a cost of its
# own) runs in a process of its own under its own name.

cmake_policy(VERSION 3.25)

# The program's tests, in the order it lists them, into <program>_TESTS, and the sources that define no
# test of them, by name, into <program>_SOURCES_WITHOUT_TESTS. The program lists them as GoogleTest's
# JSON list in the file json (in the working folder), which names each test's source; the list is made
# again when the program is newer. A listing that fails makes the failing test <program>.Listing.
function(bn_list_program_tests program executor executable working_directory json sources)
  set(tests)
  set(named)
  # A run of the journeys alone, started while the test programs are still being built (the test
  # command), lists none of them and runs none of their tests.
  if(DEFINED ENV{BN_TESTS_UNLISTED})
    set(${program}_TESTS "" PARENT_SCOPE)
    set(${program}_SOURCES_WITHOUT_TESTS "" PARENT_SCOPE)
    return()
  endif()
  if(EXISTS "${executable}" AND (NOT EXISTS "${json}" OR NOT "${json}" IS_NEWER_THAN "${executable}"))
    file(REMOVE "${json}")
    get_filename_component(json_name "${json}" NAME)
    # Only the listing's run of the program sees it: ctest's environment passes on to every test.
    set(output_before "$ENV{GTEST_OUTPUT}")
    set(ENV{GTEST_OUTPUT} "json:${json_name}")
    execute_process(COMMAND ${executor} "${executable}" --gtest_list_tests
                    WORKING_DIRECTORY "${working_directory}" TIMEOUT 60
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(ENV{GTEST_OUTPUT} "${output_before}")
    if(NOT result EQUAL 0 OR NOT EXISTS "${json}")
      string(REPLACE "\n" " / " said "${said}")
      add_test("${program}.Listing" "${CMAKE_COMMAND}" -E echo "${program} did not list its tests (${result}): ${said}")
      set_tests_properties("${program}.Listing" PROPERTIES WILL_FAIL TRUE)
      file(REMOVE "${json}")
    endif()
  endif()
  if(EXISTS "${json}")
    file(READ "${json}" list)
    string(JSON suites ERROR_VARIABLE error LENGTH "${list}" testsuites)
    if(error)
      set(suites 0)
    endif()
    set(suite 0)
    while(suite LESS suites)
      string(JSON suite_name GET "${list}" testsuites ${suite} name)
      string(JSON count LENGTH "${list}" testsuites ${suite} testsuite)
      set(test 0)
      while(test LESS count)
        string(JSON test_name GET "${list}" testsuites ${suite} testsuite ${test} name)
        string(JSON file GET "${list}" testsuites ${suite} testsuite ${test} file)
        list(APPEND tests "${suite_name}.${test_name}")
        list(APPEND named "${file}")
        math(EXPR test "${test} + 1")
      endwhile()
      math(EXPR suite "${suite} + 1")
    endwhile()
  endif()
  # GoogleTest writes a test's file as the compiler saw it: the absolute path a build gives each source.
  set(missing)
  foreach(source IN LISTS sources)
    if(NOT source IN_LIST named)
      get_filename_component(source_name "${source}" NAME)
      list(APPEND missing "${source_name}")
    endif()
  endforeach()
  set(${program}_TESTS ${tests} PARENT_SCOPE)
  set(${program}_SOURCES_WITHOUT_TESTS ${missing} PARENT_SCOPE)
endfunction()

# <program>.ListsTests: passes when the program lists a test of each of its test sources. It reads the
# JSON list the listing made (bn_list_program_tests) and starts no program.
function(bn_add_lists_tests_check)
  list(LENGTH tests count)
  if(NOT EXISTS "${P_EXECUTABLE}")
    set(said "no test: it was not built")
  elseif(count EQUAL 0)
    set(said "0 tests: are they compiled out?")
  else()
    list(JOIN ${P_PROGRAM}_SOURCES_WITHOUT_TESTS ", " missing)
    set(said "${count} tests")
    if(missing)
      set(said "no test of ${missing}: compiled out?")
    endif()
  endif()
  add_test("${P_PROGRAM}.ListsTests" "${P_CMAKE}" -E echo "${P_PROGRAM} lists ${said}")
  set_tests_properties("${P_PROGRAM}.ListsTests" PROPERTIES LABELS "${P_LABELS}" PASS_REGULAR_EXPRESSION " lists [1-9]")
endfunction()

# bn_test_processes(PROGRAM p EXECUTABLE exe EXECUTOR wrapper WORKING_DIRECTORY dir JSON list.json
#   SOURCES "a_test.cpp;b_test.cpp" PER_PROCESS n LABELS "a;b" FAILED regex CMAKE cmake [ALONE test...]
#   [PROPERTIES key value...])
function(bn_test_processes)
  cmake_parse_arguments(P ""
                        "PROGRAM;EXECUTABLE;EXECUTOR;WORKING_DIRECTORY;JSON;PER_PROCESS;LABELS;FAILED;CMAKE"
                        "SOURCES;ALONE;PROPERTIES" ${ARGN})
  bn_list_program_tests("${P_PROGRAM}" "${P_EXECUTOR}" "${P_EXECUTABLE}" "${P_WORKING_DIRECTORY}" "${P_JSON}"
                        "${P_SOURCES}")
  set(tests ${${P_PROGRAM}_TESTS})
  set(${P_PROGRAM}_TESTS ${tests} PARENT_SCOPE)
  bn_add_lists_tests_check()

  set(part 0)
  set(batch)
  list(LENGTH tests left)
  foreach(test IN LISTS tests)
    math(EXPR left "${left} - 1")
    if(test IN_LIST P_ALONE)
      bn_add_test_process("${test}" "${test}")
    else()
      list(APPEND batch "${test}")
    endif()
    list(LENGTH batch size)
    if(size GREATER_EQUAL P_PER_PROCESS OR (left EQUAL 0 AND size GREATER 0))
      math(EXPR part "${part} + 1")
      bn_add_test_process("${P_PROGRAM}.part${part}" "${batch}")
      set(batch)
    endif()
  endforeach()
endfunction()

# One process of the tests; called from bn_test_processes, whose arguments it reads.
function(bn_add_test_process name tests)
  list(LENGTH tests count)
  list(JOIN tests ":" filter)
  set(said "${count} tests")
  if(count EQUAL 1)
    set(said "1 test")
  endif()
  add_test("${name}" ${P_EXECUTOR} "${P_EXECUTABLE}" "--gtest_filter=${filter}" --gtest_also_run_disabled_tests)
  # The output ends with GoogleTest's own summary of the run: the count of tests run, then their pass.
  # A test that prints the line of a pass and ends the program has printed no count before it. Only
  # Wine's own lines may follow (a thread's "wine client error" as the process ends, after the tests).
  set(suites "[0-9]+ test suites? ran\\.[^\r\n]*")
  set(wine_lines "([\r\n]+wine[ :][^\r\n]*)*")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${P_WORKING_DIRECTORY}" LABELS "${P_LABELS}"
                       PASS_REGULAR_EXPRESSION
                         "\\[==========\\] ${said} from ${suites}[\r\n]+\\[  PASSED  \\] ${said}\\.${wine_lines}[\r\n]*$"
                       FAIL_REGULAR_EXPRESSION "${P_FAILED}" ${P_PROPERTIES})
endfunction()
