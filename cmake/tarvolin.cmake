# Shared build settings: every target of ours goes through tarvolin_target().

# -Os rather than CMake's -O3: the time goes to the system and SQLite, and the program stays well under 2 MB
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(TARVOLIN_ARCH_FLAGS -msse2 -mfpmath=sse)  # x87 breaks single precision and half-to-even rounding
else()
    set(TARVOLIN_ARCH_FLAGS)
endif()

if(TARVOLIN_TESTS AND TARVOLIN_THREADS STREQUAL "win32")
    message(FATAL_ERROR "The tests need std::thread, which the -win32 compilers lack: build them with the win32-tests preset")
endif()

# A test build of the i686 programs starts the shipped ones, built by the -win32 run time in another tree,
# rather than its own -posix builds of them.
set(TARVOLIN_SHIPPED_BIN "" CACHE PATH "The folder of the shipped Tarvolin.exe and MakeNetLogs.exe the tests start (empty: this tree's own)")

# SQLite, built from Debian's source package by scripts/setup
set(_sqlite_dir "${TARVOLIN_DEPS_DIR}/sqlite-${CMAKE_SYSTEM_PROCESSOR}")
if(NOT EXISTS "${_sqlite_dir}/lib/libsqlite3.a")
    message(FATAL_ERROR "SQLite for ${CMAKE_SYSTEM_PROCESSOR} is missing: run scripts/setup first")
endif()
add_library(sqlite3 STATIC IMPORTED GLOBAL)
set_target_properties(sqlite3 PROPERTIES
    IMPORTED_LOCATION "${_sqlite_dir}/lib/libsqlite3.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_sqlite_dir}/include")

function(tarvolin_target target)
    # every function and datum in a section of its own, so the link keeps only what is used
    target_compile_options(${target} PRIVATE -Wall -Wextra ${TARVOLIN_ARCH_FLAGS} -ffunction-sections -fdata-sections)
    if(TARVOLIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN
                                                 _WIN32_WINNT=0x0501 WINVER=0x0501 _WIN32_IE=0x0600)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "EXECUTABLE" OR _type STREQUAL "SHARED_LIBRARY")
        # the release build ships stripped, without unused sections
        target_link_options(${target} PRIVATE -static -Wl,--gc-sections $<$<CONFIG:Release>:-s>)
    endif()
endfunction()

# A static library of every .cpp below a folder; one concern per file, so no list to keep.
function(tarvolin_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPS")
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT _sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_DEPS})
        return()
    endif()
    add_library(${target} STATIC ${_sources})
    tarvolin_target(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_DEPS})
endfunction()
