# Plays the forest road alone: the aiming bot clears it with one player and with two, fighting its
# spiders and horseflies; the idle bot loses its lives there and the game is over. No run may have a
# console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_one_shots)

function(play result)
    file(REMOVE_RECURSE ${shots})
    # A sample of the frames is drawn, to find GL errors without drawing them all.
    execute_process(COMMAND ${PLAYTEST} --stage 1 --shots ${shots} --every 900 ${ARGN}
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
    string(JSON spiders ERROR_VARIABLE noSpiders GET "${report}" kills_by_kind spider)
    string(JSON horseflies ERROR_VARIABLE noHorseflies GET "${report}" kills_by_kind horsefly)
    if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *1 *\\]$")
        message(FATAL_ERROR "the aiming bot with ${players} did not clear the forest: ${report}")
    endif()
    if(noSpiders OR noHorseflies)
        message(FATAL_ERROR "the forest's waves were not fought: ${report}")
    endif()
endforeach()

play(report --players 1 --bot idle)
string(JSON ended GET "${report}" ended)
string(JSON cleared GET "${report}" stages_cleared)
if(NOT ended STREQUAL "game_over" OR NOT cleared MATCHES "^\\[ *\\]$")
    message(FATAL_ERROR "the idle bot should lose in the forest: ${report}")
endif()
