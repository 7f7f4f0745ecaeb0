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

add_custom_target(data ALL)
add_dependencies(data shaders)
