/*
 * Holds the packet store shared by the views and sorts lists of pointers into it, so that sorting
 * moves pointers while the packets stay in place.
 */
#include "engine/render/scene/packet.h"

#include <utility>

scenePacket scenePacket::packet_list[kStoreSize];
scenePacket* scenePacket::pPacketData = packet_list;

void scenePacket::withdraw(const _sModel* model) {
    for (scenePacket* packet = packet_list; packet != pPacketData; ++packet) {
        if (packet->type == kTYPE_SHAPES && packet->shapes.model == model) {
            packet->shapes.model = nullptr;
        }
    }
}

void QuickSort(scenePacket** list, int first, int last) {
    while (first < last) {
        const uint64_t pivot = list[(first + last) / 2]->key;
        int low = first;
        int high = last;
        // Stepping past a swapped pair is essential: two keys equal to the pivot would otherwise
        // be swapped for ever.
        for (;; ++low, --high) {
            while (list[low]->key < pivot) {
                ++low;
            }
            while (list[high]->key > pivot) {
                --high;
            }
            if (low >= high) {
                break;
            }
            std::swap(list[low], list[high]);
        }
        QuickSort(list, first, low - 1);
        first = high + 1;
    }
}
