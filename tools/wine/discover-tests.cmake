# Lists the tests of one test program as ctest would on its first run, and writes the list where ctest
# takes it from: cmake -DBN_TESTS_INCLUDE=<program>_processes.cmake -P discover-tests.cmake
# The processes file lists the program only when its list is older than the program; here its add_test
# and set_tests_properties calls do nothing (ctest makes the tests).
function(add_test)
endfunction()
function(set_tests_properties)
endfunction()
include("${BN_TESTS_INCLUDE}")
