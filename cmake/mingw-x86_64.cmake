set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARVOLIN_TRIPLE x86_64-w64-mingw32)
set(TARVOLIN_THREADS posix)  # GoogleTest and the tests need std::mutex and std::thread
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
