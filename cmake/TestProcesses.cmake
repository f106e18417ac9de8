# Read by ctest, through each test program's <program>_processes.cmake (bn_add_test, Testing.cmake): the
# program's tests, as GoogleTest's discovery lists them, run a few to a process. Under Wine a process
# start costs about a second, more than most tests take; one process per test made the starts most of
# the Windows tests' time.
#
# A process passes only when its output says that all of its tests passed ("[  PASSED  ] 10 tests."), so
# a test that ends its program halfway fails its process, and so does a filter that ran fewer tests than
# it names. A test named ALONE (a long one, with a cost of its own) runs in a process of its own under
# its own name.

cmake_policy(VERSION 3.25)

# The tests of the program, in the order the program lists them, into <program>_TESTS.
function(bn_list_program_tests program executable listing list_file)
  set(tests)
  if(EXISTS "${executable}")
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
    cmake_language(EVAL CODE "${code}")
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

# bn_test_processes(PROGRAM p EXECUTABLE exe EXECUTOR wrapper WORKING_DIRECTORY dir LISTING include
#   LIST_FILE tests.cmake PER_PROCESS n LABELS "a;b" FAILED regex [ALONE test...] [PROPERTIES key value...])
function(bn_test_processes)
  cmake_parse_arguments(P "" "PROGRAM;EXECUTABLE;EXECUTOR;WORKING_DIRECTORY;LISTING;LIST_FILE;PER_PROCESS;LABELS;FAILED"
                        "ALONE;PROPERTIES" ${ARGN})
  bn_list_program_tests("${P_PROGRAM}" "${P_EXECUTABLE}" "${P_LISTING}" "${P_LIST_FILE}")
  set(tests ${${P_PROGRAM}_TESTS})
  set(${P_PROGRAM}_TESTS ${tests} PARENT_SCOPE)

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
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${P_WORKING_DIRECTORY}" LABELS "${P_LABELS}"
                       PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] ${said}\\." FAIL_REGULAR_EXPRESSION "${P_FAILED}"
                       ${P_PROPERTIES})
endfunction()
