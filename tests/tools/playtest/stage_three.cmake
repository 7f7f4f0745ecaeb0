# Plays the cave and the valley alone: the aiming bot clears them with one player and with two,
# fighting the rolling bugs, leeches, spiders, fleas, horseflies and dragonflies on the way. No run
# may have a console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_three_shots)
set(kinds dango spider360 spider360p leech flea horsefly dragonfly)

foreach(players 1 2)
    file(REMOVE_RECURSE ${shots})
    # A sample of the frames is drawn, to find GL errors without drawing them all.
    execute_process(COMMAND ${PLAYTEST} --stage 3 --players ${players} --bot aim --shots ${shots}
                            --every 900
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    file(REMOVE_RECURSE ${shots})
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON ended ERROR_VARIABLE error GET "${report}" ended)
    if(error)
        message(FATAL_ERROR "hvzplaytest with ${players} ended with ${status} and no report:\n"
                            "${errors}")
    endif()
    foreach(count console_errors missing_files gl_errors)
        string(JSON value GET "${report}" ${count})
        if(NOT value EQUAL 0)
            message(FATAL_ERROR "hvzplaytest with ${players}: ${count} is ${value}\n${errors}\n"
                                "${report}")
        endif()
    endforeach()
    # Any error of the run also ends it with status 1, and so may a sanitizer's report.
    if(NOT status EQUAL 0 OR errors MATCHES "Sanitizer|runtime error:")
        message(FATAL_ERROR "hvzplaytest with ${players} ended with ${status}:\n${errors}\n"
                            "${report}")
    endif()
    string(JSON cleared GET "${report}" stages_cleared)
    if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *3 *\\]$")
        message(FATAL_ERROR "the aiming bot with ${players} did not clear the cave: ${report}")
    endif()
    foreach(kind IN LISTS kinds)
        string(JSON killed ERROR_VARIABLE none GET "${report}" kills_by_kind ${kind})
        if(none)
            message(FATAL_ERROR "with ${players}, no ${kind} was fought in the cave: ${report}")
        endif()
    endforeach()
endforeach()
