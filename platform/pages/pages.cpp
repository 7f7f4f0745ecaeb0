#include "platform/pages/pages.h"

int32_t pgrel_collect(int32_t /*pageCount*/) {
    return kPageCollectionUnavailable;
}
