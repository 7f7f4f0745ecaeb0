# The game's course does not depend on where the allocator puts things: two players play from the
# attract sequence into the forest road's first fights, once with the allocator as it comes and once with one
# arena for every thread, no per-thread cache, fresh blocks filled with a pattern and large ones
# mapped on their own, and both runs end in the same state hash. Under the sanitizers, which bring
# their own allocator, the two runs are alike.

cmake_minimum_required(VERSION 3.25)

function(watch result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${PLAYTEST} --players 2 --bot aim
                            --no-draw --frames 6000
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    string(STRIP "${output}" output)
    string(REGEX REPLACE "^.*\n" "" report "${output}")
    string(JSON hash ERROR_VARIABLE error GET "${report}" state_hash)
    if(error OR NOT status EQUAL 0 OR errors MATCHES "Sanitizer|runtime error:")
        message(FATAL_ERROR "hvzplaytest ${ARGN} ended with ${status}:\n${errors}\n${report}")
    endif()
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

watch(plain)
watch(shuffled MALLOC_ARENA_MAX=1
      GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.perturb=165:glibc.malloc.mmap_threshold=4096)
if(NOT plain STREQUAL shuffled)
    message(FATAL_ERROR "the allocator's settings changed the game: state hash ${plain}, then ${shuffled}")
endif()
