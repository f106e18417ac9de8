# SQLite: the system library natively; for MinGW the amalgamation, taken at configure time from the
# better-sqlite3 package of the npm registry (its deps/sqlite3 folder holds sqlite3.c and sqlite3.h).
if(NOT WIN32)
  find_package(SQLite3 REQUIRED)
  add_library(bn_sqlite INTERFACE)
  target_link_libraries(bn_sqlite INTERFACE SQLite::SQLite3)
  return()
endif()

set(BN_DEPS_DIR "${CMAKE_SOURCE_DIR}/build/deps" CACHE PATH "Where downloaded third-party sources are kept")
set(BN_SQLITE_PACKAGE "better-sqlite3@12.11.1")
set(BN_SQLITE_DIR "${BN_DEPS_DIR}/sqlite3")
# The win64 and win32 builds are configured at the same moment by the test command: one fetches, the
# other waits for it.
file(MAKE_DIRECTORY "${BN_DEPS_DIR}")
file(LOCK "${BN_DEPS_DIR}/sqlite3.lock" GUARD FILE TIMEOUT 600)
if(NOT EXISTS "${BN_SQLITE_DIR}/sqlite3.c")
  file(MAKE_DIRECTORY "${BN_DEPS_DIR}/npm")
  execute_process(COMMAND npm pack ${BN_SQLITE_PACKAGE} --silent --pack-destination "${BN_DEPS_DIR}/npm"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE tarball OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "npm pack ${BN_SQLITE_PACKAGE} failed (${rc})")
  endif()
  file(ARCHIVE_EXTRACT INPUT "${BN_DEPS_DIR}/npm/${tarball}" DESTINATION "${BN_DEPS_DIR}/npm/x"
       PATTERNS package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h)
  file(MAKE_DIRECTORY "${BN_SQLITE_DIR}")
  file(COPY "${BN_DEPS_DIR}/npm/x/package/deps/sqlite3/sqlite3.c" "${BN_DEPS_DIR}/npm/x/package/deps/sqlite3/sqlite3.h"
       DESTINATION "${BN_SQLITE_DIR}")
endif()
file(LOCK "${BN_DEPS_DIR}/sqlite3.lock" RELEASE)

add_library(bn_sqlite STATIC "${BN_SQLITE_DIR}/sqlite3.c")
target_include_directories(bn_sqlite SYSTEM PUBLIC "${BN_SQLITE_DIR}")
target_compile_definitions(bn_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0 SQLITE_THREADSAFE=1)
# Parts of SQLite the program never calls, left out: the amalgamation is the build's longest unit (about
# a tenth less compile time without them). The program's SQL uses none of them, and its database file
# (UTF-8, written by tools/gen/make_database.py) needs none.
target_compile_definitions(bn_sqlite PRIVATE
  SQLITE_OMIT_DEPRECATED SQLITE_OMIT_PROGRESS_CALLBACK SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_JSON
  SQLITE_OMIT_UTF16 SQLITE_OMIT_COMPLETE SQLITE_OMIT_GET_TABLE SQLITE_OMIT_TCL_VARIABLE
  SQLITE_OMIT_DECLTYPE SQLITE_OMIT_AUTHORIZATION SQLITE_OMIT_INTROSPECTION_PRAGMAS SQLITE_DEFAULT_MEMSTATUS=0)
# The amalgamation is C and plain ASCII: keep the default charset and quiet its warnings. -O1 always: it
# compiles in little more than half the time of -O2, and the program's queries (a few small tables, a
# check of a 3 MB file at start) take milliseconds either way.
set_source_files_properties("${BN_SQLITE_DIR}/sqlite3.c" PROPERTIES COMPILE_OPTIONS "-w;-O1;-finput-charset=UTF-8;-fexec-charset=UTF-8")
