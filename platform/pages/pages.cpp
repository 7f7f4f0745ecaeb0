#include "platform/pages/pages.h"

#include <malloc.h>

int32_t pgrel_collect(int32_t /*pageCount*/) {
    malloc_trim(0);
    return 0;
}
