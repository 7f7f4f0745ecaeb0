/*
 * Walks the word format of polygon data to check its counts, add up its triangles and convert its
 * group types, and also mixes corner colours. Each walk starts behind the header and steps on by
 * the size that each group states. Only isWellFormed knows where the data ends, so it has to
 * accept the data before the others follow those sizes.
 */
#include "game/collision/polygon_data.h"

namespace nl {

bool isWellFormed(std::span<const int32_t> words) {
    if (words.size() < kHeaderWords)
        return false;
    const uint32_t groupCount = read<Header>(words.data()).groupCount;
    words = words.subspan(kHeaderWords);
    for (uint32_t i = 0; i < groupCount; ++i) {
        if (words.size() < kWordsOf<GroupHeader>)
            return false;
        const GroupHeader group = read<GroupHeader>(words.data());
        // Dividing avoids a product that could overflow. With 50 words left, a group without
        // colours can hold (50 - 8) / 14 = 3 records.
        if (group.count() > (words.size() - kWordsOf<GroupHeader>) / group.recordWords())
            return false;
        words = words.subspan(group.words());
    }
    return true;
}

uint32_t polygonCount(const int32_t* data) {
    uint32_t sum = 0;
    const int32_t* at = data + kHeaderWords;
    for (uint32_t left = read<Header>(data).groupCount; left > 0; --left) {
        const GroupHeader group = read<GroupHeader>(at);
        sum += group.count();
        at += group.words();
    }
    return sum;
}

} // namespace nl

void nlSetColliMask(int32_t* data, int32_t (*convert)(int32_t* type)) {
    int32_t* at = data + nl::kHeaderWords;
    for (uint32_t left = nl::read<nl::Header>(data).groupCount; left > 0; --left) {
        nl::GroupHeader group = nl::read<nl::GroupHeader>(at);
        if (!group.isConverted() && convert(&group.type) != 0)
            group.countAndFlags |= nl::GroupHeader::kConverted;
        // Written back even if convert answered 0, so a type it changed is kept while the group
        // stays open to another call.
        std::memcpy(at, &group, sizeof group);
        at += group.words();
    }
}

uint32_t GetPointColor(const _sVector3d& point, const _sVector3d corners[3],
                       const uint32_t colors[3]) {
    float weights[3];
    // Each weight is twice the area of the triangle opposite its corner. At corner 0 the other two
    // weights are 0, which leaves colors[0].
    for (int i = 0; i < 3; ++i)
        weights[i] = cross(corners[(i + 1) % 3] - point, corners[(i + 2) % 3] - point).length();
    const float sum = weights[0] + weights[1] + weights[2];
    if (sum == 0)
        return colors[0];

    uint32_t color = 0;
    for (const int shift : {24, 16, 8, 0}) {
        float channel = 0;
        for (int i = 0; i < 3; ++i)
            channel += float(colors[i] >> shift & 0xFF) * (weights[i] * (1 / sum));
        color += uint32_t(_sMath::toInt(channel)) << shift;
    }
    return color;
}
