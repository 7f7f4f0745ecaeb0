#include "engine/database/strip_restart.h"

namespace _sSerial {

void appendWithRestarts(std::span<const uint16_t> strip, std::vector<uint16_t>& output) {
    const auto pairAt = [&](size_t p) { return p + 1 < strip.size() && strip[p] == strip[p + 1]; };
    size_t p = 0;
    while (p < strip.size()) {
        output.push_back(strip[p]);
        if (!pairAt(p)) {
            ++p;
        } else if (pairAt(p + 2)) {
            // Two repeats in a row are a join. The next strip begins at the last of its repeats,
            // and keeps one of them when it began on an odd position, so that it winds as before.
            const size_t nextStart = pairAt(p + 3) ? p + 4 : p + 3;
            output.push_back(kRestartIndex);
            output.insert(output.end(), nextStart % 2 + 1, strip[nextStart]);
            p = nextStart + 1;
        } else {
            output.push_back(strip[p]);
            p += 2;
        }
    }
}

} // namespace _sSerial
