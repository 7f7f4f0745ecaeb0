/*
 * Turns what the OpenGL driver reports into flags that the engine reads from g_glh_helper.
 * init_extensions() collects the facts in a GlDescription, probe() checks each row of
 * featureGroups() against it, and later steps use the flags to decide which limits to query. The
 * flags mean something only once init_extensions() has run with a current context; before that
 * they are all false.
 */
#include "engine/render/gl/extensions.h"

#include "engine/database/dds_texture.h"
#include "engine/render/gl/feature_groups.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_util.h"
#include "engine/render/gl/render.h"
#include "engine/render/gl/split.h"
#include "engine/runtime/debug.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace zn {

glh_helper g_glh_helper;

namespace {

const char* glText(GLenum name) {
    const GLubyte* const text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "NULL";
}

// Packs the version as major * 10 + minor: a version string that starts with "2.1" gives 21. If
// the driver returns no string, nothing is parsed and the result is 0, which leaves the extension
// list as the only evidence.
int32_t glVersion() {
    int majorVersion = 0;
    int minorVersion = 0;
    std::sscanf(glText(GL_VERSION), "%d.%d", &majorVersion, &minorVersion);
    return majorVersion * 10 + minorVersion;
}

bool hasEntryPoint(const char* name) {
    void* address = nullptr;
    sGLH_GET_EXTPROC_notype(&address, name);
    return address != nullptr;
}

bool isAdvertised(const FeatureGroup& group, const GlDescription& gl) {
    const auto isListed = [&](std::string_view name) {
        // A group with one extension name leaves its second slot empty, and an empty name must not
        // count as listed.
        return !name.empty() && containsText(gl.extensions, name);
    };
    return gl.version >= group.coreSince || std::ranges::any_of(group.extensions, isListed);
}

bool hasEntryPoints(const FeatureGroup& group, const GlDescription& gl) {
    bool complete = true;
    forEachPiece(group.entryPoints, ' ', [&](std::string_view piece) {
        const std::string name(piece);
        if (gl.hasEntryPoint(name.c_str())) {
            return;
        }
        // The walk goes on after a miss, so that every missing name is looked up and not just the
        // first.
        complete = false;
        if (group.flag == &glh_helper::has_texture_object) {
            _sDebug::putConsole("%s: not found", name.c_str());
        }
    });
    return complete;
}

const _sRender::WrapTable* chooseWrapTable(std::string_view extensions) {
    const bool border = containsText(extensions, " GL_ARB_texture_border_clamp");
    if (containsText(extensions, "GL_ARB_texture_mirrored_repeat")) {
        return border ? &_sRender::wrap_tableWithMirrorAndBorder : &_sRender::wrap_tableWithMirror;
    }
    return border ? &_sRender::wrap_tableWithBorder : &_sRender::wrap_tableNormal;
}

void reportCompressedFormats() {
    _sDebug::putConsole("texture_compression: found");
    std::vector<GLint> formats(getGlInteger(GL_NUM_COMPRESSED_TEXTURE_FORMATS));
    if (!formats.empty()) {
        glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
    }
    for (const GLint format : formats) {
        _sDebug::putConsole(" texFormat: 0x%04x", format);
    }
}

int32_t countEnvParameters(GLenum target) {
    GLint count = 0;
    glGetProgramivARB(target, GL_MAX_PROGRAM_ENV_PARAMETERS_ARB, &count);
    return count;
}

void enableSeparateSpecular(std::string_view extensions) {
    if (containsText(extensions, "GL_EXT_separate_specular_color")) {
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    } else {
        _sDebug::putConsole("separate_specular_color: not found");
    }
    if (containsText(extensions, "GL_EXT_secondary_color")) {
        glEnable(GL_COLOR_SUM);
    } else {
        _sDebug::putConsole("secondary_color: not found");
    }
}

} // namespace

void glh_helper::init_extensions() {
    g_glh_helper_glx.init_glx_extensions();

    _sDebug::putConsole("OpenGL Vendor   string:\n  %s", glText(GL_VENDOR));
    _sDebug::putConsole("OpenGL Renderer string:\n  %s", glText(GL_RENDERER));
    _sDebug::putConsole("OpenGL Version  string:\n  %s", glText(GL_VERSION));
    extensions = glText(GL_EXTENSIONS);
    _sDebug::putConsole("OpenGL EXT string:");
    sGetGLU()->putConsoleSeparate(extensions, ' ');

    GlDescription gl{
        .extensions = extensions, .version = glVersion(), .hasEntryPoint = hasEntryPoint};
    // The limit may be queried only if the extension exists. Otherwise maxAnisotropy keeps its
    // default of 1, for which probe() leaves the feature off.
    if (containsText(extensions, "GL_EXT_texture_filter_anisotropic")) {
        gl.maxAnisotropy = getGlInteger(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT);
    }
    probe(gl);

    if (has_texture_compression) {
        reportCompressedFormats();
    }
    if (has_multi_texture) {
        max_fixed_texture_units = getGlInteger(GL_MAX_TEXTURE_UNITS);
    }
    if (has_vertex_program && has_fragment_program) {
        // The smaller count is the one valid for both kinds: limits of 256 and 96 give 96.
        max_program_env_parameters = std::min(countEnvParameters(GL_VERTEX_PROGRAM_ARB),
                                              countEnvParameters(GL_FRAGMENT_PROGRAM_ARB));
    }
    enableSeparateSpecular(extensions);
    // The flags are read here once, so probe() must have run before.
    dds::glSupport = {.multiTexture = has_multi_texture,
                      .textureLod = has_texture_lod,
                      .halfFloatPixel = has_half_float_pixel,
                      .textureFloat = has_texture_float};
}

void glh_helper::probe(const GlDescription& gl) {
    for (const FeatureGroup& group : featureGroups()) {
        // Entry points are checked first because && would otherwise skip them, and with them the
        // report of missing names, for a group that is not advertised.
        this->*group.flag = hasEntryPoints(group, gl) && isAdvertised(group, gl);
        if (!(this->*group.flag)) {
            _sDebug::putConsole("%s: not found", group.word);
        }
    }
    if (has_texture_float && !containsText(gl.extensions, "GL_ARB_texture_float")) {
        _sDebug::putConsole("texture_float: found. but GL_ATI_texture_float");
    }
    if (has_texture_filter_anisotropic) {
        max_anisotropy_level = gl.maxAnisotropy;
        // A level of 1 is ordinary filtering, so the flag set in the loop is withdrawn: a limit of
        // 16 keeps it, 1 clears it.
        has_texture_filter_anisotropic = max_anisotropy_level > 1;
    }
    _sRender::wrap_table = chooseWrapTable(gl.extensions);
}

// The string belongs to the context, so the pointer is dropped. The flags keep their values.
void glh_helper::term_extensions() {
    extensions = nullptr;
    g_glh_helper_glx.term_glx_extensions();
}

} // namespace zn
