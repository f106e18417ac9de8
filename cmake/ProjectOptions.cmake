# Compiler settings shared by every target of the three builds.
set(BN_SANITIZE "" CACHE STRING "Native build: sanitizers (address, thread or empty)")
if(WIN32)
  set(BN_BUILD_TESTS_DEFAULT ON)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(BN_BUILD_TESTS_DEFAULT OFF)
  endif()
else()
  set(BN_BUILD_TESTS_DEFAULT ON)
endif()
option(BN_BUILD_TESTS "Build the tests and benchmarks" ${BN_BUILD_TESTS_DEFAULT})

# Up to eight sources of a target compile as one unit (CMake's unity build): a unit's fixed cost, the
# headers every source reads (the standard library, GoogleTest; under Windows the precompiled header),
# is paid once for them. Names a source keeps to itself (an unnamed namespace, static) must
# differ from those of the other sources of its target.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# Sources are UTF-8; every text literal of the program is GBK.
add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK -Wall -Wextra -Wno-unused-parameter)

if(WIN32)
  add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
  # No caller counts on a callee to leave alone a register the calling convention lets it use, as
  # -fipa-ra (on at -O2) does for a callee compiled before it in the same source. Of an inline function
  # or a template each source that uses it compiles a copy and the linker keeps the first it reads: in a
  # test program that of a test source, built with other optimisation (cmake/Testing.cmake), which may
  # use such a register. The program is built so too, so that the tests run its code as shipped.
  add_compile_options(-fno-ipa-ra)
  # A self-contained executable: no MinGW runtime DLL beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
else()
  if(BN_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  elseif(BN_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
  endif()
endif()

find_package(Threads REQUIRED)

# The Windows layers' sources share one precompiled header: windows.h, commctrl.h and the standard
# headers most of them use, which are most of each source's compile time. Their targets ask for it
# with bn_use_windows_headers; the portable layers do not (the native builds check that they need no
# windows.h, and they must not see it).
if(WIN32)
  set(bn_windows_headers_source "${CMAKE_BINARY_DIR}/bn_windows_headers.cpp")
  if(NOT EXISTS "${bn_windows_headers_source}")
    file(WRITE "${bn_windows_headers_source}" "// The target that makes the Windows layers' precompiled header.\n")
  endif()
  add_library(bn_windows_headers OBJECT "${bn_windows_headers_source}")
  target_compile_options(bn_windows_headers PRIVATE -fpch-preprocess)
  target_precompile_headers(bn_windows_headers PRIVATE
    <windows.h> <commctrl.h> <algorithm> <cstdint> <cstdio> <functional> <memory> <string> <vector>)
endif()
function(bn_use_windows_headers)
  if(TARGET bn_windows_headers)
    foreach(target ${ARGN})
      target_precompile_headers(${target} REUSE_FROM bn_windows_headers)
      # ccache sees the precompiled header in the preprocessed source (which it hashes) only with this.
      target_compile_options(${target} PRIVATE -fpch-preprocess)
    endforeach()
  endif()
endfunction()

# bn_laid_out_files(<variable> <folder> <copy> <files of the folder...>): the paths the files take in a
# copy of the folder, so that a command copying the folder names them as its outputs and runs again when
# one is gone (a program folder deleted is laid out again whole).
function(bn_laid_out_files variable folder copy)
  set(laid_out)
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH relative "${folder}" "${file}")
    list(APPEND laid_out "${copy}/${relative}")
  endforeach()
  set(${variable} ${laid_out} PARENT_SCOPE)
endfunction()
