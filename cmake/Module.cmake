# A module is a folder under src/ whose CMakeLists.txt calls
#
#   module([SHARED | PLUGIN | PROGRAM]    a static library with hidden symbols when none is given
#          [NAME file-name]               of the library or program
#          [DEPENDS folder...]            the modules that it uses; the platform goes without saying
#          [LIBRARIES target...]          third-party libraries
#          [TEST_DEPENDS folder...]       what only its tests and benchmarks use
#          [TEST_LIBRARIES target...])
#
# Its target is the folder's path with "_" for "/". It owns the files below the folder, except those of nested modules:
#
#   *.cpp         its sources
#   X.sql         named statements: "<folder>/X.sql.h" declares `struct X_sql`, with a `SqlText` for each "-- name:" line
#   resources/    embedded files: "<folder>/resources.h" declares `Resources <folder_with_underscores>_resources()`
#   tests/        one test program for each such folder, test_<folder>
#   bench/        one benchmark program for each such folder, bench_<folder>
#
# A PLUGIN or a PROGRAM is built before the tests that depend on it, and is not linked into them.
include(GoogleTest)

set(SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(GENERATED_ROOT ${PROJECT_BINARY_DIR}/generated)

add_executable(embed cmake/embed.cpp)
add_custom_target(generated_sources)
add_custom_target(benchmarks)

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(PRECOMPILED
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <sstream> <string> <utility> <vector>
    <QByteArray> <QHash> <QList> <QMap> <QSet> <QString> <QStringList>)

file(CONFIGURE OUTPUT ${GENERATED_ROOT}/precompiled.cpp CONTENT "")
function(_add_precompiled target libraries options)
    add_library(${target} OBJECT ${GENERATED_ROOT}/precompiled.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Core ${libraries})
    target_compile_options(${target} PRIVATE ${options})
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
_add_precompiled(precompiled "" "" ${PRECOMPILED})
if(SANITIZE)
    # The sanitized build optimises what is tested, not the tests: their macros and templates take several times as long
    # to compile optimised, and the run spends its time in the code under test. A header serves one level only.
    set(TEST_OPTIONS -O0)
else()
    set(TEST_OPTIONS)
endif()
# Every test source parses the test frameworks and the Qt types that its checks print; parsed once, they take a quarter
# of a test's compile time off. A benchmark has no property tests and shares the code's header where it can.
_add_precompiled(precompiled_tests "GTest::gmock;rapidcheck" "${TEST_OPTIONS}" ${PRECOMPILED} <gtest/gtest.h>
                 <rapidcheck.h> <QDate> <QDateTime> <QLocale> <QRegularExpression> <QVariant>)
if(SANITIZE)
    _add_precompiled(precompiled_bench "" "${TEST_OPTIONS}" ${PRECOMPILED})
    set(BENCH_PRECOMPILED precompiled_bench)
else()
    set(BENCH_PRECOMPILED precompiled)
endif()

# Declares the modules. Their files are included in one scope, so they may name each other in any order.
macro(add_modules)
    file(GLOB_RECURSE SOURCE_FILES RELATIVE ${SOURCE_ROOT} CONFIGURE_DEPENDS ${SOURCE_ROOT}/*)
    set(MODULES ${SOURCE_FILES})
    list(FILTER MODULES INCLUDE REGEX "/CMakeLists.txt$")
    list(TRANSFORM MODULES REPLACE "/CMakeLists.txt$" "")
    foreach(MODULE IN LISTS MODULES)
        include(${SOURCE_ROOT}/${MODULE}/CMakeLists.txt)
    endforeach()
    get_property(users GLOBAL PROPERTY MODULE_USERS)
    foreach(user IN LISTS users)
        _link_modules(${user})
    endforeach()
endmacro()

function(module)
    cmake_parse_arguments(arg "SHARED;PLUGIN;PROGRAM" "NAME" "DEPENDS;LIBRARIES;TEST_DEPENDS;TEST_LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" target ${MODULE})

    set(files ${SOURCE_FILES})
    list(FILTER files INCLUDE REGEX "^${MODULE}/")
    foreach(other IN LISTS MODULES)
        if(other MATCHES "^${MODULE}/")
            list(FILTER files EXCLUDE REGEX "^${other}/")
        endif()
    endforeach()

    set(own ${files})
    list(FILTER own EXCLUDE REGEX "/(tests|bench)/")
    _generate_sources(${target} "${own}" generated)
    list(FILTER own INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM own PREPEND ${SOURCE_ROOT}/)
    set(sources ${own} ${generated})
    if(NOT sources)
        set(sources ${GENERATED_ROOT}/precompiled.cpp)
    endif()

    if(arg_PROGRAM)
        add_executable(${target} ${sources})
    elseif(arg_PLUGIN)
        add_library(${target} MODULE ${sources})
    elseif(arg_SHARED)
        add_library(${target} SHARED ${sources})
        set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET default)
    else()
        add_library(${target} STATIC ${sources})
    endif()
    if(arg_NAME)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_NAME})
    endif()
    _set_up(${target} "${arg_DEPENDS}" "${arg_LIBRARIES}")

    _add_programs(tests "${files}" "${MODULE};${arg_TEST_DEPENDS}" "${arg_TEST_LIBRARIES}")
    _add_programs(bench "${files}" "${MODULE};${arg_TEST_DEPENDS}" "${arg_TEST_LIBRARIES}")
endfunction()

# The modules whose headers a table under src/ includes, so that a new line in the table needs no other change.
function(modules_included_by table result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOURCE_ROOT}/${table})
    file(STRINGS ${SOURCE_ROOT}/${table} lines REGEX "^#include \"" ENCODING UTF-8)
    set(found)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" path "${line}")
        while(path AND NOT path IN_LIST MODULES)
            cmake_path(GET path PARENT_PATH path)
        endwhile()
        list(APPEND found ${path})
    endforeach()
    list(REMOVE_DUPLICATES found)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A test or benchmark program names the precompiled header of its own compile options as a fourth argument.
function(_set_up target modules libraries)
    target_include_directories(${target} PRIVATE ${SOURCE_ROOT} ${GENERATED_ROOT})
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(ARGC GREATER 3)
        target_compile_options(${target} PRIVATE ${TEST_OPTIONS})
        target_precompile_headers(${target} REUSE_FROM ${ARGV3})
    elseif(visibility STREQUAL hidden)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    else()
        # A precompiled header serves one visibility only.
        target_precompile_headers(${target} PRIVATE ${PRECOMPILED} <QApplication> <QPainter> <QWidget>)
    endif()
    target_link_libraries(${target} PRIVATE Qt6::Core ${libraries})
    add_dependencies(${target} generated_sources)
    # Position-independent code is asked for once, for every target, so that all can share the precompiled header.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF DEFINE_SYMBOL "" MODULES "platform;${modules}")
    set_property(GLOBAL APPEND PROPERTY MODULE_USERS ${target})
endfunction()

function(_link_modules user)
    get_target_property(modules ${user} MODULES)
    list(TRANSFORM modules REPLACE "/" "_")
    list(REMOVE_ITEM modules ${user} "")
    foreach(used IN LISTS modules)
        get_target_property(type ${used} TYPE)
        if(type MATCHES "EXECUTABLE|MODULE_LIBRARY")
            add_dependencies(${user} ${used})
        else()
            target_link_libraries(${user} PRIVATE ${used})
        endif()
    endforeach()
endfunction()

# One program for each folder named `kind` ("tests" or "bench").
function(_add_programs kind files modules libraries)
    list(FILTER files INCLUDE REGEX "/${kind}/[^/]+\\.cpp$")
    list(TRANSFORM files REPLACE "/${kind}/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        set(sources ${files})
        list(FILTER sources INCLUDE REGEX "^${folder}/${kind}/")
        list(TRANSFORM sources PREPEND ${SOURCE_ROOT}/)
        string(REPLACE "/" "_" name ${folder})
        if(kind STREQUAL tests)
            add_executable(test_${name} ${sources})
            _set_up(test_${name} "${modules};testing;testing/test_main" "GTest::gmock;rapidcheck;rapidcheck_gtest;${libraries}" precompiled_tests)
            gtest_discover_tests(test_${name} TEST_PREFIX "${folder}:" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                                 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
        else()
            # Built on demand, by the target `benchmarks`: no test runs them.
            add_executable(bench_${name} EXCLUDE_FROM_ALL ${sources})
            _set_up(bench_${name} "${modules};testing;testing/bench_main" "GTest::gmock;${libraries}" ${BENCH_PRECOMPILED})
            add_dependencies(benchmarks bench_${name})
        endif()
    endforeach()
endfunction()

# Turns the .sql files and the resources/ folders among `files` into C++.
function(_generate_sources target files result)
    set(sources)
    set(statements ${files})
    list(FILTER statements INCLUDE REGEX "\\.sql$")
    list(FILTER statements EXCLUDE REGEX "/resources/")
    foreach(file IN LISTS statements)
        set(output ${GENERATED_ROOT}/${file})
        add_custom_command(OUTPUT ${output}.cpp ${output}.h COMMAND embed sql ${file} ${output}
                           WORKING_DIRECTORY ${SOURCE_ROOT} DEPENDS embed ${SOURCE_ROOT}/${file})
        list(APPEND sources ${output}.cpp)
    endforeach()

    list(FILTER files INCLUDE REGEX "/resources/")
    list(TRANSFORM files REPLACE "/resources/.*" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        set(inputs ${files})
        list(FILTER inputs INCLUDE REGEX "^${folder}/resources/")
        list(TRANSFORM inputs PREPEND ${SOURCE_ROOT}/)
        set(output ${GENERATED_ROOT}/${folder}/resources)
        # The list is an input too, so that removing a file is noticed.
        file(CONFIGURE OUTPUT ${output}.txt CONTENT "${inputs}")
        add_custom_command(OUTPUT ${output}.cpp ${output}.h COMMAND embed resources ${folder} ${output}
                           WORKING_DIRECTORY ${SOURCE_ROOT} DEPENDS embed ${inputs} ${output}.txt)
        list(APPEND sources ${output}.cpp)
    endforeach()

    if(sources)
        add_custom_target(${target}_generated DEPENDS ${sources})
        add_dependencies(generated_sources ${target}_generated)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
