#include "tools/playtest/counts.h"

#include "engine/database/database_table.h"
#include "engine/render/gl/gl_api.h"
#include "engine/runtime/id_manager.h"
#include "engine/runtime/task_manager.h"
#include "game/score/effect_bridge.h"
#include "game/sound/sound.h"
#include "platform/pages/pages.h"
#include "tools/playtest/json.h"

#include <algorithm>

#include <malloc.h>

#ifndef __has_feature
#define __has_feature(feature) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) ||                               \
    __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Every sanitizer runtime has it; not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_free_bytes();
#define HVZ_SANITIZER_ALLOCATOR 1
#endif

namespace playtest {
namespace {

/// Names are handed out from 1 and freed ones are given again, so a live object has a small name.
constexpr GLuint kHighestNameProbed = 1 << 16;

/// As many pages as the game's stage loader asks for in one collection.
constexpr int32_t kPagesPerCollection = 1024;

template <class IsObject>
int32_t countNames(IsObject isObject) {
    int32_t count = 0;
    for (GLuint name = 1; name <= kHighestNameProbed; ++name) {
        count += isObject(name) ? 1 : 0;
    }
    return count;
}

int32_t countGlObjects() {
    if (glGetString(GL_VERSION) == nullptr) {
        return 0; // no context
    }
    int32_t count = countNames([](GLuint name) { return glIsTexture(name) == GL_TRUE; });
    count += countNames([](GLuint name) { return glIsBuffer(name) == GL_TRUE; });
    count += countNames([](GLuint name) { return glIsFramebufferEXT(name) == GL_TRUE; });
    count += countNames([](GLuint name) { return glIsRenderbufferEXT(name) == GL_TRUE; });
    count += countNames([](GLuint name) { return glIsProgram(name) == GL_TRUE; });
    count += countNames([](GLuint name) { return glIsShader(name) == GL_TRUE; });
    while (glGetError() != GL_NO_ERROR) {}
    return count;
}

int32_t countDatabases() {
    int32_t count = 0;
    for (const auto* database : _sSerial::DatabaseTable::slots) {
        count += database != nullptr ? 1 : 0;
    }
    return count + int32_t(_sSerial::DatabaseTable::names.size());
}

/// A sanitizer replaces the allocator, and then only it knows what is taken.
size_t allocatedBytes() {
#ifdef HVZ_SANITIZER_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// Given back to the allocator and kept by it. A collection hands its whole pages back to the
/// system, so after one this is mostly address space rather than resident memory.
size_t keptFreeBytes() {
#ifdef HVZ_SANITIZER_ALLOCATOR
    return __sanitizer_get_free_bytes();
#else
    return mallinfo2().fordblks;
#endif
}

} // namespace

void Holdings::write(Json& out) const {
    out.beginObject();
    out.key("tasks").number(int64_t(tasks));
    out.key("handles").number(int64_t(handles));
    out.key("effect_slots").number(int64_t(effectSlots));
    out.key("sound_handles").number(int64_t(soundHandles));
    out.key("gl_objects").number(int64_t(glObjects));
    out.key("database_slots").number(int64_t(databaseSlots));
    out.key("resident_mb").number(residentMb, 1);
    out.key("collected_mb").number(collectedMb, 1);
    out.key("heap_mb").number(heapMb, 2);
    out.key("heap_free_mb").number(heapFreeMb, 1);
    out.end();
}

std::string Holdings::json() const {
    Json out;
    write(out);
    return out.text();
}

Holdings Holdings::now(size_t ownBytes) {
    Holdings held;
    for (const _sTaskManager* manager : _sTaskManager::pInstanceList) {
        held.tasks += manager != nullptr ? manager->getTaskCount() : 0;
    }
    held.handles = _sIdManager::getCount();
    held.effectSlots = g_pFandrell != nullptr ? g_pFandrell->countTakenSlots() : -1;
    held.soundHandles = hvzSound_getHeldCount();
    held.glObjects = countGlObjects();
    held.databaseSlots = countDatabases();
    // Of what was freed since the allocator's last collection, the part still resident differs by
    // a few megabytes from one run of the same games to the next, with the memory in use the same.
    // Collected first, as the game does ahead of each load, the figure is what the process holds;
    // what the collection handed back tells whether the game's own collections give back its
    // freed memory.
    const double uncollectedMb = double(residentBytes()) / (1024.0 * 1024.0);
    while (pgrel_collect(kPagesPerCollection) > 0) {}
    held.residentMb = double(residentBytes()) / (1024.0 * 1024.0);
    held.collectedMb = std::max(0.0, uncollectedMb - held.residentMb);
    held.heapMb = (double(allocatedBytes()) - double(ownBytes)) / (1024.0 * 1024.0);
    held.heapFreeMb = double(keptFreeBytes()) / (1024.0 * 1024.0);
    return held;
}

} // namespace playtest
