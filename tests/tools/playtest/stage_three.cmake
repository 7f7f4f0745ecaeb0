# Plays the cave and the valley alone: the aiming bot clears them with one player and with two,
# fighting the rolling bugs, leeches, spiders, fleas, horseflies and dragonflies on the way. No run
# may have a console error, a missing file or a GL error in the frames that it draws. Every attack
# can be seen and answered, so a good player pays one continue at most, and loses no life to the
# stalactites, whose markers show in view for as long as they can be shot.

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
    string(JSON continues GET "${report}" continues)
    if(continues GREATER 1)
        message(FATAL_ERROR "with ${players}, the cave took ${continues} continues: ${report}")
    endif()
    string(JSON stalactites ERROR_VARIABLE none GET "${report}" life_lost_by_stage 3 prop)
    if(NOT none)
        message(FATAL_ERROR "with ${players}, the stalactites took ${stalactites} life: ${report}")
    endif()
    foreach(kind IN LISTS kinds)
        string(JSON killed ERROR_VARIABLE none GET "${report}" kills_by_kind ${kind})
        if(none)
            message(FATAL_ERROR "with ${players}, no ${kind} was fought in the cave: ${report}")
        endif()
    endforeach()
endforeach()
