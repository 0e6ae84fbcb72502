# The Windows build (MinGW-w64: cross-compiled from Linux with the windows
# preset, or natively in an MSYS2 MinGW-w64 shell).

# Linked statically: the .exe needs no DLL of the compiler's run time
# (libstdc++, libgcc, winpthread) beside it.
add_link_options(-static)
# Without their symbols the programs are a third of the size in the zip.
add_link_options($<$<CONFIG:Release>:-s>)

# GoogleTest for the tests. A cross-compiling Linux has no Windows GoogleTest
# package: there it is built from Debian's sources (libgtest-dev), with the
# same compiler as the tests; find_package(GTest) then finds that build.
if(NOT VYBER_DONORU_TESTS STREQUAL "OFF")
  find_package(GTest QUIET)
  if(NOT GTest_FOUND AND EXISTS /usr/src/googletest/CMakeLists.txt)
    include(FetchContent)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
    FetchContent_MakeAvailable(GTest)
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
