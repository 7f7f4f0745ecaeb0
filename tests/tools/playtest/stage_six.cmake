# Flies over the sea alone: the aiming bot clears it with one player and with two, fighting the
# horseflies and dragonflies of the butterfly's brood, and the game goes on through the ending that
# the last shot decides; a missed last prompt gives the other ending. No run may have a console
# error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_six_shots)

function(play result)
    file(REMOVE_RECURSE ${shots})
    # A sample of the frames is drawn, to find GL errors without drawing them all.
    execute_process(COMMAND ${PLAYTEST} --stage 6 --shots ${shots} --every 900 ${ARGN}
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
    if(NOT status EQUAL 0 OR errors MATCHES "Sanitizer|runtime error:")
        message(FATAL_ERROR "hvzplaytest ${ARGN} ended with ${status}:\n${errors}\n${report}")
    endif()
    if(NOT ended STREQUAL "finished")
        message(FATAL_ERROR "the aiming bot with ${ARGN} did not finish the flight: ${report}")
    endif()
    string(JSON horseflies ERROR_VARIABLE noHorseflies GET "${report}" kills_by_kind horsefly)
    string(JSON dragonflies ERROR_VARIABLE noDragonflies GET "${report}" kills_by_kind dragonfly)
    if(noHorseflies OR noDragonflies)
        message(FATAL_ERROR "the flight's waves were not fought with ${ARGN}: ${report}")
    endif()
    set(${result} "${report}" PARENT_SCOPE)
endfunction()

# The last stage has no result screen of its own: the game goes on to its ending.
foreach(players 1 2)
    play(report --players ${players} --bot aim)
endforeach()
play(report --players 1 --bot aim --miss-last-prompt)

# The brood bites: the idle bot loses its lives over the sea.
execute_process(COMMAND ${PLAYTEST} --stage 6 --players 1 --bot idle --no-draw
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(STRIP "${output}" output)
string(REGEX REPLACE "^.*\n" "" report "${output}")
string(JSON ended GET "${report}" ended)
if(NOT ended STREQUAL "game_over")
    message(FATAL_ERROR "the idle bot should lose over the sea: ${report}")
endif()
