/*
 * Renders models in the engine's window and returns pictures of half its size, each with a label
 * on top. The constructor prepares the shaders, buffers, views, lights and ground that all
 * pictures share. Each photograph aims the camera, queues the ground and the caller's models, runs
 * one frame and reads the window back, then runs a second frame just for the label. Both frames
 * use the same window, so the first must be read before the second is drawn.
 */
#include "tools/view/studio.h"

#include "content/kit/model/model.h"
#include "content/kit/palette.h"
#include "content/kit/scene_builder.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/primitive.h"
#include "engine/runtime/fix.h"
#include "engine/runtime/system.h"
#include "game/core/views.h"
#include "game/render/light_params.h"
#include "game/render/shader_handles.h"

namespace view {
namespace {

using namespace kit;

constexpr uint32_t kPrimitiveBytes = 4 << 20;
constexpr uint32_t kPacketCapacity = 8192;
constexpr float kSquare = 10;
constexpr int kSquaresToEdge = 30;

Mesh chequeredGround(Color backdrop) {
    Mesh ground;
    for (int x = -kSquaresToEdge; x < kSquaresToEdge; ++x) {
        for (int z = -kSquaresToEdge; z < kSquaresToEdge; ++z) {
            // For negative odd sums % gives -1, not 1, so the test is against 0 to keep the shades
            // alternating across the origin.
            const Color color = darker(backdrop, (x + z) % 2 == 0 ? 0.16f : 0.1f);
            const Vec3 centre = Vec3(float(x) + 0.5f, 0, float(z) + 0.5f) * kSquare;
            ground += Mesh::quad(kSquare, kSquare, color).turned({-90, 0, 0}).moved(centre);
        }
    }
    return ground;
}

void switchOn(_sLight& light, const _sVector4d& diffuse, const _sVector4d& ambient,
              const _sVector4d& specular) {
    light.initialize(_sLight::kKIND_DIRECTIONAL, 0);
    light.vDiffuse = diffuse;
    light.vAmbient = ambient;
    light.vSpecular = specular;
    light.enable(true);
}

Image readWindow() {
    const int width = int(_sSystem::ulWindowSizeX), height = int(_sSystem::ulWindowSizeY);
    Image upsideDown(width, height);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    // OpenGL returns the bottom row first, so the rows are flipped: in a window 480 high, row 0
    // comes from row 479. Alpha becomes opaque whatever the frame left there.
    return Image::generate(width, height, [&](int x, int y) {
        return upsideDown.at(x, height - 1 - y).withAlpha(255);
    });
}

} // namespace

Studio::Studio(Mood mood) : backdrop_(mood == Mood::Bright ? rgb(0xC8DAE2) : rgb(0x45665C)) {
    loadGameShaders();
    _sPrimitive::initializeWorkBuffer(kPrimitiveBytes, kPacketCapacity);
    overlay_.createPacketList(kPacketCapacity);
    overlay_.initialize(kView2D);
    overlay_.setEnableClearColor(false);
    view_.createPacketList(kPacketCapacity);
    view_.initialize(kViewMain);
    view_.setBackgroundColor(backdrop_);
    view_.attachCamera(&camera_);
    const LightColors& daylight = ktp[KTP_ST1_GAME_START];
    switchOn(sun_, daylight.main_difcol, daylight.main_ambcol, daylight.main_specol);
    switchOn(fill_, daylight.sub_difcol, daylight.sub_ambcol, daylight.sub_specol);
    sun_.vDirection = Vec3(0.2f, -0.8f, -0.55f).normalized();

    SceneBuilder scene("ground");
    addModel(scene, "ground", {{chequeredGround(backdrop_), {.lit = false}}});
    ground_.initialize(scene.load(), 0);
}

Studio::~Studio() {
    sun_.terminate();
    fill_.terminate();
    view_.terminate();
    overlay_.terminate();
    _sPrimitive::terminateWorkBuffer();
}

void Studio::aim(const Shot& shot) {
    const float range = distance(shot.eye, shot.target);
    const float aspect = float(_sSystem::ulWindowSizeX) / float(_sSystem::ulWindowSizeY);
    camera_.vEye = shot.eye;
    camera_.vTarget = shot.target;
    // The fill light shines along the line of sight, so it follows the camera round the model. Eye
    // and target must differ, or there is no direction to take.
    camera_.vDirection = fill_.vDirection = (shot.target - shot.eye).normalized();
    camera_.setLookAt();
    // The near and far planes follow the distance: at 200 units they lie at 10 and 20800.
    camera_.setPerspective(radians(shot.fovDegrees), aspect, range / 20, range * 4 + 20000);
}

Image Studio::photograph(const std::function<void()>& queue, const Shot& shot,
                         std::optional<float> ground, const std::string& label,
                         const std::function<void()>& direct) {
    aim(shot);
    if (direct) {
        direct();
    }
    view_.beginPacketList();
    if (ground) {
        // The ground follows the target in steps of two squares, 20 units, so the chequers seem to
        // stay put: x = 33 moves it to 40, x = 27 to 20. A step of one square would swap the
        // shades.
        const auto snap = [](float x) { return std::round(x / (2 * kSquare)) * 2 * kSquare; };
        ground_.mtxWorld.setTranslation({snap(shot.target.x), *ground, snap(shot.target.z)});
        view_.addModel(&ground_);
    }
    queue();
    _sScene::execute();
    Image image = readWindow().halved();
    stamp(image, label);
    return image;
}

/// The overlay's letters would not survive the halving, so they are drawn in a frame of their own.
void Studio::stamp(Image& image, const std::string& label) {
    // Nothing is queued over the black background, so further down any green above 0 marks a
    // letter.
    view_.setBackgroundColor(Color::black);
    view_.beginPacketList();
    _sFix::put(0, 0, "%s", label.c_str());
    _sScene::execute();
    _sFix::execute();
    _sFix::clear();
    view_.setBackgroundColor(backdrop_);

    const Image letters = readWindow();
    const int lines = label.find('\n') == std::string::npos ? 1 : 2;
    // The letters are read at the window's full size but the picture is half as wide, so a longer
    // label is cut off there.
    for (int y = 0; y < std::min(lines * _sFix::kCellHeight + 2, image.height); ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.at(x, y) = letters.at(x, y).g > 0 ? kInk : mix(image.at(x, y), kSnow, 0.45f);
        }
    }
}

} // namespace view
