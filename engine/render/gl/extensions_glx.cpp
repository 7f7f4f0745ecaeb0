/*
 * Finds out what GLX offers on the engine's display and resolves OpenGL and GLX functions by name.
 * init_glx_extensions() prints the strings of server and client, sets a flag for each group that
 * is both listed and fully resolvable, and then fills the function pointers. The lookups go
 * through sGLH_GET_EXTPROC_notype(), which the OpenGL probing in glh_helper uses as well.
 * g_pDisplay must be open before init_glx_extensions() is called.
 */
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_util.h"
#include "engine/render/gl/split.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/window.h"

#include <string>

namespace zn {

glh_helper_glx g_glh_helper_glx;

namespace {

// GLX may return null for a string, and neither %s nor a string view accepts null.
const char* orNull(const char* text) {
    return text ? text : "NULL";
}

void reportList(const char* title, const char* list) {
    _sDebug::putConsole("%s", title);
    sGetGLU()->putConsoleSeparate(orNull(list), ' ');
}

void reportServerAndClient(Display* display, int screen) {
    _sDebug::putConsole("OpenGL Server Vendor   string:\n  %s",
                        orNull(glXQueryServerString(display, screen, GLX_VENDOR)));
    _sDebug::putConsole("OpenGL Server Version  string:\n  %s",
                        orNull(glXQueryServerString(display, screen, GLX_VERSION)));
    reportList("OpenGL Server EXT string:", glXQueryServerString(display, screen, GLX_EXTENSIONS));
    _sDebug::putConsole("OpenGL Client Vendor   string:\n  %s",
                        orNull(glXGetClientString(display, GLX_VENDOR)));
    _sDebug::putConsole("OpenGL Client Version  string:\n  %s",
                        orNull(glXGetClientString(display, GLX_VERSION)));
    reportList("OpenGL Client EXT string:", glXGetClientString(display, GLX_EXTENSIONS));
}

void* addressOf(const char* name) {
    void* address = nullptr;
    sGLH_GET_EXTPROC_notype(&address, name);
    return address;
}

/// A group counts only when it is listed: calling an unlisted function is a fatal X error.
bool probeGroup(const char* word, bool listed, std::string_view entryPoints) {
    bool available = listed;
    forEachPiece(entryPoints, ' ', [&](std::string_view name) {
        // The lookup stands left of && so that it runs for every name, even after one has failed
        // or if the group is not listed; each missing function is then reported.
        available = addressOf(std::string(name).c_str()) && available;
    });
    if (!available) {
        _sDebug::putConsole("%s: not found", word);
    }
    return available;
}

template <class Function>
void lookUp(Function*& slot, const char* name) {
    slot = reinterpret_cast<Function*>(addressOf(name));
}

} // namespace

void sGLH_GET_EXTPROC_notype(void** slot, const char* name) {
    if (!slot || !name) {
        return;
    }
    // For "glActiveTexture" the tries are glActiveTexture, glActiveTextureARB and
    // glActiveTextureEXT, and the first address found wins.
    for (const char* suffix : {"", "ARB", "EXT"}) {
        const std::string candidate = std::string(name) + suffix;
        *slot = reinterpret_cast<void*>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(candidate.c_str())));
        if (*slot) {
            return;
        }
    }
    // The last try has left null in the slot.
    _sDebug::putConsole(" %s: now found.", name);
}

void glh_helper_glx::init_glx_extensions() {
    const int screen = DefaultScreen(g_pDisplay);
    reportServerAndClient(g_pDisplay, screen);
    const char* const listed = orNull(glXQueryExtensionsString(g_pDisplay, screen));
    reportList("OpenGL EXT string(GLX):", listed);

    has_swap_control = probeGroup("swap_control", containsText(listed, "GLX_SGI_swap_control"),
                                  "glXSwapIntervalSGI");
    has_video_sync = probeGroup("video_sync", containsText(listed, "GLX_SGI_video_sync"),
                                "glXGetVideoSyncSGI glXWaitVideoSyncSGI");
    // The literals are joined into one list, so each line but the last must end in a blank to keep
    // two names apart.
    has_fbconfig = probeGroup("fbconfig", containsText(listed, "GLX_SGIX_fbconfig"),
                              "glXGetFBConfigAttribSGIX glXChooseFBConfigSGIX "
                              "glXCreateGLXPixmapWithConfigSGIX glXCreateContextWithConfigSGIX "
                              "glXGetVisualFromFBConfigSGIX glXGetFBConfigFromVisualSGIX");
    has_pbuffer = probeGroup("pbuffer", containsText(listed, "GLX_SGIX_pbuffer"),
                             "glXCreateGLXPbufferSGIX glXDestroyGLXPbufferSGIX "
                             "glXQueryGLXPbufferSGIX glXSelectEventSGIX glXGetSelectedEventSGIX");

    // The pointers are filled whatever the flags say. One may be non-null while its group is
    // unavailable, so callers must test the flag and not the pointer.
    lookUp(glXSwapIntervalSGI, "glXSwapIntervalSGI");
    lookUp(glXGetVideoSyncSGI, "glXGetVideoSyncSGI");
    lookUp(glXWaitVideoSyncSGI, "glXWaitVideoSyncSGI");
}

} // namespace zn
