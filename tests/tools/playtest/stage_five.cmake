# Plays the park alone: the aiming bot clears it with one player and with two, through the village,
# along the river and against the great plant, and fights the fleas, spiders, frogs and water bugs
# on the way. No run may have a console error, a missing file or a GL error in the frames that it
# draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_five_shots)

function(play result)
    file(REMOVE_RECURSE ${shots})
    # A sample of the frames is drawn, to find GL errors without drawing them all.
    execute_process(COMMAND ${PLAYTEST} --stage 5 --shots ${shots} --every 1200 ${ARGN}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    file(REMOVE_RECURSE ${shots})
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON ended ERROR_VARIABLE error GET "${report}" ended)
    if(error)
        message(FATAL_ERROR "hvzplaytest ${ARGN} ended with ${status} and no report:\n${errors}")
    endif()
    foreach(count console_errors missing_files gl_errors)
        string(JSON value GET "${report}" ${count})
        if(NOT value EQUAL 0)
            message(FATAL_ERROR "hvzplaytest ${ARGN}: ${count} is ${value}\n${errors}\n${report}")
        endif()
    endforeach()
    # Any error of the run also ends it with status 1, and so may a sanitizer's report.
    if(NOT status EQUAL 0 OR errors MATCHES "Sanitizer|runtime error:")
        message(FATAL_ERROR "hvzplaytest ${ARGN} ended with ${status}:\n${errors}\n${report}")
    endif()
    set(${result} "${report}" PARENT_SCOPE)
endfunction()

# The spiders and the fleas come at every run; the river's frogs and water bugs surface as the
# players pass, and at least one run shoots some of each.
set(fought "")
foreach(players 1 2)
    play(report --players ${players} --bot aim)
    string(JSON ended GET "${report}" ended)
    string(JSON cleared GET "${report}" stages_cleared)
    if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *5 *\\]$")
        message(FATAL_ERROR "the aiming bot with ${players} did not clear the park: ${report}")
    endif()
    foreach(kind flea spider5 frog lethocerus)
        string(JSON killed ERROR_VARIABLE none GET "${report}" kills_by_kind ${kind})
        if(NOT none)
            list(APPEND fought ${kind})
        elseif(kind MATCHES "flea|spider5")
            message(FATAL_ERROR "the park's ${kind} were not fought with ${players}: ${report}")
        endif()
    endforeach()
endforeach()
foreach(kind frog lethocerus)
    if(NOT kind IN_LIST fought)
        message(FATAL_ERROR "the river's ${kind} were fought in no run")
    endif()
endforeach()
