/*
 * Defines the interleaved vertex records for immediate drawing, each paired with a mask computed
 * at compile time from the letters of its elements. The mask tells the drawing code which elements
 * a record holds, so letters and fields must change together.
 */
#pragma once

#include "engine/vertex/vertex_layout.h"

#include <cstdint>

// Vertices for direct drawing. kElements is the record's vertex element mask; `color` is red,
// green, blue, alpha.

struct _sPolyVertexP {
    static constexpr uint32_t kElements = _sSerial::VertexLayout::fromLetters("P");
    float position[3];
};

struct _sPolyVertexPC {
    static constexpr uint32_t kElements = _sSerial::VertexLayout::fromLetters("PC");
    float position[3];
    uint8_t color[4];
};

struct _sPolyVertexPT {
    static constexpr uint32_t kElements = _sSerial::VertexLayout::fromLetters("PT");
    float position[3];
    float uv[2];
};

struct _sPolyVertexPCT {
    static constexpr uint32_t kElements = _sSerial::VertexLayout::fromLetters("PCT");
    float position[3];
    uint8_t color[4];
    float uv[2];
};

struct _sPolyVertexPT2 {
    static constexpr uint32_t kElements = _sSerial::VertexLayout::fromLetters("PT2");
    float position[3];
    float uvA[2];
    float uvB[2];
};

struct _sPolyVertexPCT2 {
    static constexpr uint32_t kElements = _sSerial::VertexLayout::fromLetters("PCT2");
    float position[3];
    uint8_t color[4];
    float uvA[2];
    float uvB[2];
};

// The records are handed over as raw memory, so padding would shift what OpenGL reads. The sizes
// are plain sums: position, colour and two UV pairs give 12 + 4 + 8 + 8 = 32 bytes.
static_assert(sizeof(_sPolyVertexP) == 12 && sizeof(_sPolyVertexPC) == 16);
static_assert(sizeof(_sPolyVertexPT) == 20 && sizeof(_sPolyVertexPCT) == 24);
static_assert(sizeof(_sPolyVertexPT2) == 28 && sizeof(_sPolyVertexPCT2) == 32);
