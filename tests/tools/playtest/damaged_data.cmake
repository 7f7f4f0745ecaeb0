# A copy of the run directory's data, with one file at a time missing, empty or cut to half: the
# game either refuses to start with a line that says why, or plays on, telling of the file when it
# asks for it. It never crashes, hangs or gets stuck. A file of a stage's bank is tried on that stage, any other on
# a game from the attract sequence.
#
# In CI one file of each archive and one file on its own, chosen by a fixed seed, each broken in
# one of the three ways; with -DALL=ON every file, in all three. -DSHARD=K -DSHARDS=N keeps the
# K-th of every N cases (K from 0), so that N copies with their own WORK_DIR share a long run;
# -DONLY=REGEX keeps the cases that match.

cmake_minimum_required(VERSION 3.25)

set(copy ${WORK_DIR}/run)
set(saved ${WORK_DIR}/saved)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy})
foreach(folder data shader extraShader fix)
    if(EXISTS ${RUN_DIR}/${folder})
        file(COPY ${RUN_DIR}/${folder} DESTINATION ${copy})
    endif()
endforeach()

# The game reads its data beside the program: a copy of the program runs in the copy.
file(COPY ${PLAYTEST} DESTINATION ${copy})
get_filename_component(program ${PLAYTEST} NAME)
set(program ${copy}/${program})

execute_process(COMMAND ${BREAK} list ${copy} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot list the data")
endif()
string(REPLACE "\n" ";" files "${listing}")
list(FILTER files EXCLUDE REGEX "^$|^- [^/]*$")

set(modes missing empty short)
if(ALL)
    # -DMODES=short;empty keeps to those ways, every file in the first before the next.
    if(DEFINED MODES)
        set(modes ${MODES})
    endif()
    set(cases)
    foreach(mode IN LISTS modes)
        foreach(file IN LISTS files)
            list(APPEND cases "${mode}|${file}")
        endforeach()
    endforeach()
else()
    # One member of each archive and one loose file, by a seed of their own.
    set(groups "- " data/bank_system data/bank_common data/bank_arrange data/bank_extra
               data/bank_stage1 data/bank_stage2 data/bank_stage3 data/bank_stage5 data/bank_stage6)
    set(cases)
    set(seed 29)
    foreach(group IN LISTS groups)
        set(members ${files})
        list(FILTER members INCLUDE REGEX "^${group}")
        list(LENGTH members count)
        math(EXPR seed "${seed} + 1")
        string(RANDOM LENGTH 6 ALPHABET 0123456789 RANDOM_SEED ${seed} pick)
        string(REGEX REPLACE "^0+([0-9])" "\\1" pick "${pick}")
        math(EXPR index "${pick} % ${count}")
        math(EXPR mode_index "${seed} % 3")
        list(GET members ${index} member)
        list(GET modes ${mode_index} mode)
        list(APPEND cases "${mode}|${member}")
    endforeach()
endif()

# Without the course of its first area the forest road cannot be ridden: it ends at once, as soon
# as its title and opening have played, and the run ends in error without the stage cleared.
set(first_course "missing|data/bank_stage1.xaf stage1/anim/course/st1_parts01a_01.oxa")
list(APPEND cases "${first_course}")
# Files that the game reads in these runs, and must tell of when they are broken. The ranking's
# font is read only when the ranking is shown, in the attract sequence. The jeep and the spider are
# models that the stage's cut scenes bind: a stage bank that lacks them is missing files.
set(ranking_font "empty|data/bank_system.xaf system/other/font/hvzFont_0005.dfo")
set(must_tell "${ranking_font}" "short|data/bank_common.xaf common/effect/ok_game.fdd"
              "short|data/bank_common.xaf common/effect/ny_machinegun00.fdr"
              "missing|data/bank_common.xaf common/effect/ok_game.fdd"
              "missing|data/bank_arrange.xaf arrange/enemyctrl/stage01/stage01.zfo"
              "missing|data/bank_stage1.xaf stage1/model/vehicle/su_jeep03/su_jeep03.zfo"
              "missing|data/bank_stage1.xaf stage1/model/enemy/tt_cobalt_spider/tt_cobalt_spider.zfo")
list(APPEND cases ${must_tell})
# A stage whose archive is refused cannot be played: the run ends in error, and the stage is not
# among those cleared.
set(refused_stage "short|- data/bank_stage3.xaf")
list(APPEND cases "${refused_stage}")
# A cut program of the engine does not compile: the game refuses to start, saying which.
list(APPEND cases "short|- shader/Cg/ps/ps_N_T.cg")
# A flower of the great plant without its model leaves the fight, and the plant lets it go.
list(APPEND cases "short|data/bank_stage5.xaf stage5/model/enemy/su_plant_flower_s/su_plant_flower_s.zfo")

# -DONLY=REGEX keeps the cases that match it, such as "^missing[|]data/bank_stage".
if(DEFINED ONLY)
    list(FILTER cases INCLUDE REGEX "${ONLY}")
endif()
if(DEFINED SHARDS)
    set(kept)
    set(index 0)
    foreach(case IN LISTS cases)
        math(EXPR turn "${index} % ${SHARDS}")
        if(turn EQUAL SHARD)
            list(APPEND kept "${case}")
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(cases ${kept})
endif()

set(faults)
foreach(case IN LISTS cases)
    string(REGEX MATCH "^([a-z]+)\\|([^ ]+) (.+)$" _ "${case}")
    set(mode ${CMAKE_MATCH_1})
    set(archive ${CMAKE_MATCH_2})
    set(path ${CMAKE_MATCH_3})
    set(whole ${path})
    if(NOT archive STREQUAL "-")
        set(whole ${archive})
    endif()
    file(REMOVE_RECURSE ${saved})
    get_filename_component(place ${saved}/${whole} DIRECTORY)
    file(MAKE_DIRECTORY ${place})
    file(COPY_FILE ${copy}/${whole} ${saved}/${whole})
    execute_process(COMMAND ${BREAK} ${mode} ${copy} ${archive} ${path} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot break ${archive} ${path}")
    endif()

    set(run --players 2 --bot aim --no-draw --frames 4000)
    if("${archive} ${path}" MATCHES "bank_stage([0-9])")
        set(run --stage ${CMAKE_MATCH_1} --players 2 --bot aim --no-draw --frames 12000)
    elseif(case STREQUAL ranking_font)
        set(run --players 0 --no-draw --frames 12000)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KIV_DIR ${program} ${run}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
                    TIMEOUT 600)
    file(COPY_FILE ${saved}/${whole} ${copy}/${whole})

    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON ended ERROR_VARIABLE error GET "${report}" ended)
    set(told 0)
    set(hash "")
    set(cleared "")
    if(NOT error)
        string(JSON hash GET "${report}" state_hash)
        string(JSON frames GET "${report}" frames)
        string(JSON console GET "${report}" console_errors)
        string(JSON missing GET "${report}" missing_files)
        string(JSON cleared GET "${report}" stages_cleared)
        math(EXPR told "${console} + ${missing}")
    endif()
    string(STRIP "${errors}" errors)
    set(verdict "")
    if(NOT status MATCHES "^[01]$" OR errors MATCHES "Sanitizer|runtime error:")
        set(verdict "crashed (${status})")
    elseif(error)
        set(verdict "left no report")
    elseif(frames EQUAL 0 AND errors STREQUAL "")
        set(verdict "refused to start without a word")
    elseif(NOT frames EQUAL 0 AND ended STREQUAL "stuck")
        set(verdict "got stuck")
    elseif(case STREQUAL first_course AND (NOT ended STREQUAL "error" OR frames GREATER 3600
                                           OR console EQUAL 0 OR cleared MATCHES "1"))
        set(verdict "the stage that could not be ridden did not end at once in error")
    elseif(case STREQUAL refused_stage AND (NOT ended STREQUAL "error" OR cleared MATCHES "3"))
        set(verdict "the stage that could not be loaded was played out as cleared")
    elseif(case IN_LIST must_tell AND told EQUAL 0)
        set(verdict "played on without telling of the file")
    endif()
    set(first_lines "")
    if(errors MATCHES "^([^\n]+)")
        set(first_lines "${CMAKE_MATCH_1}")
    endif()
    message(STATUS "${mode} ${archive} ${path}: ${ended} after ${frames} frames, ${told} told, "
                   "state ${hash}: "
                   "${first_lines}")
    if(verdict)
        list(APPEND faults "${mode} ${archive} ${path}: ${verdict}")
        message(STATUS "  FAULT: ${verdict}\n${errors}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(faults)
    string(REPLACE ";" "\n" faults "${faults}")
    message(FATAL_ERROR "${faults}")
endif()
