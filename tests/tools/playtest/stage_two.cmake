# Plays the river alone: the aiming bot clears it with one player and with two, on foot through the
# leeches and horseflies and by boat through the water's own insects and the frogs' brood. No run
# may have a console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_two_shots)

set(play_options --stage 2)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

foreach(players 1 2)
    play(report --players ${players} --bot aim)
    string(JSON ended GET "${report}" ended)
    string(JSON cleared GET "${report}" stages_cleared)
    if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *2 *\\]$")
        message(FATAL_ERROR "the aiming bot with ${players} did not clear the river: ${report}")
    endif()
    # The bank's, the river's and the raft's kinds were all fought.
    foreach(kind leech horsefly lethocerus fish_micro gerris water_spider_a water_spider_b spiderwc
                 frog)
        string(JSON kills ERROR_VARIABLE missing GET "${report}" kills_by_kind ${kind})
        if(missing)
            message(FATAL_ERROR "no ${kind} was shot on the river with ${players}: ${report}")
        endif()
    endforeach()
endforeach()

# Both of the larger water spiders, which the boat stops for, stand on the water where shots reach
# them: on this seed the first was once set on the riverbed under it, where it could not be shot.
play(report --players 1 --bot aim --seed 1 --no-draw)
string(JSON larger ERROR_VARIABLE missing GET "${report}" kills_by_kind water_spider_b)
if(missing OR NOT larger EQUAL 2)
    message(FATAL_ERROR "both larger water spiders should be shot on the river: ${report}")
endif()

# The frogs that leap at rowing players cannot all be met by the oars, and the river sends no more
# of them than a good player can take: it needs at most one continue, alone or in pairs, and the
# water spiders that sit ahead of the drifting boat come within the oars' reach.
foreach(players 1 2)
    foreach(seed 1 2 3)
        play(report --players ${players} --bot aim --seed ${seed} --no-draw)
        string(JSON paid GET "${report}" continues)
        string(JSON spiders ERROR_VARIABLE missing GET "${report}" kills_by_kind spiderwc)
        if(paid GREATER 1 OR missing)
            message(FATAL_ERROR "the river with ${players} on seed ${seed} took ${paid} continues "
                                "or no water spider C was shot: ${report}")
        endif()
    endforeach()
endforeach()
