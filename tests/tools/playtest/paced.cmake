# Plays the forest road on the real clock, as the game does: the game keeps to sixty frames a
# second of real time however slowly the software renderer draws, by skipping draws, and plays
# just as it does unpaced and undrawn. A sanitized build is too slow to keep time.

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
if(NOT paced_hash STREQUAL unpaced_hash)
    message(FATAL_ERROR "on the real clock the game went otherwise:\n${paced}\n${unpaced}")
endif()
if(NOT drawn GREATER 0 OR NOT drawn LESS frames)
    message(FATAL_ERROR "${drawn} of ${frames} frames were drawn: ${paced}")
endif()
# Frames per second, in hundredths, against three quarters of sixty. A frame can make up for a draw
# of up to eleven frames' time; where the other tests keep the machine so busy that draws take
# longer, the game falls behind by design, but never as far as it did when every frame was drawn.
math(EXPR least "60 * 75")
string(REGEX REPLACE "\\.([0-9][0-9]).*$" "\\1" hundredths "${seconds}")
math(EXPR rate "${frames} * 10000 / ${hundredths}")
if(NOT SANITIZE AND rate LESS least)
    message(FATAL_ERROR "${frames} frames took ${seconds} s: ${paced}")
endif()
