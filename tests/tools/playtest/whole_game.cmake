# Plays the whole game from a coin to the ranking: the aiming bot with one player and with two,
# taking the river first and the cave first, hitting the last prompt and missing it, in regions 1
# and 2. Two runs cover every one of these: each clears all the stages in the order that it chose,
# reaches its ending and meets the great plant with its arms and flowers, which are never killed;
# between them they kill every kind of enemy that the stages place, and no player waits more than
# ten seconds with nothing to do. Each needs only a few continues, waits at most five seconds for
# a stage to load, and plays each stage for two to four minutes. The idle bot loses in the first
# stage. No run may have a console error, a missing file or a GL error in the frames that it draws.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/whole_game_shots)
set(play_every 3000)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

# Every kind that the stages are to place, and that the aiming bot is to kill in one run or the
# other.
set(kinds_to_kill
    dango
    dango_white
    dragonfly
    fish_micro
    flea
    frog
    gerris
    horsefly
    leech
    lethocerus
    seed
    sphere
    spider
    spider360
    spider360p
    spider360amenbo
    spider5
    spiderwc
    water_spider_a
    water_spider_b)
# Kinds that are not killed yet. A stage that has one killed takes it off this list.
set(kinds_not_yet_killed)
# Stages in which a player still waits more than ten seconds with nothing to shoot, answer or
# watch: no enemy about, no prompt and no scene. A stage that keeps its players busy takes itself
# off this list.
set(stages_not_yet_paced)
set(most_quiet_frames 600)
# The aiming bot plays as a good player would, and gets through the whole game on a few continues.
set(most_continues 4)
# No stage's loading screen stays up for more than five seconds: the rest of a stage loads while it
# plays.
set(most_loading_frames 300)
# Each stage is played for two to four minutes, not counting the continue countdowns.
set(least_stage_frames 7200)
set(most_stage_frames 14400)
# The great plant and its parts never die: the park is cleared only once the plant is beaten.
set(kinds_to_meet boss_plant plant_arm_a plant_arm_b plant_flower_l plant_flower_s)

set(killed "")
set(paced 1 2 3 5 6)
foreach(run "--players;1;--region;1;--first-stage;2|1,2,3,5,6"
            "--players;2;--region;2;--first-stage;3;--miss-last-prompt;--no-draw|1,3,2,5,6")
    string(REPLACE "|" ";" run "${run}")
    list(POP_BACK run order)
    play(report --bot aim ${run})
    string(JSON ended GET "${report}" ended)
    string(JSON cleared GET "${report}" stages_cleared)
    string(REGEX REPLACE "[^0-9,]" "" cleared "${cleared}")
    if(NOT ended STREQUAL "finished" OR NOT cleared STREQUAL "${order}")
        message(FATAL_ERROR "the aiming bot with ${run} did not clear ${order}: ${report}")
    endif()
    expect_last_shot("${report}" ${run})
    foreach(kind IN LISTS kinds_to_kill)
        string(JSON kills ERROR_VARIABLE notKilled GET "${report}" kills_by_kind ${kind})
        if(NOT notKilled)
            list(APPEND killed ${kind})
        endif()
    endforeach()
    string(JSON met GET "${report}" kinds_met)
    foreach(kind IN LISTS kinds_to_meet)
        if(NOT met MATCHES "\"${kind}\"")
            message(FATAL_ERROR "the park was cleared with ${run} without the ${kind}: ${report}")
        endif()
    endforeach()
    string(JSON paid GET "${report}" continues)
    if(paid GREATER most_continues)
        message(FATAL_ERROR "the aiming bot with ${run} needed ${paid} continues, more than "
                            "${most_continues}: ${report}")
    endif()
    foreach(stage 1 2 3 5 6)
        string(JSON quiet ERROR_VARIABLE neverQuiet GET "${report}" longest_quiet_by_stage ${stage})
        if(NOT neverQuiet AND quiet GREATER most_quiet_frames)
            list(REMOVE_ITEM paced ${stage})
            if(NOT stage IN_LIST stages_not_yet_paced)
                message(FATAL_ERROR "in stage ${stage} with ${run} a player waits ${quiet} frames "
                                    "with nothing to do: ${report}")
            endif()
        endif()
        string(JSON loading GET "${report}" loading_frames_by_stage ${stage})
        if(loading GREATER most_loading_frames)
            message(FATAL_ERROR "stage ${stage} with ${run} was loading for ${loading} frames, more "
                                "than ${most_loading_frames}: ${report}")
        endif()
        string(JSON played GET "${report}" frames_by_stage ${stage})
        set(most ${most_stage_frames})
        if(DEFINED most_stage_frames_${stage})
            set(most ${most_stage_frames_${stage}})
        endif()
        if(played LESS least_stage_frames OR played GREATER most)
            message(FATAL_ERROR "stage ${stage} with ${run} was played for ${played} frames, not "
                                "${least_stage_frames} to ${most}: ${report}")
        endif()
    endforeach()
    string(JSON frames GET "${report}" frames)
    string(JSON lengths GET "${report}" frames_by_stage)
    string(JSON loadings GET "${report}" loading_frames_by_stage)
    string(REGEX REPLACE "[\n ]" "" loadings "${loadings}")
    string(REGEX REPLACE "[\n ]" "" lengths "${lengths}")
    string(JSON continues GET "${report}" continues_by_stage)
    string(JSON quiet GET "${report}" longest_quiet_by_stage)
    string(REGEX REPLACE "[\n ]" "" continues "${continues}")
    string(REGEX REPLACE "[\n ]" "" quiet "${quiet}")
    message(STATUS "${run}: ${frames} frames in ${play_seconds} s, continues by stage "
                   "${continues}, frames by stage ${lengths}, loading by stage ${loadings}, "
                   "longest waits by stage ${quiet}")
endforeach()
foreach(stage IN LISTS stages_not_yet_paced)
    if(stage IN_LIST paced)
        message(FATAL_ERROR "stage ${stage} keeps its players busy now: take it off the stages not "
                            "yet paced")
    endif()
endforeach()
foreach(kind IN LISTS kinds_to_kill)
    if(kind IN_LIST kinds_not_yet_killed AND kind IN_LIST killed)
        message(FATAL_ERROR "${kind} is killed now: take it off the kinds not yet killed")
    elseif(NOT kind IN_LIST kinds_not_yet_killed AND NOT kind IN_LIST killed)
        message(FATAL_ERROR "no ${kind} was killed in the whole game")
    endif()
endforeach()

play(report --players 1 --bot idle --no-draw)
string(JSON ended GET "${report}" ended)
string(JSON cleared GET "${report}" stages_cleared)
if(NOT ended STREQUAL "game_over" OR NOT cleared MATCHES "^\\[ *\\]$")
    message(FATAL_ERROR "the idle bot should lose in the first stage: ${report}")
endif()
