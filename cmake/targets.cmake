# The few kinds of target that the project has. A folder's CMakeLists.txt is one call of
# hvz_module, hvz_test, hvz_bench or hvz_fuzz, and its target is named after the folder:
# engine/math makes engine_math, tests/engine/math makes test_engine_math.

add_custom_target(libraries)

# Adds `root` if it has a CMakeLists.txt, and every folder below it that has one.
function(hvz_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    list(REMOVE_ITEM lists tests/support/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Makes hvz_<layer>, which links the layer's modules and all the layers before it.
macro(hvz_layer layer)
    add_library(hvz_${layer} INTERFACE)
    target_link_libraries(hvz_${layer} INTERFACE ${HVZ_LAYER_BELOW})
    set(HVZ_LAYER_BELOW hvz_${layer})
    hvz_add_folders(${layer})
endmacro()

# Sets `folder` (the current one, without a leading tests/, bench/ or fuzz/), its `name` as a
# target, its `layer`, and its `sources`, which leave out subfolders that are targets of their own.
macro(hvz_describe_folder)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(tests|bench|fuzz)/" "" folder ${folder})
    string(REPLACE "/" "_" name ${folder})
    string(REGEX MATCH "^[^/]+" layer ${folder})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH subfolder)
        list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
    endforeach()
    list(REMOVE_ITEM sources main.cpp)
endmacro()

# hvz_module([USES dependency...]): a library of the folder's layer. It is linked whole, because
# storable classes register themselves from objects that nothing refers to.
function(hvz_module)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    hvz_describe_folder()
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_link_libraries(hvz_${layer} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
    add_dependencies(libraries ${name})
endfunction()

# A program in the run directory, on top of `layer`.
function(hvz_program name layer main)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${name} ${main} ${ARGN})
    target_link_libraries(${name} PRIVATE hvz_${layer})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HVZ_RUN_DIR})
endfunction()

# Links a test, benchmark or fuzz target. Without options it sees its own layer and those below.
#   KIT      also the builders in content/, for making fixtures
#   CONTENT  as KIT, and the default data is generated first
function(hvz_link_check target layer)
    cmake_parse_arguments(ARG "KIT;CONTENT" "" USES ${ARGN})
    if(ARG_KIT OR ARG_CONTENT OR NOT TARGET hvz_${layer})
        set(layer content)
    endif()
    target_link_libraries(${target} PRIVATE test_support hvz_${layer} ${ARG_USES})
    add_dependencies(${target} shaders)
    if(ARG_CONTENT)
        add_dependencies(${target} data)
    endif()
endfunction()

# hvz_test([KIT | CONTENT] [USES dependency...]): the folder's tests, labelled with the source
# folder that they test.
function(hvz_test)
    hvz_describe_folder()
    add_executable(test_${name} ${sources})
    hvz_link_check(test_${name} ${layer} ${ARGN})
    target_link_libraries(test_${name} PRIVATE GTest::gmock GTest::gtest_main)
    string(REGEX MATCH "^[^/]+(/[^/]+)?" label ${folder})
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

# hvz_bench([KIT | CONTENT] [USES dependency...]): the folder's benchmarks.
function(hvz_bench)
    hvz_describe_folder()
    add_executable(bench_${name} ${sources})
    hvz_link_check(bench_${name} ${layer} ${ARGN})
    target_link_libraries(bench_${name} PRIVATE benchmark::benchmark_main)
endfunction()

# hvz_fuzz([KIT] [USES dependency...]): a program fuzz_<what> for each <what>_fuzz.cpp.
function(hvz_fuzz)
    hvz_describe_folder()
    list(FILTER sources INCLUDE REGEX "_fuzz\\.cpp$")
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "^(.*/)?(.+)_fuzz\\.cpp$" "fuzz_\\2" target ${source})
        add_executable(${target} ${source})
        hvz_link_check(${target} ${layer} ${ARGN})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    endforeach()
endfunction()
