# Plays the park alone: the aiming bot clears it with one player and with two, through the village,
# along the river and against the great plant, and fights the fleas, spiders, frogs and water bugs
# on the way; a careless pair, struck by the plant's arms, clear it too. No run may have a console
# error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_five_shots)

set(play_options --stage 5)
set(play_every 1200)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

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

# Two careless players look away now and then: the plant's arms strike them while their guns are
# down, and they pay to go on and clear the park all the same.
play(report --players 2 --bot careless --no-draw)
string(JSON ended GET "${report}" ended)
string(JSON cleared GET "${report}" stages_cleared)
string(JSON struck ERROR_VARIABLE none GET "${report}" life_lost_by_stage 5 plant_arm_a)
if(NOT ended STREQUAL "finished" OR NOT cleared MATCHES "^\\[ *5 *\\]$" OR none)
    message(FATAL_ERROR "the careless pair were not struck by the plant's arms, or did not clear "
                        "the park: ${report}")
endif()
