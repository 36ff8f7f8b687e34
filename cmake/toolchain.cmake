if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "LumaGala needs clang 19 or later; ./run installs it. GCC 12 is not usable: it destroys the temporaries of a "
        "co_await expression twice, which makes `co_await Until([shared] {...})` a use-after-free.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Thin archives only list their objects, so that a change to one file relinks in a moment.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    # Without these settings ccache passes over whatever uses a precompiled header. The base folder makes the paths
    # below the sources relative, so that another checkout finds the objects of this one; a precompiled header holds
    # the absolute paths of its own tree, so the cache hashes the checksum beside it instead (see precompile_headers),
    # and the objects are given the precompiled form alone, as clang's own driver gives it for an included header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-overloaded-virtual -Wno-missing-field-initializers
    -Wno-deprecated-declarations # The standard library trips this in its own stable_sort.
    -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -Wl,--as-needed)

option(LUMAGALA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(LUMAGALA_SANITIZE)
    set(SANITIZER_OPTIONS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${SANITIZER_OPTIONS})
    add_link_options(${SANITIZER_OPTIONS})
    add_library(sanitizer_settings OBJECT tools/sanitizer_settings.cpp)
    target_compile_options(sanitizer_settings PRIVATE -fno-sanitize=all)
    # It links into the game's shared libraries too (see CMakeLists.txt).
    set_target_properties(sanitizer_settings PROPERTIES POSITION_INDEPENDENT_CODE ON)
    link_libraries(sanitizer_settings)
endif()

set(PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <tsl/ordered_map.h>)

# Precompiles the headers above, and any others given, for the target. The checksum that the cache takes for the
# precompiled header names all that goes into it apart from the headers themselves, which every object's dependencies
# list and the cache hashes with the object.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${PRECOMPILED_HEADERS} ${ARGN})
    if(CCACHE)
        string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
        file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
             CONTENT "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_BUILD_TYPE}
${PRECOMPILED_HEADERS} ${ARGN}
${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}
$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>
$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>
$<TARGET_PROPERTY:${target},POSITION_INDEPENDENT_CODE>
")
    endif()
endfunction()
