# Plays the forest road alone: the aiming bot clears it with one player and with two, fighting its
# spiders and horseflies; the idle bot loses its lives there and the game is over; and the random
# bot, however it plays, never leaves the road waiting for what does not come. No run may have a
# console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/stage_one_shots)

set(play_options --stage 1)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

# A saved total as it lies in the ranking: 32 bits, least significant byte first, in hex.
function(saved_total points result)
    math(EXPR total "${points} / 100" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "0000000" padded "${total}")
    string(LENGTH "${padded}" length)
    math(EXPR start "${length} - 8")
    string(SUBSTRING "${padded}" ${start} 8 big)
    set(little "")
    foreach(at 6 4 2 0)
        string(SUBSTRING "${big}" ${at} 2 byte)
        string(APPEND little "${byte}")
    endforeach()
    string(TOLOWER "${little}" little)
    set(${result} "${little}" PARENT_SCOPE)
endfunction()

set(state ${CMAKE_CURRENT_BINARY_DIR}/stage_one_state)
foreach(players 1 2)
    file(REMOVE_RECURSE ${state})
    file(MAKE_DIRECTORY ${state})
    play(report --players ${players} --bot aim --state ${state})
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
    # The bot shoots its names at the name entry, and the ranking keeps them: "AIM" and "DOG".
    file(READ ${state}/sram.bin ranking HEX)
    set(names 41494d00)
    if(players EQUAL 2)
        list(APPEND names 444f4700)
    endif()
    foreach(name IN LISTS names)
        if(NOT ranking MATCHES "${name}")
            message(FATAL_ERROR "the name entry with ${players} did not keep the name ${name}")
        endif()
    endforeach()
    # The reported scores are the ones that the ranking keeps with those names, for the pair their
    # sum: a total, three bytes of stage and ranks, then the names.
    string(JSON first GET "${report}" scores 0)
    string(JSON second GET "${report}" scores 1)
    math(EXPR points "${first} + ${second}")
    saved_total(${points} total)
    string(REPLACE ";" "" kept "${names}")
    if(points EQUAL 0 OR NOT ranking MATCHES "${total}........${kept}")
        message(FATAL_ERROR "the ranking with ${players} does not keep the reported scores: "
                            "${report}")
    endif()
endforeach()
file(REMOVE_RECURSE ${state})

play(report --players 1 --bot idle)
string(JSON ended GET "${report}" ended)
string(JSON cleared GET "${report}" stages_cleared)
if(NOT ended STREQUAL "game_over" OR NOT cleared MATCHES "^\\[ *\\]$")
    message(FATAL_ERROR "the idle bot should lose in the forest: ${report}")
endif()

# The crew's jeep keeps up with the ride as it can, and the stage never waits on it in vain.
foreach(run "1;3" "2;4")
    list(GET run 0 players)
    list(GET run 1 seed)
    play(report --players ${players} --bot random --seed ${seed})
    string(JSON ended GET "${report}" ended)
    if(NOT ended MATCHES "^(finished|game_over)$")
        message(FATAL_ERROR "the random bot with ${players} and seed ${seed} ended so: ${report}")
    endif()
endforeach()
