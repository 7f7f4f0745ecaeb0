// Bringing a database up: its slot and name, shared images, shaders and the uploads.

#include "engine/database/database_table.h"
#include "engine/database/display_list.h"
#include "engine/database/geometry.h"
#include "engine/database/scene_database.h"
#include "engine/database/shader_lookup.h"
#include "engine/database/shape_header.h"
#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "engine/records/record_array.h"
#include "engine/records/state.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/system.h"

#include <algorithm>

namespace _sSerial {
namespace {

/// What exporters write for a material without a shader name.
constexpr const char* kQuotedEmptyName = "\"\"";

// Tries the name, then `shaderDesc`, then a replacement for that desc. A name that finds nothing
// only causes a warning, so the later steps still run; the result is null when all three fail.
_sShader* findShader(ShaderLookup& shaders, const _sState& state) {
    if (!state.shaderName.empty()) {
        if (_sShader* shader = shaders.getShaderByName(state.shaderName.c_str())) {
            return shader;
        }
        // Two quote characters are not an empty string, so such a name is looked up too; only the
        // warning is held back.
        if (state.shaderName != kQuotedEmptyName) {
            _sDebug::putConsole("[_sSceneDatabase] warning: can not find shader[%s].",
                                state.shaderName.c_str());
        }
    }
    if (_sShader* shader = shaders.getShaderByDesc(state.shaderDesc)) {
        return shader;
    }
    _sDebug::putConsole("[_sSceneDatabase] warning: shaderDesc[%d] is not found.",
                        int32_t(state.shaderDesc));
    _sShader* replacement = shaders.getReplacementShader(state.shaderDesc);
    if (replacement) {
        _sDebug::putConsole("[_sSceneDatabase] warning: replacement shader[%s] is attached.",
                            shaders.getShaderName(*replacement));
    }
    return replacement;
}

/// The last image of that file name in the lowest slot of the bank that has one.
_sTextureImage* findImageToShare(const _sSceneDatabase& asker, const peltrano::String& fileName) {
    // An empty name would otherwise match any image that has no file name either.
    if (fileName.empty()) {
        return nullptr;
    }
    for (const _sSceneDatabase* other : DatabaseTable::slots) {
        if (!other || other == &asker || other->getBankNumber() != asker.getBankNumber()) {
            continue;
        }
        const auto& images = other->textureImage;
        const auto found = std::find_if(images.rbegin(), images.rend(), [&](const auto& image) {
            return image && image->fileName == fileName;
        });
        if (found != images.rend()) {
            return found->get();
        }
    }
    return nullptr;
}

/// Puts `shared` in the place of `own` in the image list and in all textures.
void replaceImage(_sSceneDatabase& database, const _sTextureImage* own, _sTextureImage* shared) {
    // Textures hold plain pointers, the image list counted references. The caller must keep `own`
    // alive, since overwriting its list entry can drop the last reference.
    forEachRecord(database.texture, [&](_sTexture& texture) {
        if (texture.textureImage == own) {
            texture.textureImage = shared;
        }
    });
    for (peltrano::Ref<_sTextureImage>& image : database.textureImage) {
        if (image == own) {
            image = shared;
        }
    }
}

bool refuse(const char* message) {
    _sDebug::putConsole("%s", message);
    return false;
}

template <class Record>
bool initializeAll(const std::vector<peltrano::Ref<Record>>& records) {
    return !findRecord(records, [](Record& record) { return !record.initialize(); });
}

} // namespace

// Does nothing once the database is up. After a failure `updated` is still unset, so another call
// goes through the steps again.
_sSceneDatabase::Result _sSceneDatabase::initialize() {
    if (updated) {
        return kResultOk;
    }
    if (!get(entryId)) {
        entrySceneDatabase(entryId, this);
    }
    if (resolveReference(this, bankNumber) != kResultOk) {
        return kResultMissingReference;
    }
    DatabaseTable::names[name.str()] = this;
    // Must come before the upload: textures copy the OpenGL name of the image they are linked to,
    // and a replaced image has to be out of the list so that it is not uploaded too.
    if (_sSystem::hasFlag(_sSystem::kFlagShareTextures)) {
        searchSharedTexture();
    }
    return updateDatabase(bankNumber, entryId) ? kResultOk : kResultUpdateFailed;
}

void _sSceneDatabase::searchSharedTexture() {
    std::vector<std::pair<peltrano::Ref<_sTextureImage>, _sTextureImage*>> replacements;
    forEachRecord(texture, [&](_sTexture& record) {
        if (_sTextureImage* shared = findImageToShare(*this, record.fileName)) {
            // The counted reference keeps `own` valid while `replaceImage` compares against it. It
            // is null for a texture that had no image; the pair is still needed then to bring
            // `shared` into the list.
            replacements.emplace_back(std::exchange(record.textureImage, shared), shared);
        }
    });
    // Moves the other users of the old image as well: if textures A and B link the same image and
    // only A's file name is found elsewhere, B changes to the shared image too.
    for (const auto& [own, shared] : replacements) {
        if (own) {
            replaceImage(*this, own.get(), shared);
        }
    }
    // The list is what keeps a shared image alive after its first database has gone.
    for (const auto& [own, shared] : replacements) {
        // Still missing here if the texture had no image before. The search also keeps two
        // textures with one shared image from adding it twice.
        if (std::find(textureImage.begin(), textureImage.end(), shared) == textureImage.end()) {
            addTextureImage(shared);
        }
    }
}

bool _sSceneDatabase::updateDatabase(uint32_t /*bank*/, uint32_t /*slot*/) {
    if (version > kNewestVersion) {
        return refuse("[_sSceneDatabase] err: this file is old version.");
    }
    if (platform != kPlatform) {
        return refuse("[_sSceneDatabase] err: platform don't match.");
    }
    attachShader();
    // Shaders are attached but nothing is uploaded yet, so changes the callback makes to the
    // records still reach the upload and the shape counts.
    if (_fpPreCreate) {
        _fpPreCreate(this);
    }
    if (!uploadRecords()) {
        return false;
    }
    initializeAll(shapeHeader);
    if (_fpPostCreate) {
        _fpPostCreate(this);
    }
    // Set last, so it is still false inside `_fpPostCreate` and after a failure.
    updated = true;
    return true;
}

// Images go first because `_sTexture::initialize` copies their OpenGL name. The first list that
// fails ends the work, and uploads already made are not undone here.
bool _sSceneDatabase::uploadRecords() {
    const auto failsToUpload = [](_sTextureImage& image) {
        return !image.isSeparateImage() && !image.initialize();
    };
    if (findRecord(textureImage, failsToUpload)) {
        return refuse("[_sSceneDatabase] err: textureImage update failed");
    }
    // Fails only for a texture without an image. One whose image is still streaming passes, and
    // `readSeparateImage` initializes it again later.
    if (!initializeAll(texture)) {
        return refuse("[_sSceneDatabase] err: texture update failed");
    }
    if (!initializeAll(geometry)) {
        return refuse("[_sSceneDatabase] err: geometry update failed");
    }
    if (!initializeAll(displayList)) {
        return refuse("[_sSceneDatabase] err: displayList update failed");
    }
    if (_sSystem::hasFlag(_sSystem::kFlagIndexRestart)) {
        finishRestartConversion();
    }
    return true;
}

// Two passes, so that no index buffer is updated while another list still waits for its rollback.
void _sSceneDatabase::finishRestartConversion() {
    forEachRecord(displayList, [](_sDisplayList& list) {
        if (list.isRollback()) {
            list.rollbackIndexBuffer();
        }
    });
    forEachRecord(displayList, [](_sDisplayList& list) { list.updateIndexBuffer(); });
}

bool _sSceneDatabase::attachShader() {
    ShaderLookup* shaders = ShaderLookup::installed;
    forEachRecord(state, [&](_sState& record) {
        // Written even without a lookup, which clears a shader attached by an earlier call.
        record.pAttachedShader = shaders ? findShader(*shaders, record) : nullptr;
    });
    return true;
}

void _sSceneDatabase::deleteTextureFile() {
    forEachRecord(textureImage, [](_sTextureImage& image) { image.deleteTextureFile(); });
}

// `updated` stays set, so `initialize` does not create the arrays again.
void _sSceneDatabase::deleteVertexArray() {
    forEachRecord(geometry, [](_sGeometry& record) { record.deleteVertexArray(); });
}

} // namespace _sSerial
