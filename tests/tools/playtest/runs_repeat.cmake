# Runs the playtest for 600 frames and checks its report: two attract watches repeat each other,
# drawn frames change nothing, nor does the post chain's floor drawn between them, and the random
# bot's seed changes the run.

cmake_minimum_required(VERSION 3.25)

function(watch result)
    execute_process(COMMAND ${PLAYTEST} --frames 600 ${ARGN}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    # The default data may still lack files, which is an error of the run but not of the tool.
    # A sanitizer's report may also end the program with status 1.
    if(NOT status MATCHES "^[01]$" OR errors MATCHES "Sanitizer|runtime error:")
        message(FATAL_ERROR "hvzplaytest ended with ${status}:\n${errors}")
    endif()
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON type ERROR_VARIABLE error TYPE "${report}")
    if(error OR NOT type STREQUAL "OBJECT")
        message(FATAL_ERROR "the last line is not a JSON object: ${report}")
    endif()

    set(expected frames:NUMBER ended:STRING stages_cleared:ARRAY scores:ARRAY continues:NUMBER
                 kills_by_kind:OBJECT console_errors:NUMBER missing_files:NUMBER late_files:NUMBER
                 gl_errors:NUMBER state_hash:STRING logic_ms:OBJECT draw_ms:OBJECT
                 peak_rss_mb:NUMBER)
    foreach(entry IN LISTS expected)
        string(REPLACE ":" ";" entry ${entry})
        list(GET entry 0 key)
        list(GET entry 1 want)
        string(JSON got ERROR_VARIABLE error TYPE "${report}" ${key})
        if(error OR NOT got STREQUAL want)
            message(FATAL_ERROR "`${key}` should be ${want} in ${report}")
        endif()
    endforeach()
    foreach(timing logic_ms draw_ms)
        foreach(key p50 p99 max)
            string(JSON got ERROR_VARIABLE error TYPE "${report}" ${timing} ${key})
            if(error OR NOT got STREQUAL "NUMBER")
                message(FATAL_ERROR "`${timing}.${key}` should be a number in ${report}")
            endif()
        endforeach()
    endforeach()

    string(JSON frames GET "${report}" frames)
    string(JSON ended GET "${report}" ended)
    if(NOT frames EQUAL 600 OR NOT ended STREQUAL "frames")
        message(FATAL_ERROR "the run should end after its 600 frames: ${report}")
    endif()
    string(JSON hash GET "${report}" state_hash)
    set(${result} ${hash} PARENT_SCOPE)
    set(last_report "${report}" PARENT_SCOPE)
endfunction()

set(shots ${CMAKE_CURRENT_BINARY_DIR}/playtest_shots)
file(REMOVE_RECURSE ${shots})
watch(first --players 0 --no-draw)
watch(second --players 0 --no-draw)
watch(drawn --players 0 --shots ${shots} --every 200)
if(NOT first STREQUAL second OR NOT first STREQUAL drawn)
    message(FATAL_ERROR "three watches gave the state hashes ${first}, ${second} and ${drawn}")
endif()
watch(floored --players 0 --shots ${shots} --every 100 --floor 2)
string(JSON floor ERROR_VARIABLE error GET "${last_report}" floor_ms p50)
string(JSON stage ERROR_VARIABLE title_error MEMBER "${last_report}" draw_by_stage 0)
if(NOT title_error)
    string(JSON title ERROR_VARIABLE title_error GET "${last_report}" draw_by_stage ${stage} over_floor)
endif()
string(JSON shown ERROR_VARIABLE shown_error GET "${last_report}" first_screen_ms)
if(NOT floored STREQUAL first OR error OR title_error OR shown_error OR NOT floor GREATER 0
   OR NOT shown GREATER 0)
    message(FATAL_ERROR "the floor's watch gave ${floored} against ${first}: ${last_report}")
endif()
foreach(frame 0000200 0000400 0000600)
    if(NOT EXISTS ${shots}/frame${frame}.png)
        message(FATAL_ERROR "frame ${frame} was not written to ${shots}")
    endif()
endforeach()
file(REMOVE_RECURSE ${shots})

watch(seeded --players 1 --bot random --seed 7 --no-draw)
watch(reseeded --players 1 --bot random --seed 8 --no-draw)
if(seeded STREQUAL reseeded)
    message(FATAL_ERROR "the random bot played alike with two seeds")
endif()
