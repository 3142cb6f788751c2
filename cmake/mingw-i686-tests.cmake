set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TARVOLIN_TRIPLE i686-w64-mingw32)
# The i686 test build: GoogleTest and the tests need std::mutex and std::thread, which only the -posix
# run time has. Its programs are never shipped: the tests start the ones the win32 preset built.
set(TARVOLIN_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
