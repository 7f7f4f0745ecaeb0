# Two players mash everything for five minutes of game time from the attract sequence on, without
# drawing: they pay, start and play, the run never gets stuck and reports no error. It runs under every build, the 32-bit one under an
# emulator included, and so is a short slice of the soak.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PLAYTEST} --players 2 --bot random --seed 11 --no-draw --frames 18000
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(STRIP "${output}" output)
string(REGEX REPLACE "^.*\n" "" report "${output}")
string(JSON ended ERROR_VARIABLE error GET "${report}" ended)
if(error)
    message(FATAL_ERROR "hvzplaytest ended with ${status} and no report:\n${errors}")
endif()
if(NOT status EQUAL 0 OR ended STREQUAL "stuck" OR errors MATCHES "Sanitizer|runtime error:")
    message(FATAL_ERROR "hvzplaytest ended with ${status}, \"${ended}\":\n${errors}\n${report}")
endif()
foreach(count console_errors missing_files late_files gl_errors)
    string(JSON value GET "${report}" ${count})
    if(NOT value EQUAL 0)
        message(FATAL_ERROR "${count} is ${value}\n${errors}\n${report}")
    endif()
endforeach()
