# The default data set in the run directory: `shaders` copies the shader sources, and `data` also
# runs the generator that writes the archives and sounds.

set(shaderRoot ${PROJECT_SOURCE_DIR}/content/shaders)
file(GLOB_RECURSE shaderSources CONFIGURE_DEPENDS RELATIVE ${shaderRoot} ${shaderRoot}/*)
set(shaderCopies)
macro(copy_shader source copy)
    add_custom_command(OUTPUT ${HVZ_RUN_DIR}/${copy} DEPENDS ${shaderRoot}/${source}
                       COMMAND ${CMAKE_COMMAND} -E copy ${shaderRoot}/${source}
                               ${HVZ_RUN_DIR}/${copy}
                       COMMENT "Copying ${copy}")
    list(APPEND shaderCopies ${HVZ_RUN_DIR}/${copy})
endmacro()
foreach(source IN LISTS shaderSources)
    copy_shader(${source} ${source})
    # The game's programs look for the engine's include files among their own.
    if(source MATCHES "^shader/(Cg/inc/.*)")
        copy_shader(${source} extraShader/${CMAKE_MATCH_1})
    endif()
endforeach()
add_custom_target(shaders ALL DEPENDS ${shaderCopies})

add_executable(hvzdata content/generator/main.cpp)
target_link_libraries(hvzdata PRIVATE hvz_content)

# A build for another machine can take its data from a generator built for this one, so that both
# play the same files.
set(HVZ_DATA_GENERATOR "" CACHE FILEPATH "A generator to write the data with, in place of hvzdata")
set(generator hvzdata)
if(HVZ_DATA_GENERATOR)
    set(generator ${HVZ_DATA_GENERATOR})
endif()

set(dataStamp ${PROJECT_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${dataStamp} DEPENDS ${generator}
                   COMMAND ${generator} ${HVZ_RUN_DIR}
                   COMMAND ${CMAKE_COMMAND} -E touch ${dataStamp}
                   COMMENT "Generating the default data")
add_custom_target(data ALL DEPENDS ${dataStamp})
add_dependencies(data shaders)

# The icons for the desktop's menus, painted by the generator too.
set(iconStamp ${PROJECT_BINARY_DIR}/icons.stamp)
add_custom_command(OUTPUT ${iconStamp} DEPENDS ${generator}
                   COMMAND ${generator} --icons ${PROJECT_BINARY_DIR}/icons
                   COMMAND ${CMAKE_COMMAND} -E touch ${iconStamp}
                   COMMENT "Painting the icons")
add_custom_target(icons ALL DEPENDS ${iconStamp})
