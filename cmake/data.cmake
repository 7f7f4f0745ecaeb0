# The default data set in the run directory: `shaders` copies the shader sources, and `data` also
# runs the generator that writes the archives and sounds.

set(shaderRoot ${PROJECT_SOURCE_DIR}/content/shaders)
file(GLOB_RECURSE shaderSources CONFIGURE_DEPENDS RELATIVE ${shaderRoot} ${shaderRoot}/*)
set(shaderCopies)
foreach(source IN LISTS shaderSources)
    add_custom_command(OUTPUT ${HVZ_RUN_DIR}/${source} DEPENDS ${shaderRoot}/${source}
                       COMMAND ${CMAKE_COMMAND} -E copy ${shaderRoot}/${source}
                               ${HVZ_RUN_DIR}/${source}
                       COMMENT "Copying ${source}")
    list(APPEND shaderCopies ${HVZ_RUN_DIR}/${source})
endforeach()
add_custom_target(shaders ALL DEPENDS ${shaderCopies})

add_executable(hvzdata content/generator/main.cpp)
target_link_libraries(hvzdata PRIVATE hvz_content)

set(dataStamp ${PROJECT_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${dataStamp} DEPENDS hvzdata
                   COMMAND hvzdata ${HVZ_RUN_DIR}
                   COMMAND ${CMAKE_COMMAND} -E touch ${dataStamp}
                   COMMENT "Generating the default data")
add_custom_target(data ALL DEPENDS ${dataStamp})
add_dependencies(data shaders)
