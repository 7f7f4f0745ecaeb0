/*
 * Checks which descriptor words select which shader pair, and that each pair draws the colour a
 * formula on the CPU predicts. The table of words drives it all: addPairs() makes one model per
 * entry in the order of the map, so the index of a shape is also the index of its pair.
 * setUpConstants() fills the shared shader constants, and skinMatrix() and expectedColor() compute
 * from the same values. A change to a constant, a texel or the quad therefore has to suit both the
 * picture and the formula.
 */
#include "engine/render/shader/shader_desc.h"
#include "tests/engine/render/gl/direct_draw.h"
#include "tests/engine/render/shader/shader_sources.h"

#include <algorithm>
#include <map>

namespace {

using namespace shader_desc;
using DefaultShaders = DirectDrawTest;

// Maps the name of a pair to every word that must select it. The first word of an entry is the one
// its model is drawn with, so it also decides which branches of the formula are tested.
const std::map<std::string, std::vector<uint32_t>> kWordsOfPair = {
    {"s", {0x2}},
    {"s_C", {0x402}},
    {"s_L", {0x102, 0x202}},
    {"s_T", {0x10002}},
    {"s_T2", {0x20002}},
    {"s_L_C", {0x502, 0x602}},
    {"s_C_T", {0x10402}},
    {"s_C_T2", {0x20402}},
    {"s_L_T", {0x10102, 0x10202}},
    {"s_L_T2", {0x20102, 0x20202}},
    {"s_L_C_T", {0x10502, 0x10602}},
    {"s_L_C_T2", {0x20502, 0x20602}},
    {"s_L_W2", {0x106, 0x206, 0x10A, 0x20A}},
    {"s_L_W4", {0x10E, 0x20E, 0x112, 0x212}},
    {"s_L_T_W2", {0x10106, 0x10206, 0x1010A, 0x1020A, 0x210106, 0x210206, 0x21010A, 0x21020A}},
    {"s_L_T_W4", {0x1010E, 0x1020E, 0x10112, 0x10212, 0x21010E, 0x21020E, 0x210112, 0x210212}},
    {"s_L_B_T", {0x110102, 0x110202}},
    {"s_L_B_T2", {0x120102, 0x120202}},
    {"s_L_B_T_W2", {0x110106, 0x110206, 0x11010A, 0x11020A}},
    {"s_L_B_T_W4", {0x11010E, 0x11020E, 0x110112, 0x110212}},
};

TEST_F(DefaultShaders, ExactlyTheListedWordsSelectAPair) {
    std::map<std::string, std::vector<uint32_t>> found;
    for (uint32_t word = 0; word < 0x400000; ++word) {
        // Of the unused bits, two stand for all.
        constexpr uint32_t kSkipped = 0xCF8C0;
        // Words with a skipped bit count as having no pair without a lookup. The mask has 9 of the
        // 22 bits, so 2^13 = 8192 lookups remain instead of about four million.
        const _sShader* pair =
            word & kSkipped ? nullptr : _sScene::pShaderManager->getShaderByDesc(word);
        if (pair) {
            found[pair->getName()].push_back(word);
        }
    }
    // The search finds words in rising order, but the table groups some differently, such as 0x206
    // before 0x10A. A sorted copy makes the two comparable.
    auto expected = kWordsOfPair;
    for (auto& [name, words] : expected) {
        std::ranges::sort(words);
    }
    EXPECT_EQ(found, expected);
}

TEST_F(DefaultShaders, ReplacementsKeepTheBasicFeatures) {
    // No word here is in the table, so each needs a replacement. 0x10406, for example, gets s_C_T,
    // which the table lists for 0x10402, and 0 gets the plainest pair.
    const std::pair<uint32_t, const char*> cases[] = {
        {0x10116, "s_L_T_W4"}, {0x10406, "s_C_T"}, {0x120106, "s_L"}, {0x40A, "s"}, {0, "s"}};
    for (const auto& [word, name] : cases) {
        EXPECT_STREQ(_sScene::pShaderManager->getReplacementShader(word)->getName(), name);
    }
}

// A quad whose vertices differ only in position, so that it has one colour. Each texture has that
// colour's texel only where the right UV set and transform lead.

constexpr _sColor8 kVertexColor{255, 200, 150, 200};
constexpr _sColor8 kTexel0{200, 255, 230, 220};
constexpr _sColor8 kTexel1{170, 150, 240, 255};
constexpr float kOpacity = 0.75f;
// Bone 95 is the last of the 96 matrices, so the end of the palette is used as well. The weights
// add up to 1 for four influences, but the first two to only 0.7.
constexpr std::array<kit::Influence, 4> kInfluences{{{95, 0.4f}, {7, 0.3f}, {0, 0.2f}, {50, 0.1f}}};

kit::Mesh uniformQuad() {
    kit::Mesh mesh = kit::Mesh::quad(1, 1, kVertexColor);
    for (kit::Vertex& vertex : mesh.vertices) {
        // The base texture's transform takes u to 0.1 * 2 + 0.5 = 0.7, which is texel 5 of 8. The
        // second set needs no transform: 0.45 * 8 = 3.6 lies in texel 3.
        vertex.uv = {0.1f, 0};
        vertex.uv2 = {0.45f, 0};
        // The -1 in w flips the third axis, which is why expectedColor() subtracts the cross
        // product.
        vertex.tangent = {0, 1, 0, -1};
        vertex.influences = kInfluences;
    }
    return mesh;
}

kit::Image oneTexel(int position, _sColor8 color) {
    // All other texels are zero, so a lookup in the wrong place turns the result dark.
    return kit::Image::generate(8, 1,
                                [&](int x, int) { return x == position ? color : _sColor8::zero; });
}

void setUpConstants(_sShaderConstant& c) {
    c.cameraDirection = {0, 0, 1, 0};
    // The third light is set to full white but lies beyond the count, so it must not add anything.
    c.lightNumber = 2;
    c.lightDirection = {{{_sVector3d(1, 1, 2).normalized(), 1},
                         {_sVector3d(-1, 0, 1).normalized(), 1},
                         {0, 0, 1, 1}}};
    c.lightDiffuse = {{{0.5f, 0.4f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 1}, _sVector4d::one}};
    c.lightSpecular = {{{0.3f, 0.2f, 0.1f, 1}, {0.1f, 0.1f, 0.2f, 1}, _sVector4d::one}};
    c.ambientLight = {0.2f, 0.2f, 0.3f, 1};
    // Alpha is 0 here and in the constant colour. The alpha has to come from opacity, and a shader
    // that took it from either colour would draw nothing.
    c.materialDiffuse = {0.9f, 0.8f, 1, 0};
    c.constantColor = {0.9f, 0.7f, 0.5f, 0};
    c.opacity = kOpacity;
    c.blendMatrixNumber = 96;
    // Of the matrices in use, only this one moves the quad, so its weight alone decides where the
    // centre ends up.
    c.blendMatrix[95] = _sMatrix34::rotationY(0.6f).withTranslation({1.2f, 0, 0});
    c.blendMatrix[7] = _sMatrix34::rotationX(0.3f);
    c.blendMatrix[0] = _sMatrix34::unit;
    c.blendMatrix[50] = _sMatrix34::rotationY(-1.5f);
}

_sMatrix34 skinMatrix(uint32_t desc, const _sShaderConstant& c) {
    if (!(desc & kWeightField)) {
        return _sMatrix34::unit;
    }
    // Up to two weights share one formula, and any higher count uses all four influences.
    const bool four = (desc & kWeightField) > weights(2);
    _sVector4d rows[3];
    for (int i = 0; i < (four ? 4 : 2); ++i) {
        for (int row = 0; row < 3; ++row) {
            // With two influences the weights are scaled to add up to 1: 0.4 / 0.7 is 0.571 and
            // 0.3 / 0.7 is 0.429.
            rows[row] += c.blendMatrix[kInfluences[i].bone].row(row) *
                         (kInfluences[i].weight / (four ? 1 : 0.7f));
        }
    }
    return {rows[0], rows[1], rows[2]};
}

_sColor8 expectedColor(uint32_t desc, const _sShaderConstant& c) {
    const _sMatrix34 skin = skinMatrix(desc, c);
    // A weighted sum of rotations is in general no rotation, so the axes have to be normalized
    // again.
    const _sVector3d normal = skin.axisZ().normalized();
    const _sVector3d tangent = skin.axisY().normalized();
    // The second texture's colour read as a direction: each channel goes from 0..1 to -1..1.
    const _sVector3d mapped = (kTexel1.toVector().xyz() * 2 - _sVector3d::one).normalized();
    const _sVector3d bumped =
        tangent * mapped.x - cross(normal, tangent) * mapped.y + normal * mapped.z;

    _sVector3d diffuse = desc & kNormal ? c.ambientLight.xyz() : c.constantColor.xyz();
    _sVector3d specular;
    // A word without a normal keeps the constant colour and skips the lights. The products are not
    // clamped, so the light directions must stay in front of the surface: pow() of a negative base
    // and a fractional exponent is not a number.
    for (int i = 0; i < (desc & kNormal ? 2 : 0); ++i) {
        // The bumped normal counts for the first light alone, and the second uses the plain one.
        const _sVector3d n = i == 0 && (desc & kBump) ? bumped : normal;
        const _sVector3d light = c.lightDirection[i].xyz();
        const _sVector3d half = (light + _sVector3d::unitPZ).normalized();
        diffuse += multiply(c.lightDiffuse[i], c.materialDiffuse).xyz() * dot(n, light);
        specular += c.lightSpecular[i].xyz() * std::pow(dot(n, half), c.shininess);
    }
    _sVector4d color(diffuse, kOpacity);
    color = desc & kColor ? multiply(color, kVertexColor.toVector()) : color;
    color = desc & (kOneUvSet | kTwoUvSets) ? multiply(color, kTexel0.toVector()) : color;
    // With bump mapping the second texture holds normals, so it must not tint the colour.
    color = (desc & kTwoUvSets) && !(desc & kBump) ? multiply(color, kTexel1.toVector()) : color;
    // It is blended over black, which shows the alpha.
    return _sColor8::fromVector((color + _sVector4d(specular, 0)) * color.w);
}

/// A quad for each pair, with textures that the formula below expects.
void addPairs(kit::SceneBuilder& builder) {
    // Mipmaps or linear filtering would mix the single texel with the zero ones around it.
    auto* base = builder.addTexture("base", oneTexel(5, kTexel0), {.mipmaps = false});
    auto* onSecondSet = builder.addTexture("second", oneTexel(3, kTexel1), {.mipmaps = false});
    // The texel is at 5, where the base texture is read, as a word with one UV set must use the
    // same transformed coordinates for both textures. Untransformed, 0.1 * 8 would lead to texel
    // 0.
    auto* onFirstSet = builder.addTexture("first", oneTexel(5, kTexel1), {.mipmaps = false});
    base->uvScale = {2, 1};
    base->uvOffset = {0.5f, 0};
    onSecondSet->uvSetIndex = 1;
    for (auto* texture : {base, onSecondSet, onFirstSet}) {
        texture->minFilter = texture->magFilter = _sSerial::_sTexture::kFilterNearest;
    }
    for (const auto& [name, words] : kWordsOfPair) {
        auto* second = words[0] & kTwoUvSets ? onSecondSet : onFirstSet;
        auto* state = builder.addState(name, {.textures = {base, second},
                                              .fillType = _sSerial::_sState::kTranslucent,
                                              .twoSided = true});
        // Every quad has the full set of vertex attributes, so the word set here alone decides
        // which pair draws it.
        state->shaderDesc = words[0];
        builder.addModel(name, uniformQuad(), state);
    }
}

TEST_F(DefaultShaders, EveryPairMatchesItsFormula) {
    addPairs(builder);
    load();
    _sShaderConstant& constants = _sRender::getShaderConstant();
    setUpConstants(constants);

    for (size_t i = 0; i < kWordsOfPair.size(); ++i) {
        const _sSerial::_sState& state = *shapeOf(i).state;
        SCOPED_TRACE(state.name.c_str());
        const test::Screenshot shot = drawShape(i);
        // Skinning shifts the quad: by 0.4 * 1.2 = 0.48 with four influences and by 0.571 * 1.2 =
        // 0.686 with two. The pixel to read moves along.
        const float centre = skinMatrix(state.shaderDesc, constants).translation().x;
        const int x = _sMath::toInt((centre + 1) * kSize / 2);
        EXPECT_TRUE(
            test::sameColor(shot.at(x, kSize / 2), expectedColor(state.shaderDesc, constants), 3));
        // An unskinned quad is half the window wide, so its left edge is kSize / 4 from the
        // centre. Two pixels further out it must be black, which would fail if the quad were drawn
        // too large.
        EXPECT_TRUE(test::sameColor(shot.at(x - kSize / 4 - 2, kSize / 2), _sColor8::black));
    }
}

TEST_F(DefaultShaders, WithoutLightsOnlyTheAmbientColourShows) {
    auto* white = builder.addTexture("white", kit::Image(2, 2, _sColor8::white));
    builder.addModel("lit", kit::Mesh::quad(1, 1), builder.addState("lit", {.twoSided = true}));
    builder.addModel(
        "bump", kit::Mesh::quad(1, 1),
        builder.addState("bump",
                         {.textures = {white, white}, .twoSided = true, .normalMapped = true}));
    load();
    _sRender::getShaderConstant().materialAmbient = {1, 0.5f, 0, 0};
    // pow(x, 0) is 1, so with this exponent a highlight must not appear where there is no light.
    _sRender::getShaderConstant().shininess = 0;
    EXPECT_TRUE(test::sameColor(drawShape(0).centre(), {255, 128, 0}));
    EXPECT_TRUE(test::sameColor(drawShape(1).centre(), {255, 128, 0}));
}

TEST_F(DefaultShaders, TheCacheAloneDrawsWhatTheSourcesDrew) {
    const ShaderSources sources;
    ASSERT_TRUE(ShaderSources::restartManager());
    addPairs(builder);
    load();
    const auto drawEveryPair = [this] {
        // The constants are set again for each pass, as the manager is restarted between the two.
        setUpConstants(_sRender::getShaderConstant());
        std::vector<test::Screenshot> shots;
        for (size_t i = 0; i < kWordsOfPair.size(); ++i) {
            // Without this the picture of the previous pair would remain and could hide one that
            // draws nothing.
            clearWindow();
            const _sSerial::_sShape& shape = shapeOf(i);
            _sRender::loadState(shape.state, &model);
            _sRender::loadShader(shape.state->shaderDesc, 0);
            _sRender::loadDisplayList(shape.displayList, nullptr);
            shots.push_back(test::Screenshot::ofWindow());
        }
        return shots;
    };
    const auto compiled = drawEveryPair();
    // This must wait until the first pass has drawn every pair from the sources. After the restart
    // the cache is all that is left to load from.
    sources.removeSources();
    ASSERT_TRUE(ShaderSources::restartManager());
    const auto cached = drawEveryPair();
    for (size_t i = 0; i < compiled.size(); ++i) {
        // Two black pictures would be equal too, so each pair must first be seen to draw
        // something.
        EXPECT_LT(compiled[i].count(_sColor8::black), kSize * kSize) << i;
        EXPECT_TRUE(cached[i] == compiled[i]) << i;
    }
}

} // namespace
