set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Assertions stay on in every preset; -g1 is enough for stack traces.
set(CMAKE_CXX_FLAGS_RELEASE "-g1")
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -fno-semantic-interposition
                    -fvisibility-inlines-hidden -fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

option(MERINTH_FUZZ "Build the fuzzers of the player's files with clang's libFuzzer and its sanitizers" OFF)

# Types declare themselves when their library loads, so no library may be dropped as unused.
add_link_options(-fuse-ld=mold LINKER:--no-as-needed LINKER:-Bsymbolic-functions)
# clang keeps its sanitizers' runtime in the program, so under them a library leaves those names open.
if(NOT MERINTH_FUZZ)
    add_link_options(LINKER:--no-undefined)
endif()

option(MERINTH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(MERINTH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# clang 14 cannot assemble a routine that carries both the fuzzer's counters and the function-type check.
if(MERINTH_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize=vptr,function
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# The time goes into the engine, so only it is worth the longer compile.
if(MERINTH_SANITIZE)
    set(MERINTH_ENGINE_OPTIONS -O1)
else()
    add_compile_options(-O1)
    set(MERINTH_ENGINE_OPTIONS -O2)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND MERINTH_ENGINE_OPTIONS -Wno-restrict)
    endif()
endif()

set(MERINTH_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
