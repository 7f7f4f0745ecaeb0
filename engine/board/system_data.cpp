/*
 * Asks the cabinet for the region on each call, keeping no copy.
 */
#include "engine/board/system_data.h"

#include "platform/cabinet/cabinet.h"

int32_t bxSystemGetRegion() {
    return platform::cabinet().region();
}
