# Two players fight the forest road's first spiders and flies in both builds, and both end in the
# same state hash: aim, headings and cameras round alike on either machine.

cmake_minimum_required(VERSION 3.25)

function(watch result)
    execute_process(COMMAND ${ARGN} --stage 1 --players 2 --bot aim --no-draw --frames 6000
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON hash ERROR_VARIABLE error GET "${report}" state_hash)
    if(error OR NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} ended with ${status}:\n${errors}\n${report}")
    endif()
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

watch(native ${NATIVE})
watch(other ${EMULATOR} ${PLAYTEST})
if(NOT native STREQUAL other)
    message(FATAL_ERROR "this machine's build ended in the state hash ${native}, the other in ${other}")
endif()
