set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TARVOLIN_TRIPLE i686-w64-mingw32)
# Windows XP: the -posix run time (libwinpthread) imports GetTickCount64, which XP lacks. The product
# has no C++ threads, so no std::mutex either; the tests, which need it, are built by mingw-i686-tests.cmake.
set(TARVOLIN_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
