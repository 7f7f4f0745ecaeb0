#pragma once

/// The game's shaders, as values of a state's `shaderName`. All light a surface by its normal and
/// multiply by its vertex colour; docs/shaders.md tells what else they compute.
namespace kit::shader {

// Creatures and props. These need no callback, and work with any shadow setting. They cast shadows
// when the game asks for it, and receive none.
inline constexpr const char* kRigid = "HVZ_color_VC"; ///< No texture: the quickest.
inline constexpr const char* kRigidTextured = "HVZ_baseTexture_VC";
inline constexpr const char* kSkinned = "HVZ_W2_color_VC"; ///< Two bones, no texture.
inline constexpr const char* kSkinnedTextured = "HVZ_W2_baseTexture_VC";
inline constexpr const char* kSkinned4 = "HVZ_W4_color_VC";
inline constexpr const char* kSkinned4Textured = "HVZ_W4_baseTexture_VC";

// The stage. These need one texture (a white texel will do) and a shadow setting with `lsg`.

/// Ground, floors and decks: hazy with distance, and darkened by shadows.
inline constexpr const char* kGround = "HVZ_baseTexture_HVC_SR";
/// Walls, rocks, trees, foliage and far scenery: hazy, no shadows, and quicker.
inline constexpr const char* kScenery = "HVZ_baseTexture_HVC";
/// The same two in the dark, where the players' torch lights them.
inline constexpr const char* kCaveGround = "HVZ_baseTexture_HVC_SR_spot";
inline constexpr const char* kCaveScenery = "HVZ_baseTexture_HVC_spot";

/// A level surface. The vertex colour is the water's own, and the waves are laid over the world by
/// position: the mesh needs no UVs, but it needs the texture of `kit::waterLook`.
inline constexpr const char* kWater = "HVZ_water_HVC";
inline constexpr const char* kShadowedWater = "HVZ_water_HVC_SR";
inline constexpr const char* kCaveWater = "HVZ_water_HVC_spot";

inline constexpr const char* kSky = "HVZ_LS_SkyDome_P";
inline constexpr const char* kNightSky = "HVZ_LS_SkyDomeN_P";

} // namespace kit::shader
