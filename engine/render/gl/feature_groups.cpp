/*
 * Holds the table that ties each feature flag of glh_helper to the evidence it needs: extension
 * names, the OpenGL version that made it core, and the functions it brings. The table is plain
 * data. glh_helper::probe() walks it through featureGroups() and, for each row, sets the flag if
 * the implementation advertises the feature and every listed function has an address. Each row is
 * judged alone, so the order of rows affects only the order of console messages. A new feature
 * needs a flag in glh_helper and a row here; a flag without a row would stay false.
 */
#include "engine/render/gl/feature_groups.h"

namespace zn {
namespace {

// Short name for the rows below. It is the largest int32_t, so the test `version >= coreSince`
// fails for every real version, such as 46, and such a group depends on its extension name alone.
// Rows with functions must write it out, because the initializers are positional and the function
// list comes after the version; rows that stop after the extension names get the same value from
// the member's default.
constexpr int32_t kNeverCore = FeatureGroup::kNeverCore;

// A row gives the flag, the word used in console messages, one or two extension names, the version
// and the functions. Take blend_color: version 14 satisfies the row without the extension, while
// version 13 needs GL_EXT_blend_color in the list, and in both cases glBlendColor must have an
// address. One missing function turns off the whole group. Core functions are written without a
// suffix, since the lookup also tries ARB and EXT. Where a list spans several literals, each but
// the last ends in a blank, or two names would merge into one.
constexpr FeatureGroup kFeatureGroups[] = {
    {&glh_helper::has_texture_object,
     "texture_object",
     {"GL_EXT_texture_object"},
     11,
     "glAreTexturesResident glBindTexture glDeleteTextures glGenTextures glIsTexture "
     "glPrioritizeTextures"},
    {&glh_helper::has_blend_color, "blend_color", {"GL_EXT_blend_color"}, 14, "glBlendColor"},
    {&glh_helper::has_polygon_offset,
     "polygon_offset",
     {"GL_EXT_polygon_offset"},
     11,
     "glPolygonOffset"},
    {&glh_helper::has_texture_lod, "texture_lod", {"GL_SGIS_texture_lod"}},
    {&glh_helper::has_blend_minmax, "blend_minmax", {"GL_EXT_blend_minmax"}, 14, "glBlendEquation"},
    {&glh_helper::has_draw_range_elements,
     "draw_range_elements",
     {"GL_EXT_draw_range_elements"},
     12,
     "glDrawRangeElements"},
    {&glh_helper::has_multi_texture,
     "multi_texture",
     {"GL_ARB_multitexture"},
     13,
     "glActiveTexture glClientActiveTexture glMultiTexCoord2f glMultiTexCoord2fv "
     "glMultiTexCoord3f"},
    {&glh_helper::has_transpose_matrix,
     "transpose_matrix",
     {"GL_ARB_transpose_matrix"},
     13,
     "glLoadTransposeMatrixf glLoadTransposeMatrixd glMultTransposeMatrixf "
     "glMultTransposeMatrixd"},
    {&glh_helper::has_multisample, "multisample", {"GL_ARB_multisample"}, 13, "glSampleCoverage"},
    {&glh_helper::has_texture_env_add,
     "texture_env_add",
     {"GL_ARB_texture_env_add", "GL_EXT_texture_env_add"}},
    {&glh_helper::has_texture_cube_map,
     "texture_cube_map",
     {"GL_ARB_texture_cube_map", "GL_EXT_texture_cube_map"}},
    {&glh_helper::has_texture_compression,
     "texture_compression",
     {"GL_ARB_texture_compression"},
     13,
     "glCompressedTexImage3D glCompressedTexImage2D glCompressedTexImage1D "
     "glCompressedTexSubImage3D glCompressedTexSubImage2D glCompressedTexSubImage1D "
     "glGetCompressedTexImage"},
    {&glh_helper::has_point_parameters,
     "point_parameters",
     {"GL_ARB_point_parameters"},
     14,
     "glPointParameterf glPointParameterfv"},
    {&glh_helper::has_texture_env_combine,
     "texture_env_combine",
     {"GL_ARB_texture_env_combine", "GL_EXT_texture_env_combine"}},
    {&glh_helper::has_texture_env_crossbar,
     "texture_env_crossbar",
     {"GL_ARB_texture_env_crossbar", "GL_EXT_texture_env_crossbar"}},
    {&glh_helper::has_depth_texture, "depth_texture", {"GL_ARB_depth_texture"}},
    {&glh_helper::has_shadow, "shadow", {"GL_ARB_shadow", "GL_EXT_shadow"}},
    {&glh_helper::has_blend_func_separate,
     "blend_func_separate",
     {"GL_EXT_blend_func_separate"},
     14,
     "glBlendFuncSeparate"},
    {&glh_helper::has_window_pos,
     "window_pos",
     {"GL_ARB_window_pos"},
     14,
     "glWindowPos2d glWindowPos2dv glWindowPos2f glWindowPos2fv glWindowPos2i glWindowPos2iv "
     "glWindowPos2s glWindowPos2sv glWindowPos3d glWindowPos3dv glWindowPos3f glWindowPos3fv "
     "glWindowPos3i glWindowPos3iv glWindowPos3s glWindowPos3sv"},
    {&glh_helper::has_vertex_program, "vertex_program", {"GL_ARB_vertex_program"}},
    {&glh_helper::has_fragment_program, "fragment_program", {"GL_ARB_fragment_program"}},
    {&glh_helper::has_vertex_buffer_object,
     "vertex_buffer_object",
     {"GL_ARB_vertex_buffer_object"},
     15,
     "glBindBuffer glDeleteBuffers glGenBuffers glIsBuffer glBufferData glBufferSubData "
     "glGetBufferSubData glMapBuffer glUnmapBuffer glGetBufferParameteriv glGetBufferPointerv"},
    {&glh_helper::has_occlusion_query,
     "occlusion_query",
     {"GL_ARB_occlusion_query"},
     15,
     "glGenQueries glDeleteQueries glIsQuery glBeginQuery glEndQuery glGetQueryiv "
     "glGetQueryObjectiv glGetQueryObjectuiv"},
    {&glh_helper::has_shader_objects,
     "shader_objects",
     {"GL_ARB_shader_objects"},
     20,
     "glDeleteObject glGetHandle glDetachObject glCreateShaderObject glShaderSource "
     "glCompileShader glCreateProgramObject glAttachObject glLinkProgram glUseProgramObject "
     "glValidateProgram glUniform1f glUniform2f glUniform3f glUniform4f glUniform1i "
     "glUniform2i glUniform3i glUniform4i glUniform1fv glUniform2fv glUniform3fv glUniform4fv "
     "glUniform1iv glUniform2iv glUniform3iv glUniform4iv glUniformMatrix2fv "
     "glUniformMatrix3fv glUniformMatrix4fv glGetObjectParameterfv glGetObjectParameteriv "
     "glGetInfoLog glGetAttachedObjects glGetUniformLocation glGetActiveUniform glGetUniformfv "
     "glGetUniformiv glGetShaderSource"},
    {&glh_helper::has_vertex_shader,
     "vertex_shader",
     {"GL_ARB_vertex_shader"},
     20,
     "glBindAttribLocation glGetActiveAttrib glGetAttribLocation"},
    {&glh_helper::has_fragment_shader, "fragment_shader", {"GL_ARB_fragment_shader"}},
    {&glh_helper::has_texture_non_power_of_two,
     "texture_non_power_of_two",
     {"GL_ARB_texture_non_power_of_two"}},
    {&glh_helper::has_point_sprite, "point_sprite", {"GL_ARB_point_sprite"}},
    {&glh_helper::has_fragment_program_shadow,
     "fragment_program_shadow",
     {"GL_ARB_fragment_program_shadow"}},
    {&glh_helper::has_draw_buffers, "draw_buffers", {"GL_ARB_draw_buffers"}, 20, "glDrawBuffers"},
    {&glh_helper::has_texture_rectangle, "texture_rectangle", {"GL_ARB_texture_rectangle"}},
    {&glh_helper::has_color_buffer_float,
     "color_buffer_float",
     {"GL_ARB_color_buffer_float"},
     30,
     "glClampColor"},
    {&glh_helper::has_half_float_pixel, "half_float_pixel", {"GL_ARB_half_float_pixel"}},
    {&glh_helper::has_texture_float,
     "texture_float",
     {"GL_ARB_texture_float", "GL_ATI_texture_float"}},
    {&glh_helper::has_pixel_buffer_object,
     "pixel_buffer_object",
     {"GL_ARB_pixel_buffer_object", "GL_EXT_pixel_buffer_object"}},
    {&glh_helper::has_abgr, "abgr", {"GL_EXT_abgr"}},
    {&glh_helper::has_copy_texture,
     "copy_texture",
     {"GL_EXT_copy_texture"},
     12,
     "glCopyTexImage1D glCopyTexImage2D glCopyTexSubImage1D glCopyTexSubImage2D "
     "glCopyTexSubImage3D"},
    {&glh_helper::has_vertex_array,
     "vertex_array",
     {"GL_EXT_vertex_array"},
     11,
     "glArrayElement glColorPointer glDrawArrays glEdgeFlagPointer glGetPointerv "
     "glIndexPointer glNormalPointer glTexCoordPointer glVertexPointer"},
    {&glh_helper::has_texture_filter_anisotropic,
     "texture_filter_anisotropic",
     {"GL_EXT_texture_filter_anisotropic"}},
    {&glh_helper::has_blend_equation_separate,
     "blend_equation_separate",
     {"GL_EXT_blend_equation_separate"},
     20,
     "glBlendEquationSeparate"},
    {&glh_helper::has_framebuffer_object,
     "framebuffer_object",
     {"GL_ARB_framebuffer_object", "GL_EXT_framebuffer_object"},
     30,
     "glIsRenderbuffer glBindRenderbuffer glDeleteRenderbuffers glGenRenderbuffers "
     "glRenderbufferStorage glGetRenderbufferParameteriv glIsFramebuffer glBindFramebuffer "
     "glDeleteFramebuffers glGenFramebuffers glCheckFramebufferStatus glFramebufferTexture1D "
     "glFramebufferTexture2D glFramebufferTexture3D glFramebufferRenderbuffer "
     "glGetFramebufferAttachmentParameteriv glGenerateMipmap"},
    {&glh_helper::has_packed_depth_stencil,
     "packed_depth_stencil",
     {"GL_EXT_packed_depth_stencil"}},
    {&glh_helper::has_NV_texture_env_combine4,
     "NV_texture_env_combine4",
     {"GL_NV_texture_env_combine4"}},
    {&glh_helper::has_NV_fence,
     "NV_fence",
     {"GL_NV_fence"},
     kNeverCore,
     "glDeleteFencesNV glGenFencesNV glIsFenceNV glTestFenceNV glGetFenceivNV glFinishFenceNV "
     "glSetFenceNV"},
    {&glh_helper::has_NV_vertex_program,
     "NV_vertex_program",
     {"GL_NV_vertex_program"},
     kNeverCore,
     "glProgramParameters4fvNV"},
    {&glh_helper::has_NV_multisample_filter_hint,
     "NV_multisample_filter_hint",
     {"GL_NV_multisample_filter_hint"}},
    {&glh_helper::has_NV_half_float,
     "NV_half_float",
     {"GL_NV_half_float"},
     kNeverCore,
     "glVertexAttrib1hNV glVertexAttrib2hNV glVertexAttrib3hNV glVertexAttrib4hNV "
     "glVertexAttrib1hvNV glVertexAttrib2hvNV glVertexAttrib3hvNV glVertexAttrib4hvNV "
     "glVertexAttribs1hvNV glVertexAttribs2hvNV glVertexAttribs3hvNV glVertexAttribs4hvNV"},
    {&glh_helper::has_NV_primitive_restart, "NV_primitive_restart", {"GL_NV_primitive_restart"}},
    {&glh_helper::has_NV_gpu_program_parameters,
     "NV_gpu_program_parameters",
     {"GL_NV_gpu_program_parameters"}},
    {&glh_helper::has_NVX_instanced_arrays,
     "NVX_instanced_arrays",
     {"GL_NVX_instanced_arrays"},
     kNeverCore,
     "glInstanceDivisorNVX glDrawInstancedArraysNVX glMultiDrawInstancedArraysNVX "
     "glDrawInstancedElementsNVX glMultiDrawInstancedElementsNVX"},
    {&glh_helper::has_ATI_texture_env_combine3,
     "ATI_texture_env_combine3",
     {"GL_ATI_texture_env_combine3"}},
};

} // namespace

// Gives probe() the whole table without exposing the array, which is private to this file. The
// span owns nothing, but the array has static storage and its texts are literals, so the view
// stays valid for the life of the program and may be kept. Since the table is constexpr, it is
// already filled in before any constructor of a global object runs. Callers can read the rows but
// not change them; the flags themselves live in glh_helper and are reached through each row's
// pointer to member.
std::span<const FeatureGroup> featureGroups() {
    // The array converts to a span that takes its length from the array type, so adding or
    // removing a row needs no count to be updated. A row that ends early, as texture_lod does, has
    // an empty function list here, and the check for functions then passes with nothing to look
    // up, leaving the extension list to decide.
    return kFeatureGroups;
}

} // namespace zn
