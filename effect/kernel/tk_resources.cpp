/*
 * Ends the databases behind the effect containers and answers questions about them. A release
 * empties the member that held the database or table, so a repeated call finds nothing left to
 * release and the lookups return null or zero. A model reuses the texture's release code, but
 * ownership and a global flag decide when it runs.
 */
#include "effect/kernel/tk_resources.h"

#include "anim/anim_database.h"
#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_env.h"
#include "engine/database/scene_database.h"
#include "engine/database/texture.h"

TkTexture::~TkTexture() {
    TkEnv::forgetTexture(this);
}

bool TkTexture::Destroy() {
    destroyDatabase();
    return TkContainer::Destroy();
}

void TkTexture::destroyDatabase() {
    if (!database_) {
        return;
    }
    // The map is keyed by the database pointer, so the entry goes first; otherwise the map would
    // keep a key to a destroyed database.
    if (TkEnv::g_pSceneDatabaseMap) {
        TkEnv::g_pSceneDatabaseMap->erase(database_);
    }
    // The primitives queued in this frame are drawn in the next, and they refer to its textures.
    if (database_->getDestroyCount() == 0) {
        // Only a zero count is raised; one that is already set stays as it is.
        database_->setDestroyCount(1);
    }
    std::exchange(database_, nullptr)->destroy();
}

int32_t TkTexture::surfaceCount() const {
    return database_ ? database_->getTextureNumber() : 0;
}

_sSerial::_sTexture* TkTexture::surface(int32_t index) const {
    return database_ ? database_->getTexture(index) : nullptr;
}

TkTexture::Size TkTexture::surfaceSize(int32_t index) const {
    const _sSerial::_sTexture* texture = surface(index);
    return texture ? Size{static_cast<float>(texture->width), static_cast<float>(texture->height)}
                   : Size{};
}

// With delayed release on, `Destroy` leaves an owned database alone and it ends here instead.
TkModel::~TkModel() {
    if (ownsDatabase_ && KivFandrellSystem::_bEnableDelayRelease) {
        destroyDatabase();
    }
}

bool TkModel::Destroy() {
    if (ownsDatabase_ && !KivFandrellSystem::_bEnableDelayRelease) {
        destroyDatabase();
    }
    // Past the texture's own, which would destroy a database that is not this model's.
    return TkContainer::Destroy(); // NOLINT(bugprone-parent-virtual-call)
}

bool TkMotion::Destroy() {
    if (database_) {
        std::exchange(database_, nullptr)->destroy();
    }
    return TkContainer::Destroy();
}

float TkMotion::GetMaxMotionFrame() const {
    return database_ ? static_cast<float>(database_->getFrameCount()) : 0;
}

bool TkDelvinFont::Destroy() {
    table_.reset();
    return TkContainer::Destroy();
}

TkDelvinFont::Table* TkDelvinFont::table() const {
    return table_.get();
}
