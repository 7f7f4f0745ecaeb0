# The playtests' common run: play(result args...) runs ${PLAYTEST} with ${play_options} and the
# arguments, and fails on a run without a report, with a console error, a missing file, a file that
# was asked for before it was loaded or a GL error, or with a bad status; the last line of its output, the report, goes to ${result}. Unless
# the arguments say --no-draw, a frame in ${play_every} (900 if unset) is drawn into ${shots}, to
# find GL errors without drawing them all. ${play_seconds} holds how long the run took.

function(play result)
    if(NOT play_every)
        set(play_every 900)
    endif()
    set(drawing --shots ${shots} --every ${play_every})
    if("--no-draw" IN_LIST ARGN)
        set(drawing "")
    endif()
    # HVZ_TEST_DEAL=N deals the game again, on the seed N past the one it would have, as in the
    # game tests; a run that names its seed keeps it.
    set(dealing "")
    if(NOT "$ENV{HVZ_TEST_DEAL}" STREQUAL "" AND NOT "--seed" IN_LIST ARGN)
        math(EXPR seed "5489 + $ENV{HVZ_TEST_DEAL}")
        set(dealing --seed ${seed})
    endif()
    file(REMOVE_RECURSE ${shots})
    string(TIMESTAMP start "%s")
    execute_process(COMMAND ${PLAYTEST} ${play_options} ${drawing} ${dealing} ${ARGN}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    string(TIMESTAMP end "%s")
    math(EXPR seconds "${end} - ${start}")
    file(REMOVE_RECURSE ${shots})
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON ended ERROR_VARIABLE error GET "${report}" ended)
    if(error)
        message(FATAL_ERROR "hvzplaytest ${ARGN} ended with ${status} and no report:\n${errors}")
    endif()
    foreach(count console_errors missing_files late_files gl_errors)
        string(JSON value GET "${report}" ${count})
        if(NOT value EQUAL 0)
            message(FATAL_ERROR "hvzplaytest ${ARGN}: ${count} is ${value}\n${errors}\n${report}")
        endif()
    endforeach()
    # Any error of the run also ends it with status 1, and so may a sanitizer's report.
    if(NOT status EQUAL 0 OR errors MATCHES "Sanitizer|runtime error:")
        message(FATAL_ERROR "hvzplaytest ${ARGN} ended with ${status}:\n${errors}\n${report}")
    endif()
    set(${result} "${report}" PARENT_SCOPE)
    set(play_seconds ${seconds} PARENT_SCOPE)
endfunction()

# expect_last_shot(report args...) fails unless the report's one game took the ending that its
# arguments ask for: the aiming bot's last shot wins it, alone or in pairs, unless it is told to
# miss the last prompt.
function(expect_last_shot report)
    set(last_shot hit)
    if("--miss-last-prompt" IN_LIST ARGN)
        set(last_shot missed)
    endif()
    string(JSON shots GET "${report}" last_shots)
    if(NOT shots MATCHES "^\\[ *\"${last_shot}\" *\\]$")
        message(FATAL_ERROR "the last shot with ${ARGN} should have ${last_shot}: ${report}")
    endif()
endfunction()
