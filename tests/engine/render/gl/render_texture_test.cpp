/*
 * Checks how texture records become OpenGL sampler settings, shader constants and enabled texture
 * units. The fixture loads a scene with one small texture; the tests change its record, pass it to
 * the renderer and read the outcome back from OpenGL. Such reads see only the active unit, so they
 * follow a load or an explicit glActiveTexture.
 */
#include "engine/render/gl/gl_api.h"
#include "tests/engine/render/gl/direct_draw.h"

namespace {

using _sSerial::_sTexture;

class RenderTexture : public DirectDrawTest {
protected:
    _sTexture& loadOneTexture() {
        builder.addTexture("texture", kit::Image(4, 4, _sColor8::red));
        load();
        return *scene->texture[0];
    }

    // Asks the texture bound to the active unit, so the one in question must have been loaded
    // last.
    static GLint parameter(GLenum name) {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }
};

TEST_F(RenderTexture, SamplerFollowsTheRecordAndIgnoresUnknownCodes) {
    // The rows run in order on one texture, since an unknown code keeps what an earlier row set.
    // Row three has a wrapV of 200 and still expects GL_MIRRORED_REPEAT for S, although a wrapU of
    // 0 gives GL_REPEAT in the last two rows: one unknown code holds back both wraps.
    const struct {
        uint8_t wrapU, wrapV, minFilter, mipFilter, magFilter;
        GLint wrapS, wrapT, min, mag;
    } steps[] = {
        {1, 2, 0, 1, 0, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST},
        {1, 3, 2, 0, 2, GL_MIRRORED_REPEAT, GL_CLAMP_TO_BORDER, GL_LINEAR_MIPMAP_NEAREST,
         GL_LINEAR},
        {0, 200, 0, 2, 200, GL_MIRRORED_REPEAT, GL_CLAMP_TO_BORDER, GL_LINEAR_MIPMAP_NEAREST,
         GL_LINEAR},
        {0, 0, 1, 200, 0, GL_REPEAT, GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST},
        {0, 2, 0, 3, 0, GL_REPEAT, GL_CLAMP_TO_EDGE, GL_NEAREST, GL_NEAREST},
    };
    _sTexture& texture = loadOneTexture();
    texture.textureImage->maxMipmapLevel = 3;
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        texture.wrapU = step.wrapU;
        texture.wrapV = step.wrapV;
        texture.minFilter = step.minFilter;
        texture.mipFilter = step.mipFilter;
        texture.magFilter = step.magFilter;
        _sRender::loadTexture(3, &texture);
        EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), step.wrapS);
        EXPECT_EQ(parameter(GL_TEXTURE_WRAP_T), step.wrapT);
        EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), step.min);
        EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), step.mag);
    }
    EXPECT_EQ(getGlInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
    // Three mipmap levels are numbered 0 to 2, hence the limit of 2.
    EXPECT_EQ(parameter(GL_TEXTURE_MAX_LOD), 2);
}

TEST_F(RenderTexture, SettingsWaitUntilTheTextureExists) {
    _sTexture& texture = loadOneTexture();
    // With no GL name there is no texture to set up, but the UV offset still has to reach the
    // constants of unit 1.
    const uint32_t name = std::exchange(texture.glTextureId, 0);
    texture.uvOffset = {0.25f, 0.5f};
    _sRender::loadTexture(1, &texture);
    EXPECT_EQ(_sRender::getShaderConstant().textureUVOffset[1], _sVector4d(0.25f, 0.5f, 0, 0));

    texture.glTextureId = name;
    _sRender::loadTexture(1, &texture);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
}

TEST_F(RenderTexture, StateBindsAtMostSixteenTexturesAndSwitchesTheRestOff) {
    _sTexture& texture = loadOneTexture();
    _sSerial::_sState* state = builder.addState("state");
    state->texture.assign(40, &texture);
    _sRender::executeTexture(state);
    EXPECT_EQ(getGlInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE15);

    // The null entry and the units past the end of the list must be switched off, or units 0 and 2
    // would stay enabled from the call with 40 entries.
    state->texture = {nullptr, &texture};
    _sRender::executeTexture(state);
    for (const GLenum unit : {0, 1, 2}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), unit == 1);
    }
}

TEST_F(RenderTexture, DepthTexturesCompareAndFloatFormatsCanBeMade) {
    for (const auto format : {_sScene::kTEXTURE_FORMAT_D24X8, _sScene::kTEXTURE_FORMAT_R16F,
                              _sScene::kTEXTURE_FORMAT_G32R32F}) {
        const auto texture = peltrano::create<_sTexture>();
        _sScene::createRenderTexture(texture.get(), 8, 8, format);
        _sRender::loadTexture(7, texture.get());
        EXPECT_EQ(parameter(GL_TEXTURE_COMPARE_MODE) == GL_COMPARE_R_TO_TEXTURE,
                  format == _sScene::kTEXTURE_FORMAT_D24X8);
        // OpenGL's default minifying filter needs mipmaps, and a texture without them would count
        // as incomplete.
        EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        _sScene::destroyRenderTexture(texture.get());
    }
}

} // namespace
