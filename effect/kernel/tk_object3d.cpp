/*
 * Poses a model through an engine scene object and queues it for drawing with the state of the
 * current effect environment. Setting a motion replaces the animation, and setting a frame then
 * updates it. Drawing copies the UV offsets, attribute, sort group and current matrix into the
 * model's node tree before the scene object is queued, so these must be in place before the draw
 * call. The node queries read the local matrices of that same tree.
 */
#include "effect/kernel/tk_object3d.h"

#include "anim/scene_object.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_resources.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/tree.h"

namespace {

constexpr uint32_t kMaxAnimations = 32;
constexpr uint32_t kBlendGroups = 1;
constexpr uint32_t kBlendsPerGroup = 32;
constexpr uint32_t kFirstAnimation = 1;

bool isUvLayer(int32_t layer) {
    return layer >= 0 && layer < TkObject3D::kUvLayers;
}

// A blend type without an engine counterpart falls back to alpha blending, so the three values are
// filled before the tree gets them.
void forceBlendMode(_sTree& tree, int8_t blendType) {
    _sScene::BLEND_MODE mode;
    _sScene::BLEND_FACTOR source;
    _sScene::BLEND_FACTOR destination;
    if (!KivFandrellSystem::toZNBlendModeAndFactor(blendType, mode, source, destination)) {
        KivFandrellSystem::toZNBlendModeAndFactor(kTkBlendAlpha, mode, source, destination);
    }
    tree.setBlendMode(mode, source, destination);
}

// Changes the camera in place, so eye and target must still be relative to `base`: a second call
// for the same pose would apply `base` twice. The up vector is reset to +Y, so a tilt in `base`
// does not roll the view.
void moveAttachedCamera(const _sMatrix34& base) {
    const _sSceneManager* view = TkEnv::currentSceneManager();
    if (_sCamera* camera = view ? view->getAttachedCamera() : nullptr) {
        camera->vEye = base.transformPoint(camera->vEye);
        camera->vTarget = base.transformPoint(camera->vTarget);
        camera->vUp = _sVector3d::unitPY;
        camera->setLookAt();
    }
}

} // namespace

TkObject3D::TkObject3D(const TkTexture* model, const TkTexture*)
    : model_(model),
      sceneObject_(std::make_unique<oxa::SceneObject>(
          TkEnv::currentSceneManager(), model ? model->database() : nullptr, false,
          oxa::SceneObject::kAllSkeletons, kMaxAnimations, kBlendGroups, kBlendsPerGroup)) {}

// Defined here because the header only forward-declares oxa::SceneObject, and unique_ptr needs the
// complete type to delete it.
TkObject3D::~TkObject3D() = default;

uint32_t TkObject3D::GetNodeCount() const {
    const _sTree* tree = sceneObject_->getTree();
    return tree ? tree->ulNodeNumber : 0;
}

bool TkObject3D::GetNodeMatrix(WdMatrix* out, int32_t node) const {
    const _sTree* tree = sceneObject_->getTree();
    if (!tree) {
        return false;
    }
    _sMatrix34 matrix;
    // Climbs from the node to the root, putting each parent's local matrix on the left: for C
    // under B under A the product grows from C to B * C to A * B * C. The tree's mtxRoot, where
    // Draw puts the model's placement, is left out.
    for (const _sNode* at = tree->getNode(static_cast<uint32_t>(node)); at; at = at->getParent()) {
        matrix.setMul(static_cast<const _sSceneNode*>(at)->mtxL, matrix);
    }
    *out = WdMatrix(matrix);
    return true;
}

bool TkObject3D::GetNodeConverted(WdMatrix* out, const WdMatrix* base, int32_t node) const {
    WdMatrix nodeMatrix;
    if (!GetNodeMatrix(&nodeMatrix, node)) {
        return false;
    }
    WdMatrixMul(out, base, &nodeMatrix);
    return true;
}

bool TkObject3D::GetNodeConverted(WdMatrix* out, const KfVector* translation,
                                  const WdRotation* rotation, const KfVector* scale,
                                  int32_t node) const {
    // The order matters: a point is scaled first, then rotated, then moved. With scale 2 and
    // translation 5, x = 1 ends at 7, not 12.
    WdMatrix base;
    if (translation) {
        WdMatrixTranslate(&base, translation);
    }
    if (rotation) {
        WdMatrixRotate(&base, rotation);
    }
    if (scale) {
        WdMatrixScale(&base, scale);
    }
    return GetNodeConverted(out, &base, node);
}

bool TkObject3D::Draw() {
    if (!g_pEnv || !sceneObject_->getSceneManager()) {
        return true;
    }
    if (_sTree* tree = sceneObject_->getTree()) {
        for (uint8_t layer = 0; layer < kUvLayers; ++layer) {
            tree->setUVOffset(uvOffsets_[layer], layer);
        }
        applyAttribute(*tree, g_pEnv->attribute);
        tree->setSortGroup(g_pEnv->sortGroup());
        // The root must be placed before toWorldMatrix below carries it on to the nodes.
        tree->mtxRoot = TkEnv::GetCurrentMatrix()->affine();
    }
    sceneObject_->toWorldMatrix();
    sceneObject_->addScene();
    return true;
}

// Switches each setting off as well as on, so nothing lingers in the tree from an earlier draw
// with other flags.
void TkObject3D::applyAttribute(_sTree& tree, const TkAttribute& attribute) {
    const bool forcedBlend = attribute.flags & TkAttribute::kForcedBlend;
    // Forced blending implies forced alpha, but kOpaque overrides both as far as alpha goes. With
    // kForcedBlend and kOpaque together, the blend mode is still forced while the transparency is
    // not.
    const bool forcedAlpha = (forcedBlend || (attribute.flags & TkAttribute::kForcedAlpha)) &&
                             !(attribute.flags & TkAttribute::kOpaque);
    const bool filter = attribute.flags & (TkAttribute::kFilterColor | TkAttribute::kUseColor);
    tree.enableForcedAlpha(forcedAlpha);
    if (forcedAlpha) {
        tree.setTransparency(attribute.color.a);
    }
    tree.enableFilterColor(filter);
    if (filter) {
        // Only the upper end is capped: 1.5 becomes 1, while a negative component reaches the byte
        // conversion as it is.
        tree.setFilterColor(attribute.color.limited(-INFINITY, 1).toWrappedBytes());
    }
    tree.setEnalbleForcedBlendMode(forcedBlend);
    if (forcedBlend) {
        forceBlendMode(tree, attribute.blendType);
    }
}

void TkObject3D::SetUvOffset(int32_t layer, float u, float v) {
    if (isUvLayer(layer)) {
        uvOffsets_[layer] = {u, v};
    }
}

void TkObject3D::GetUvOffset(int32_t layer, float* u, float* v) const {
    if (isUvLayer(layer)) {
        *u = uvOffsets_[layer].x;
        *v = uvOffsets_[layer].y;
    }
}

void TkObject3D::AddUvOffset(int32_t layer, float u, float v) {
    if (isUvLayer(layer)) {
        // The sum is not wrapped into 0 to 1, so a steadily scrolled layer keeps growing.
        uvOffsets_[layer] += {u, v};
    }
}

// Old animations go first, so the new motion does not play on top of them. motionFrame() keeps its
// former value until the next SetFrameMotion.
void TkObject3D::SetMotion(TkMotion* motion) {
    motion_ = motion;
    sceneObject_->destroyAllAnimation();
    sceneObject_->addResource(motion ? motion->database() : nullptr, 0, true, false);
    sceneObject_->startAnimation(oxa::Animation::kKeepMode, 0);
}

void TkObject3D::SetFrameMotion(float frame, const WdMatrix* cameraBase) {
    motionFrame_ = frame;
    oxa::Animation* animation = sceneObject_->getAnimation(kFirstAnimation);
    if (!animation) {
        return;
    }
    animation->update(frame);
    // Without a camera animator the update leaves the camera where it was, and moving it by the
    // base again would make it drift with each call.
    if (cameraBase && animation->_cameraAnimatorNumber != 0) {
        moveAttachedCamera(cameraBase->affine());
    }
}

int32_t TkObject3D::GetTextureSurfaceNumber() const {
    return model_ ? model_->surfaceCount() : 0;
}
