#pragma once

#include <cstdint>
#include <string_view>

namespace zn {

/// Stores the address of an OpenGL or GLX entry point in `slot`, or null. Tries `name` as it is,
/// then with "ARB" and "EXT" appended. An address proves little: some libraries give one for any
/// name.
void sGLH_GET_EXTPROC_notype(void** slot, const char* name);

/// What an OpenGL implementation says of itself.
struct GlDescription {
    std::string_view extensions;
    int32_t version = 0; ///< 21 for OpenGL 2.1
    int32_t maxAnisotropy = 1;
    bool (*hasEntryPoint)(const char* name) = nullptr;
};

/// What the OpenGL implementation offers. The engine calls OpenGL through ordinary linkage and
/// asks here first whether it may.
class glh_helper {
public:
    /// Reports GLX and OpenGL on the console and sets the flags of both helpers. Needs the window's
    /// context to be current.
    void init_extensions();
    void term_extensions();
    /// The part of init_extensions() that decides: sets the flags and the renderer's wrap table.
    void probe(const GlDescription& gl);

    /// The extension string; valid as long as the context.
    const char* extensions = nullptr;
    int32_t max_anisotropy_level = 1;
    /// Environment parameters that both kinds of program have.
    int32_t max_program_env_parameters = 0;
    /// Texture units that glEnable applies to.
    int32_t max_fixed_texture_units = 1;

    bool has_texture_object = false;
    bool has_blend_color = false;
    bool has_polygon_offset = false;
    bool has_texture_lod = false;
    bool has_blend_minmax = false;
    bool has_draw_range_elements = false;
    bool has_multi_texture = false;
    bool has_transpose_matrix = false;
    bool has_multisample = false;
    bool has_texture_env_add = false;
    bool has_texture_cube_map = false;
    bool has_texture_compression = false;
    bool has_point_parameters = false;
    bool has_texture_env_combine = false;
    bool has_texture_env_crossbar = false;
    bool has_depth_texture = false;
    bool has_shadow = false;
    bool has_blend_func_separate = false;
    bool has_window_pos = false;
    bool has_vertex_program = false;
    bool has_fragment_program = false;
    bool has_vertex_buffer_object = false;
    bool has_occlusion_query = false;
    bool has_shader_objects = false;
    bool has_vertex_shader = false;
    bool has_fragment_shader = false;
    bool has_texture_non_power_of_two = false;
    bool has_point_sprite = false;
    bool has_fragment_program_shadow = false;
    bool has_draw_buffers = false;
    bool has_texture_rectangle = false;
    bool has_color_buffer_float = false;
    bool has_half_float_pixel = false;
    bool has_texture_float = false;
    bool has_pixel_buffer_object = false;
    bool has_abgr = false;
    bool has_copy_texture = false;
    bool has_vertex_array = false;
    bool has_texture_filter_anisotropic = false;
    bool has_blend_equation_separate = false;
    bool has_framebuffer_object = false;
    bool has_packed_depth_stencil = false;
    bool has_NV_texture_env_combine4 = false;
    bool has_NV_fence = false;
    bool has_NV_vertex_program = false;
    bool has_NV_multisample_filter_hint = false;
    bool has_NV_half_float = false;
    bool has_NV_primitive_restart = false;
    bool has_NV_gpu_program_parameters = false;
    bool has_NVX_instanced_arrays = false;
    bool has_ATI_texture_env_combine3 = false;
};

/// What GLX offers on the window's display.
class glh_helper_glx {
public:
    /// Reports server and client on the console and sets the flags.
    void init_glx_extensions();
    void term_glx_extensions() {}

    bool has_swap_control = false;
    bool has_video_sync = false;
    bool has_fbconfig = false;
    bool has_pbuffer = false;

    /// Callable only while the flag of their group is set.
    int (*glXSwapIntervalSGI)(int interval) = nullptr;
    int (*glXGetVideoSyncSGI)(unsigned int* count) = nullptr;
    int (*glXWaitVideoSyncSGI)(int divisor, int remainder, unsigned int* count) = nullptr;
};

extern glh_helper g_glh_helper;
extern glh_helper_glx g_glh_helper_glx;

} // namespace zn
