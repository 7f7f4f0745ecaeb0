# Plays the forest road in pairs, undrawn: the report tells how long the road took to load, which
# families asked for sounds on it, and which effect modules it made, none of them also among those
# that it never made.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/report_counts_shots)
set(play_options --stage 1 --no-draw)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

play(report --players 2 --bot aim)
string(JSON stages LENGTH "${report}" loading_frames_by_stage)
string(JSON loading ERROR_VARIABLE noLoading GET "${report}" loading_frames_by_stage 1)
if(noLoading OR NOT stages EQUAL 1 OR loading LESS 1 OR loading GREATER 3600)
    message(FATAL_ERROR "the forest's loading should be told, once: ${report}")
endif()

# The players shoot, the enemies cry, the music plays; only the nine families are named.
foreach(family player enemy music)
    string(JSON asked ERROR_VARIABLE none GET "${report}" sounds_by_stage 1 ${family})
    if(none OR asked LESS 1)
        message(FATAL_ERROR "no sound of the ${family} was counted in the forest: ${report}")
    endif()
endforeach()
string(JSON families LENGTH "${report}" sounds_by_stage 1)
math(EXPR last "${families} - 1")
foreach(at RANGE ${last})
    string(JSON family MEMBER "${report}" sounds_by_stage 1 ${at})
    if(NOT family MATCHES "^(ride|direction|prompt|enemy|player|effect|object|music|other)$")
        message(FATAL_ERROR "sounds were counted for \"${family}\": ${report}")
    endif()
endforeach()

string(JSON made GET "${report}" module_ids)
string(JSON unmade GET "${report}" module_ids_unreached)
string(REGEX MATCHALL "[0-9]+" made "${made}")
string(REGEX MATCHALL "[0-9]+" unmade "${unmade}")
list(LENGTH made madeCount)
if(madeCount EQUAL 0 OR NOT "100" IN_LIST made)
    message(FATAL_ERROR "the forest's particles should be among the modules made: ${report}")
endif()
set(sorted ${made})
list(SORT sorted COMPARE NATURAL)
if(NOT sorted STREQUAL made)
    message(FATAL_ERROR "the module ids should be in ascending order: ${report}")
endif()
foreach(id IN LISTS made)
    if(id IN_LIST unmade)
        message(FATAL_ERROR "module ${id} is told as made and as never made: ${report}")
    endif()
endforeach()

# What was heard in play is told of the forest alone, and no figure of it outlasts its play.
string(JSON heard LENGTH "${report}" sound_in_play_by_stage)
string(JSON played GET "${report}" frames_by_stage 1)
math(EXPR playedSeconds "(${played} + 59) / 60")
string(JSON silences ERROR_VARIABLE noSilences TYPE "${report}" sound_in_play_by_stage 1
       music_off_s)
string(JSON overlaps ERROR_VARIABLE noOverlaps GET "${report}" sound_in_play_by_stage 1
       voice_overlaps)
if(NOT heard EQUAL 1 OR noSilences OR NOT silences STREQUAL "ARRAY" OR noOverlaps)
    message(FATAL_ERROR "the forest's sound in play should be told, once: ${report}")
endif()
foreach(figure music_silent_s scene_loops_in_play_s)
    string(JSON seconds ERROR_VARIABLE none GET "${report}" sound_in_play_by_stage 1 ${figure})
    if(none OR seconds LESS 0 OR seconds GREATER playedSeconds)
        message(FATAL_ERROR "the forest's ${figure} should be within its play: ${report}")
    endif()
endforeach()
