/*
 * Describes the font's embedded file to the serializer.
 */
#include "engine/font/delvin/texture_resource.h"

#include "engine/font/delvin/library.h"
#include "foundation/object/reflect.h"

PELTRANO_DEFINE_CLASS(delvin::TextureResource, Libdelvin) {
    PELTRANO_FIELD(file);
}
