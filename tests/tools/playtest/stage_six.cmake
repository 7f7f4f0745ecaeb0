# Flies over the sea alone: the aiming bot clears it with one player and with two, fighting the
# horseflies and dragonflies of the butterfly's brood, and the game goes on through the ending that
# the last shot decides: a shot on the mark wins it, alone or in pairs, and a missed last prompt
# gives the other ending. No run may have a console error, a missing file or a GL error in the
# frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_six_shots)

set(play_options --stage 6)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

# The last stage has no result screen of its own: the game goes on to its ending, which counts it
# as cleared.
foreach(run "--players;1" "--players;2" "--players;1;--miss-last-prompt")
    play(report --bot aim ${run})
    string(JSON ended GET "${report}" ended)
    string(JSON cleared GET "${report}" stages_cleared)
    if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *6 *\\]$")
        message(FATAL_ERROR "the aiming bot with ${run} did not finish the flight: ${report}")
    endif()
    expect_last_shot("${report}" ${run})
    string(JSON horseflies ERROR_VARIABLE noHorseflies GET "${report}" kills_by_kind horsefly)
    string(JSON dragonflies ERROR_VARIABLE noDragonflies GET "${report}" kills_by_kind dragonfly)
    if(noHorseflies OR noDragonflies)
        message(FATAL_ERROR "the flight's waves were not fought with ${run}: ${report}")
    endif()
endforeach()

# The brood bites: the idle bot loses its lives over the sea.
play(report --players 1 --bot idle --no-draw)
string(JSON ended GET "${report}" ended)
string(JSON cleared GET "${report}" stages_cleared)
if(NOT ended STREQUAL "game_over" OR NOT cleared MATCHES "^\\[ *\\]$")
    message(FATAL_ERROR "the idle bot should lose over the sea: ${report}")
endif()
