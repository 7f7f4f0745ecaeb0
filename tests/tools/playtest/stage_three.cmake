# Plays the cave and the valley alone: the aiming bot clears them with one player and with two,
# fighting the rolling bugs, leeches, spiders, fleas, horseflies and dragonflies on the way. No run
# may have a console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_three_shots)
set(kinds dango dango_white spider360 spider360p spider360amenbo leech flea horsefly dragonfly)

set(play_options --stage 3)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

foreach(players 1 2)
    play(report --players ${players} --bot aim)
    string(JSON ended GET "${report}" ended)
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
