# Read by ctest, through each test program's <program>_processes.cmake (bn_add_test, Testing.cmake): the
# program's tests, as GoogleTest's discovery lists them, run a few to a process. Under Wine a process
# start costs about a second, more than most tests take; one process per test made the starts most of
# the Windows tests' time.
#
# A process passes only when its output ends with GoogleTest's summary that all of its tests ran and
# passed ("[==========] 10 tests from 3 test suites ran. (...)", then "[  PASSED  ] 10 tests."), so a test
# that ends its program halfway fails its process, even one that printed the line of a pass first, and so
# does a filter that ran fewer tests than it names. A test named ALONE (a long one, with a cost of its
# own) runs in a process of its own under its own name.

cmake_policy(VERSION 3.25)

# The tests of the program, in the order the program lists them, into <program>_TESTS. The listing also
# writes GoogleTest's JSON list of the tests to the file json (in the working folder), which names the
# source file of each test; a list made without it is made again.
function(bn_list_program_tests program executable listing list_file json)
  set(tests)
  if(EXISTS "${executable}")
    if(NOT EXISTS "${json}" OR NOT "${json}" IS_NEWER_THAN "${executable}")
      file(REMOVE "${list_file}")
    endif()
    # GoogleTest's include file lists the program when its list is older than the program, then makes a
    # test of each; here it only lists.
    file(READ "${listing}" code)
    set(make_tests "include(\"${list_file}\")")
    string(FIND "${code}" "${make_tests}" at)
    if(at EQUAL -1)
      add_test("${program}.Listing" "${CMAKE_COMMAND}" -E echo
               "GoogleTest's include file ${listing} no longer ends with ${make_tests}")
      set_tests_properties("${program}.Listing" PROPERTIES WILL_FAIL TRUE)
    endif()
    string(REPLACE "${make_tests}" "" code "${code}")
    string(REPLACE "\${CMAKE_CURRENT_LIST_FILE}" "${listing}" code "${code}")
    # Only the listing's run of the program sees it: ctest's environment passes on to every test.
    set(had_output 0)
    if(DEFINED ENV{GTEST_OUTPUT})
      set(had_output 1)
      set(output "$ENV{GTEST_OUTPUT}")
    endif()
    get_filename_component(json_name "${json}" NAME)
    set(ENV{GTEST_OUTPUT} "json:${json_name}")
    cmake_language(EVAL CODE "${code}")
    if(had_output)
      set(ENV{GTEST_OUTPUT} "${output}")
    else()
      unset(ENV{GTEST_OUTPUT})
    endif()
    if(EXISTS "${list_file}")
      file(STRINGS "${list_file}" lines REGEX "--gtest_filter=")
      foreach(line IN LISTS lines)
        if(line MATCHES "--gtest_filter=([A-Za-z0-9_./-]+)")
          list(APPEND tests "${CMAKE_MATCH_1}")
        endif()
      endforeach()
    endif()
  endif()
  set(${program}_TESTS ${tests} PARENT_SCOPE)
endfunction()

# The test sources (absolute paths) that define no test the JSON list names, into the variable out.
# GoogleTest writes a test's file as the compiler saw it: the absolute path a build gives each source.
function(bn_sources_without_tests json sources out)
  set(named)
  file(STRINGS "${json}" lines REGEX "^ *\"file\": \"")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *\"file\": \"(.*)\",?$")
      string(REPLACE "\\/" "/" file "${CMAKE_MATCH_1}")
      list(APPEND named "${file}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES named)
  set(missing)
  foreach(source IN LISTS sources)
    if(NOT source IN_LIST named)
      get_filename_component(source_name "${source}" NAME)
      list(APPEND missing "${source_name}")
    endif()
  endforeach()
  set(${out} ${missing} PARENT_SCOPE)
endfunction()

# <program>.ListsTests: passes when the program lists a test of each of its test sources. It reads the
# JSON list the listing made (bn_list_program_tests) and starts no program.
function(bn_add_lists_tests_check)
  list(LENGTH tests count)
  if(NOT EXISTS "${P_EXECUTABLE}")
    set(said "no test: it was not built")
  elseif(count EQUAL 0)
    set(said "0 tests: are they compiled out?")
  elseif(NOT EXISTS "${P_JSON}")
    set(said "no JSON list of its tests, ${P_JSON}, to name their sources")
  else()
    bn_sources_without_tests("${P_JSON}" "${P_SOURCES}" missing)
    list(JOIN missing ", " missing)
    set(said "${count} tests")
    if(missing)
      set(said "no test of ${missing}: compiled out?")
    endif()
  endif()
  add_test("${P_PROGRAM}.ListsTests" "${P_CMAKE}" -E echo "${P_PROGRAM} lists ${said}")
  set_tests_properties("${P_PROGRAM}.ListsTests" PROPERTIES LABELS "${P_LABELS}" PASS_REGULAR_EXPRESSION " lists [1-9]")
endfunction()

# bn_test_processes(PROGRAM p EXECUTABLE exe EXECUTOR wrapper WORKING_DIRECTORY dir LISTING include
#   LIST_FILE tests.cmake JSON list.json SOURCES "a_test.cpp;b_test.cpp" PER_PROCESS n LABELS "a;b"
#   FAILED regex CMAKE cmake [ALONE test...] [PROPERTIES key value...])
function(bn_test_processes)
  cmake_parse_arguments(P ""
                        "PROGRAM;EXECUTABLE;EXECUTOR;WORKING_DIRECTORY;LISTING;LIST_FILE;JSON;PER_PROCESS;LABELS;FAILED;CMAKE"
                        "SOURCES;ALONE;PROPERTIES" ${ARGN})
  bn_list_program_tests("${P_PROGRAM}" "${P_EXECUTABLE}" "${P_LISTING}" "${P_LIST_FILE}" "${P_JSON}")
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
