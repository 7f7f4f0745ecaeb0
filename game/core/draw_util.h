#pragma once

#include "engine/math/fwd.h"
#include "engine/render/scene/scene_enums.h"

#include <cstdint>

namespace _sSerial {
class _sSceneDatabase;
}

/// Makes the view of that slot, the colour and the matrix current for immediate primitives.
void acpDrawPrimitiveBegin(const _sColor8& colour, const _sMatrix34& matrix, int32_t sceneManager);

/// Resets the state of immediate primitives; they go to the main view again.
void acpDrawPrimitiveEnd();

/// Queues one pixel of each of the database's textures, so that the driver does its first-use work
/// while a load is under way and not in the middle of play.
void hvz_setupTexture(_sSerial::_sSceneDatabase* database);

/// Draws at once with the bound shader and textures. `format` holds `_sAttribute::VertexFlag` bits:
/// a position with an optional colour and up to four UV sets.
void drawVerticesUP_GLDX(_sSceneEnums::PRIMITIVE_TYPE type, uint32_t count, const void* vertices,
                         uint32_t format);
