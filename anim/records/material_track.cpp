/*
 * Streams the material and texture records as the shared head followed by their constants. The
 * constants are written even for animated channels, so the layout after the head does not depend
 * on the flags, and each `read` must keep the order of its `write`.
 */
#include "anim/records/material_track.h"

#include "engine/records/math_fields.h"
#include "foundation/stream/primitive_operator.h"

namespace oxa {

void MaterialColorPropertyPrimitive::write(peltrano::PrimitiveOperator& out) const {
    writeHead(out);
    out << alpha << diffuse << ambient << specular << constant;
}

void MaterialColorPropertyPrimitive::read(peltrano::PrimitiveOperator& in) {
    readHead(in);
    in >> alpha >> diffuse >> ambient >> specular >> constant;
}

void TexturePropertyPrimitive::write(peltrano::PrimitiveOperator& out) const {
    writeHead(out);
    out << offsetU << offsetV;
}

void TexturePropertyPrimitive::read(peltrano::PrimitiveOperator& in) {
    readHead(in);
    in >> offsetU >> offsetV;
}

} // namespace oxa
