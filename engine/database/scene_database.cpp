// The stored record: its fields, its arrays and lookups, and writing it.

#include "engine/database/scene_database.h"

#include "engine/database/display_list.h"
#include "engine/database/geometry.h"
#include "engine/database/shape_header.h"
#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "engine/records/library.h"
#include "engine/records/record_array.h"
#include "engine/records/skeleton.h"
#include "engine/records/state.h"
#include "engine/runtime/debug.h"
#include "foundation/object/reflect.h"
#include "foundation/serial/serializer.h"

namespace _sSerial {
namespace {

template <class Record>
using Records = std::vector<peltrano::Ref<Record>>;

// The cast folds both bounds into one test: -1 becomes 4294967295 and fails like an index past the
// end. Null therefore means either a bad index or an empty entry.
template <class Record>
Record* recordAt(const Records<Record>& records, int32_t index) {
    return uint32_t(index) < records.size() ? records[uint32_t(index)].get() : nullptr;
}

// Takes over the reference that the caller holds on `record` without counting a new one. Out of
// range nothing happens, and the reference stays with the caller.
template <class Record>
void adoptAt(Records<Record>& records, int32_t index, Record* record) {
    if (uint32_t(index) < records.size()) {
        // The old entry's reference passes to the caller.
        (void)records[uint32_t(index)].release();
        records[uint32_t(index)] = peltrano::Ref<Record>::adopt(record);
    }
}

// `findRecord` uses `lookup` as its test and gives back the skeleton, not the bone, so `lookup`
// runs a second time on that one skeleton.
template <class Lookup>
_sBone* findBone(const Records<_sSkeleton>& skeletons, Lookup lookup) {
    const _sSkeleton* holder = findRecord(skeletons, lookup);
    return holder ? lookup(*holder) : nullptr;
}

} // namespace

// The slot, bank and serializer are not listed: they belong to a loaded database, and `takeRoot`
// sets them after each read.
PELTRANO_DEFINE_CLASS(_sSerial::_sSceneDatabase, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(magic);
    PELTRANO_OPTIONAL_FIELD(fileSize);
    PELTRANO_OPTIONAL_FIELD(version);
    PELTRANO_OPTIONAL_FIELD(platform);
    PELTRANO_OPTIONAL_FIELD(shapeHeader);
    PELTRANO_OPTIONAL_FIELD(state);
    PELTRANO_OPTIONAL_FIELD(geometry);
    PELTRANO_OPTIONAL_FIELD(displayList);
    PELTRANO_OPTIONAL_FIELD(texture);
    PELTRANO_OPTIONAL_FIELD(skeleton);
    PELTRANO_OPTIONAL_FIELD(textureImage);
    PELTRANO_OPTIONAL_FIELD(textureSize);
    PELTRANO_OPTIONAL_FIELD(textureImageSize);
    PELTRANO_OPTIONAL_FIELD(shapeHeaderSize);
    PELTRANO_OPTIONAL_FIELD(geometrySize);
    PELTRANO_OPTIONAL_FIELD(displayListSize);
    PELTRANO_OPTIONAL_FIELD(skeletonSize);
    PELTRANO_OPTIONAL_FIELD(userFile);
    PELTRANO_OPTIONAL_FIELD(userFileName);
}

// For (Texture, texture) this yields `getTexture`, `getTextureByName`, `createTexture` and so on,
// all working on the vector `texture`. The create and set-number functions assign a whole new
// vector, which drops the references of the old entries, so plain pointers got earlier may dangle.
#define HVZ_DEFINE_ARRAY(Name, member)                                                             \
    _s##Name* _sSceneDatabase::get##Name(int32_t index) const {                                    \
        return recordAt(member, index);                                                            \
    }                                                                                              \
    _s##Name* _sSceneDatabase::get##Name##ByName(const char* text) const {                         \
        return findResource(member, &_sResource::name, text);                                      \
    }                                                                                              \
    _s##Name* _sSceneDatabase::get##Name##ByFullName(const char* text) const {                     \
        return findResource(member, &_sResource::fullName, text);                                  \
    }                                                                                              \
    void _sSceneDatabase::create##Name(uint32_t count) {                                           \
        (member) = createRecords<_s##Name>(count);                                                 \
    }                                                                                              \
    void _sSceneDatabase::set##Name##Number(uint32_t count) {                                      \
        (member) = Records<_s##Name>(count);                                                       \
    }                                                                                              \
    void _sSceneDatabase::set##Name(int32_t index, _s##Name* record) {                             \
        adoptAt(member, index, record);                                                            \
    }
// An entry added to this list gets its declarations and definitions by itself, but its vector, its
// field line above and the include of its record type must be written by hand.
HVZ_DATABASE_ARRAYS(HVZ_DEFINE_ARRAY)
#undef HVZ_DEFINE_ARRAY

void _sSceneDatabase::addTexture(_sTexture* record) {
    // Building the handle from a plain pointer counts a new reference, so the caller still has its
    // own to give up. After `setTexture` it has none.
    texture.emplace_back(record);
}

void _sSceneDatabase::addTextureImage(_sTextureImage* record) {
    textureImage.emplace_back(record);
}

_sBone* _sSceneDatabase::getBoneByName(const char* text) const {
    return findBone(skeleton, [&](const _sSkeleton& bones) { return bones.getBoneByName(text); });
}

_sBone* _sSceneDatabase::getBoneByFullName(const char* text) const {
    return findBone(skeleton,
                    [&](const _sSkeleton& bones) { return bones.getBoneByFullName(text); });
}

void _sSceneDatabase::createUserFile(uint32_t count) {
    // The two vectors run in parallel, entry i of one naming entry i of the other, so they are
    // replaced together. Pointers from `getUserFile` and `getUserFileName` do not outlive this.
    userFile = peltrano::Vector<_sFile>(count);
    userFileName = peltrano::Vector<peltrano::String>(count);
}

_sFile* _sSceneDatabase::getUserFile(uint32_t index) {
    return index < userFile.size() ? &userFile[index] : nullptr;
}

const char* _sSceneDatabase::getUserFileName(uint32_t index) const {
    // The bounds test must come first, as it keeps the `empty` call from reaching past the end.
    const bool named = index < userFileName.size() && !userFileName[index].empty();
    return named ? userFileName[index].c_str() : nullptr;
}

void _sSceneDatabase::setUserFileName(uint32_t index, const char* text) {
    // An index past the end is ignored without a message, so `createUserFile` has to come first.
    if (index < userFileName.size()) {
        userFileName[index].set(text);
    }
}

bool _sSceneDatabase::write(_sSceneDatabase* database, const char* path) {
    // A fresh serializer does the writing, not the one that the database was read with.
    if (!peltrano::Serializer().serialize(database, path)) {
        _sDebug::putConsole("[_sSceneDatabase] err: can not write file[%s]", path);
        return false;
    }
    return true;
}

} // namespace _sSerial
