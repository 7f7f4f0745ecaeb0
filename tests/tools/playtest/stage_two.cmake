# Plays the river alone: the aiming bot clears it with one player and with two, on foot through the
# leeches and horseflies and by boat through the water's own insects and the frogs' brood. No run
# may have a console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_two_shots)

function(play result)
    file(REMOVE_RECURSE ${shots})
    # A sample of the frames is drawn, to find GL errors without drawing them all.
    execute_process(COMMAND ${PLAYTEST} --stage 2 --shots ${shots} --every 900 ${ARGN}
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

foreach(players 1 2)
    play(report --players ${players} --bot aim)
    string(JSON ended GET "${report}" ended)
    string(JSON cleared GET "${report}" stages_cleared)
    if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *2 *\\]$")
        message(FATAL_ERROR "the aiming bot with ${players} did not clear the river: ${report}")
    endif()
    # The bank's, the river's and the raft's kinds were all fought.
    foreach(kind leech horsefly lethocerus fish_micro gerris water_spider_a spiderwc frog)
        string(JSON kills ERROR_VARIABLE missing GET "${report}" kills_by_kind ${kind})
        if(missing)
            message(FATAL_ERROR "no ${kind} was shot on the river with ${players}: ${report}")
        endif()
    endforeach()
endforeach()
