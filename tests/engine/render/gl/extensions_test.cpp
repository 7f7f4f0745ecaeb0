// clang-format off
// Before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format on

#include "engine/render/gl/extensions.h"
#include "engine/render/gl/render.h"
#include "engine/render/gl/split.h"
#include "engine/runtime/window.h"
#include "tests/support/graphics.h"

#include <vector>

#include <GL/glx.h>

namespace {

// Resolves any name, so the outcome of a probe depends on the other fields of the description.
bool anyEntryPoint(const char*) {
    return true;
}

zn::glh_helper probe(const zn::GlDescription& gl) {
    zn::glh_helper helper;
    helper.probe(gl);
    return helper;
}

TEST(Extensions, AFeatureNeedsAnAdvertisementAndAllItsEntryPoints) {
    // Every entry point resolves here, yet the framebuffer object feature stays off because
    // nothing advertises it.
    const auto old =
        probe({"GL_ARB_multitexture GL_EXT_shadow GL_ATI_texture_float", 11, 1, anyEntryPoint});
    EXPECT_TRUE(old.has_multi_texture && old.has_shadow && old.has_texture_float);
    EXPECT_FALSE(old.has_framebuffer_object);

    // With no extension listed, the number 45 is enough for framebuffer objects. A single
    // unresolved entry point still rules out multitexturing, and the NV feature stays off because
    // it has to be listed by name.
    const auto lacking = probe({"", 45, 1, [](const char* name) {
                                    return std::string_view(name) != "glMultiTexCoord3f";
                                }});
    EXPECT_TRUE(lacking.has_framebuffer_object);
    EXPECT_FALSE(lacking.has_multi_texture);
    EXPECT_FALSE(lacking.has_NV_vertex_program);
}

TEST(Extensions, AnisotropyNeedsALevelAboveOne) {
    // Level 1 means no anisotropy at all, so the feature stays off although the extension is
    // listed.
    for (const int32_t level : {1, 16}) {
        const auto helper = probe({"GL_EXT_texture_filter_anisotropic", 21, level, anyEntryPoint});
        EXPECT_EQ(helper.has_texture_filter_anisotropic, level > 1);
    }
}

TEST(Extensions, ChooseTheWrapTable) {
    // The order of the names matters: border clamp followed by mirrored repeat ends with the
    // mirror table, while the reverse order ends with the table that has both.
    const std::pair<const char*, const _sRender::WrapTable*> cases[] = {
        {"", &_sRender::wrap_tableNormal},
        {"a GL_ARB_texture_border_clamp", &_sRender::wrap_tableWithBorder},
        {"GL_ARB_texture_border_clamp GL_ARB_texture_mirrored_repeat",
         &_sRender::wrap_tableWithMirror},
        {"GL_ARB_texture_mirrored_repeat GL_ARB_texture_border_clamp",
         &_sRender::wrap_tableWithMirrorAndBorder},
    };
    for (const auto& [extensions, table] : cases) {
        // The returned helper is dropped, because probing also sets the static
        // _sRender::wrap_table, and that is what is compared.
        probe({extensions, 21, 1, anyEntryPoint});
        EXPECT_EQ(_sRender::wrap_table, table) << extensions;
    }
}

using ExtensionsOfThisGl = test::GraphicsTest;

TEST_F(ExtensionsOfThisGl, AnEntryPointAloneProvesNothing) {
    const zn::glh_helper& gl = zn::g_glh_helper;
    const zn::glh_helper_glx& glx = zn::g_glh_helper_glx;
    // Some libraries give an address for any name at all, and the one under test is such.
    const std::string_view listed = gl.extensions;
    // GLX extensions have a list of their own, which belongs to the display and screen and not to
    // the GL context.
    const std::string_view listedGlx =
        glXQueryExtensionsString(g_pDisplay, DefaultScreen(g_pDisplay));
    // Comparing with the list, and not with a fixed answer, lets the test hold on drivers with and
    // without these extensions.
    EXPECT_EQ(gl.has_NV_vertex_program, containsText(listed, "GL_NV_vertex_program"));
    EXPECT_EQ(gl.has_NV_fence, containsText(listed, "GL_NV_fence"));
    EXPECT_EQ(gl.has_NVX_instanced_arrays, containsText(listed, "GL_NVX_instanced_arrays"));
    EXPECT_EQ(glx.has_swap_control, containsText(listedGlx, "GLX_SGI_swap_control"));
    EXPECT_EQ(glx.has_video_sync, containsText(listedGlx, "GLX_SGI_video_sync"));

    EXPECT_TRUE(gl.has_multi_texture && gl.has_texture_compression && gl.has_vertex_program &&
                gl.has_fragment_program && gl.has_framebuffer_object &&
                gl.has_blend_equation_separate && gl.has_shader_objects);

    // The slot starts with its own address, a value that is neither null nor an entry point, so
    // any write to it shows.
    void* slot = &slot;
    // A null name must leave the slot alone, and a null slot must be tolerated.
    zn::sGLH_GET_EXTPROC_notype(&slot, nullptr);
    zn::sGLH_GET_EXTPROC_notype(nullptr, "glBindTexture");
    EXPECT_EQ(slot, &slot);
    zn::sGLH_GET_EXTPROC_notype(&slot, "glBindTexture");
    EXPECT_TRUE(slot != &slot && slot != nullptr);
}

TEST(Split, KeepsEmptyPiecesExceptTheLast) {
    std::vector<std::string_view> pieces;
    // The two spaces in the middle enclose an empty piece, which is kept. Nothing follows the
    // final space, so no fourth piece is reported.
    forEachPiece("a  b ", ' ', [&](std::string_view piece) { pieces.push_back(piece); });
    EXPECT_EQ(pieces, (std::vector<std::string_view>{"a", "", "b"}));
}

} // namespace
