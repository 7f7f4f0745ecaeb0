# Plays one stage that moves the world back to its origin, over three seeds, alone and in pairs,
# with the aiming bot. The move names every enemy that it leaves behind alive as a console error,
# which fails the run; each run plays the stage to its end, and so through every move.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/rebases_stage${STAGE}_shots)
set(play_options --stage ${STAGE} --bot aim --no-draw)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

foreach(players 1 2)
    foreach(seed 1 2 3)
        play(report --players ${players} --seed ${seed})
        string(JSON ended GET "${report}" ended)
        string(JSON cleared GET "${report}" stages_cleared)
        if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *${STAGE} *\\]$")
            message(FATAL_ERROR "with ${players} on seed ${seed}, stage ${STAGE} was not played "
                                "to its end: ${report}")
        endif()
    endforeach()
endforeach()
