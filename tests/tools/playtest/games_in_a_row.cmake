# Three coin games in one process, lost by two idle players: at each title screen after a game the
# tasks, handles, effect slots, sound handles, GL objects and scene databases are back at the same
# counts, and the allocator holds within 2% of what it held after the second game. Without a
# sanitizer, which keeps freed memory on purpose, so does the process's resident memory once the
# allocator's free pages are handed back, as before each load. The game hands the stage banks'
# memory back itself: at each title, that collection finds less than a tenth as much to give back.

cmake_minimum_required(VERSION 3.25)

set(games 3)
execute_process(COMMAND ${PLAYTEST} --players 2 --bot idle --no-draw --games ${games}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(STRIP "${output}" output)
string(REGEX REPLACE "^.*\n" "" report "${output}")
string(JSON played ERROR_VARIABLE error GET "${report}" games)
if(error OR NOT status EQUAL 0 OR NOT played EQUAL games OR errors MATCHES "Sanitizer|runtime error:")
    message(FATAL_ERROR "hvzplaytest ended with ${status} after ${played} games:\n${errors}\n${report}")
endif()

# The first title comes before any game, when some things are not loaded yet.
string(JSON first GET "${report}" titles 1)
foreach(game RANGE 2 ${games})
    string(JSON title GET "${report}" titles ${game})
    foreach(count tasks handles effect_slots sound_handles gl_objects database_slots)
        string(JSON before GET "${first}" ${count})
        string(JSON after GET "${title}" ${count})
        if(NOT before EQUAL after)
            message(FATAL_ERROR "${count} went from ${before} after the first game to ${after} "
                                "after game ${game}:\n${errors}")
        endif()
    endforeach()
endforeach()
# CMake's arithmetic is in integers: compare in tenths of a megabyte. CMake gives a figure back
# with all the digits of a double, so `<variable>_shown` holds it to one decimal.
function(tenths_of figure variable)
    string(REGEX REPLACE "\\.([0-9]).*$" "\\1" tenths "${figure}")
    string(REGEX REPLACE "(\\.[0-9]).*$" "\\1" shown "${figure}")
    set(${variable} ${tenths} PARENT_SCOPE)
    set(${variable}_shown ${shown} PARENT_SCOPE)
endfunction()

string(JSON second GET "${report}" titles 2)
string(JSON last GET "${report}" titles ${games})
function(expect_within_two_percent figure)
    string(JSON before GET "${second}" ${figure})
    string(JSON after GET "${last}" ${figure})
    tenths_of("${before}" before_tenths)
    tenths_of("${after}" after_tenths)
    math(EXPR limit "${before_tenths} * 102 / 100")
    if(after_tenths GREATER limit)
        message(FATAL_ERROR "${figure} grew from ${before_tenths_shown} MB after game 2 to "
                            "${after_tenths_shown} MB after game ${games}:\n${errors}")
    endif()
endfunction()
expect_within_two_percent(heap_mb)
if(NOT SANITIZE)
    expect_within_two_percent(resident_mb)
    foreach(game RANGE 1 ${games})
        string(JSON title GET "${report}" titles ${game})
        string(JSON resident GET "${title}" resident_mb)
        string(JSON collected GET "${title}" collected_mb)
        tenths_of("${resident}" resident_tenths)
        tenths_of("${collected}" collected_tenths)
        math(EXPR limit "${resident_tenths} / 10")
        if(collected_tenths GREATER limit)
            message(FATAL_ERROR "at the title after game ${game} the game still held "
                                "${collected_tenths_shown} MB that it had freed, beside "
                                "${resident_tenths_shown} MB resident:\n${errors}")
        endif()
    endforeach()
endif()
