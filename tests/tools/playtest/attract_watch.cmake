# Watches 600 frames of the attract sequence twice, undrawn, and compares the two reports.

cmake_minimum_required(VERSION 3.25)

function(watch result)
    execute_process(COMMAND ${PLAYTEST} --players 0 --frames 600 --no-draw
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    # The default data may still lack files, which is an error of the run but not of the tool.
    if(NOT status MATCHES "^[01]$")
        message(FATAL_ERROR "hvzplaytest ended with ${status}:\n${errors}")
    endif()
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON type ERROR_VARIABLE error TYPE "${report}")
    if(error OR NOT type STREQUAL "OBJECT")
        message(FATAL_ERROR "the last line is not a JSON object: ${report}")
    endif()

    set(expected frames:NUMBER ended:STRING stages_cleared:ARRAY scores:ARRAY continues:NUMBER
                 kills_by_kind:OBJECT console_errors:NUMBER missing_files:NUMBER gl_errors:NUMBER
                 state_hash:STRING logic_ms:OBJECT draw_ms:OBJECT peak_rss_mb:NUMBER)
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
        message(FATAL_ERROR "the watch should end after its 600 frames: ${report}")
    endif()
    string(JSON hash GET "${report}" state_hash)
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

watch(first)
watch(second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs gave the state hashes ${first} and ${second}")
endif()
