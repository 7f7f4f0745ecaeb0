#include "platform/pages/pages.h"

#include <cstdio>

#include <malloc.h>
#include <unistd.h>

namespace {

/// The allocator gives each thread that allocates a heap of its own. A collection hands back the
/// free pages inside every heap, but the free space at a heap's end only in the main one: the other
/// heaps keep theirs up to the allocator's trim threshold, which grows with each large block freed.
/// Scene databases are read on the worker threads and sounds filled on the decoder's, so what a
/// stage's banks held would stay with the process after they are released. With one heap for every
/// thread, a collection hands back all that is free. Set before `main`, ahead of every thread.
[[gnu::constructor]] void shareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace

int32_t pgrel_collect(int32_t /*pageCount*/) {
    malloc_trim(0);
    return 0;
}

size_t residentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(file);
    }
    return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}
