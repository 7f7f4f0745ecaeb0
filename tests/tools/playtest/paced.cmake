# Plays the forest road on the real clock, as the game does, and checks that it plays just as it
# does unpaced and undrawn, and that the report counts the frames that the engine's frame drew.
# How fast the game keeps time is the report's to tell, not this test's: `wall_s` against
# `frames`, and `frames_drawn`.

cmake_minimum_required(VERSION 3.25)

set(shots ${CMAKE_CURRENT_BINARY_DIR}/paced_shots)
set(play_options --stage 1 --players 2 --bot aim --frames 900)
include(${CMAKE_CURRENT_LIST_DIR}/playtest.cmake)

play(unpaced --no-draw)
play(paced --paced)
string(JSON frames GET "${paced}" frames)
string(JSON drawn GET "${paced}" frames_drawn)
string(JSON seconds GET "${paced}" wall_s)
string(JSON paced_hash GET "${paced}" state_hash)
string(JSON unpaced_hash GET "${unpaced}" state_hash)
string(JSON undrawn GET "${unpaced}" frames_drawn)
if(NOT paced_hash STREQUAL unpaced_hash)
    message(FATAL_ERROR "on the real clock the game went otherwise:\n${paced}\n${unpaced}")
endif()
if(NOT frames EQUAL 900 OR NOT drawn GREATER 0 OR drawn GREATER frames OR NOT undrawn EQUAL 0)
    message(FATAL_ERROR "${drawn} of ${frames} frames were drawn: ${paced}\n${unpaced}")
endif()
if(NOT seconds GREATER 0)
    message(FATAL_ERROR "the paced run took no time: ${paced}")
endif()
message(STATUS "${frames} frames in ${seconds} s, ${drawn} of them drawn")
