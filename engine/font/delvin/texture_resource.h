#pragma once

#include "engine/database/file.h"
#include "foundation/object/object.h"

namespace delvin {

/// A file embedded in a font. It is held, copied and stored like one embedded in a scene.
class FilePrimitive : public _sSerial::_sFile {
public:
    /// A font's bytes come only from the font file: this changes nothing and fails.
    bool readFile(const char* /*path*/) { return false; }
};

// A constant of the file format; it is not the length of the stored form.
PELTRANO_VALUE(FilePrimitive, 24);

class TextureResource : public peltrano::Object {
    PELTRANO_CLASS(TextureResource, peltrano::Object);

public:
    FilePrimitive file; ///< A scene file whose textures are the glyph pages.
};

} // namespace delvin
