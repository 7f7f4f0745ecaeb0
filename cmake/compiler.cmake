set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# The root of the tree as a source file's path begins with it, so that code that is told its
# caller's file by `__builtin_FILE`, as the sound requests are, reads the path below it: absolute
# as the build names the file, or relative to the build, as a compiler cache may hand it on. (A
# prefix map in the compiler does not do: the compiler cache leaves it out of what it compares,
# and would hand back objects compiled before, or in another layout.)
file(RELATIVE_PATH sourceFromBuild ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/)
add_compile_definitions(HVZ_SOURCE_ROOT="${PROJECT_SOURCE_DIR}/"
                        HVZ_SOURCE_FROM_BUILD="${sourceFromBuild}")

# Frame counts depend on single-precision rounding, so no fused or extended arithmetic.
add_compile_options(-ffp-contract=off -msse2 -mfpmath=sse)

if(HVZ_SANITIZE)
    add_compile_options(-fsanitize=${HVZ_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HVZ_SANITIZE})
    # GCC's flow analysis reports false alarms in instrumented code.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
option(HVZ_COVERAGE "Count the lines and functions that run, for gcov" OFF)
if(HVZ_COVERAGE)
    # The loaders' threads count too, so the counters are updated atomically.
    add_compile_options(--coverage -fprofile-update=atomic -fprofile-abs-path)
    add_link_options(--coverage)
endif()
if(HVZ_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# GCC 12 reports an overlap inside std::string's own concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Clang reports a deprecated call inside GCC 12's own std::stable_sort.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
