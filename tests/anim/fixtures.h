/*
 * Supplies the inputs that the animation tests share: a scene of small skeletons, a database that
 * mixes the record and curve classes, and a function that flattens a database at one frame into
 * floats for comparison. The bone, material and texture names of the database match those of the
 * scene. WorkerPool publishes a thread pool through a global pointer, and code that queues jobs
 * needs one alive.
 */
#pragma once

// Shared by the animation library's tests and its fuzz target.

#include "anim/anim_database.h"
#include "content/kit/clip_builder.h"
#include "content/kit/scene_builder.h"
#include "engine/runtime/system.h"
#include "foundation/thread/thread_pool.h"

namespace test {

/// Stands in for the engine's pool while it lives.
class WorkerPool {
public:
    // One instance at a time: the destructor writes null and does not restore an earlier pointer.
    WorkerPool() { _sSystem::pThreadPool = &pool_; }
    // Runs before pool_ is destroyed, so the global never points at a dead pool.
    ~WorkerPool() { _sSystem::pThreadPool = nullptr; }

    // Blocks until the queued jobs are done; results of a job are read after this.
    void finish() const { pool_.waitIdle(); }

private:
    // Mutable so that the const finish can wait on it and tests can hold a const WorkerPool.
    mutable tovel::ThreadPool pool_{3};
};

/// A scene of `count` equal skeletons: root, with arm_L and arm_R below it, and a hair below each.
/// The root has a model with the material skin and the texture scales. Needs no OpenGL.
inline kit::SceneBuilder figures(int count = 1) {
    kit::SceneBuilder scene("figures");
    // One model serves the roots of all the skeletons.
    auto* body = scene.addModel("body", kit::Mesh::quad(1, 1), scene.addState("skin"));
    body->stateNameList = {"skin"};
    body->textureNameList = {"scales"};
    for (int i = 0; i < count; ++i) {
        // The number after a name is the position of its parent in this list, so the hairs hang
        // from entries 1 and 3. Both are called "hair" and differ only in their order.
        scene.addSkeleton("figure", {{"root", 0, _sMatrix34::fromTranslation({0, 1, 0}), body},
                                     {"arm_L", 0},
                                     {"hair", 1},
                                     {"arm_R", 0},
                                     {"hair", 3}});
    }
    return scene;
}

/// A database of ten frames with every class of curve and record.
inline peltrano::Ref<oxa::AnimDatabase> everyKindOfRecord() {
    using namespace oxa;
    kit::ClipBuilder clip("everything", 10);
    clip.bone("root").translation.key(0, {0, 0, 0}).key(9, {1, 2, 3});
    clip.bone("root").rotation.key(0, {0, 0, 0, 1}).key(9, {0, 1, 0, 0});
    // Asking for the bone creates its record. It has to be the last bone, because back() below
    // picks it.
    clip.bone("arm_L");
    clip.material("skin").alpha.key(0, 0).key(9, 1);
    clip.material("skin").constant = {0.1f, 0.2f, 0.3f};
    clip.texture("scales").v.key(0, 0).key(9, 1).linear();
    clip.camera().position.key(0, {0, 0, 5}).key(9, {1, 0, 5});
    clip.parameter("face", "smile").key(0, 0).key(9, 1).linear();
    peltrano::Ref<AnimDatabase> database = clip.build();
    // Takes the node records from a second build in object form, so the database holds the same
    // bones in both forms.
    database->_sceneNodePropertyVector = clip.objectForm().build()->_sceneNodePropertyVector;

    AnimCurveVec3Primitive vector;
    AnimCurveQuaternionPrimitive rotation;
    for (int i = 0; i < 8; ++i) {
        // Frames alternate 0, 9, 0, 9, so each pair of neighbours forms the curve of one
        // component.
        vector.keys.emplace_back(i % 2 * 9, i * 0.5f, 0.1f, AnimSplineKey::kSPLINE);
        rotation.keys.emplace_back(i % 2 * 9, i * 0.1f, -0.1f, AnimSplineKey::kDEFAULT);
    }
    // Keys 0 and 1 belong to x, 2 and 3 to y, and the rest, 4 and 5 after the resize, to z.
    vector.xEnd = 2;
    vector.yEnd = 4;
    vector.keys.resize(6);
    // Two keys each for x, y and z leave the last two of the eight for w.
    rotation.packedCounts = rotation.packCounts(2, 2, 2);
    SceneNodePropertyPrimitive& arm = database->_sceneNodePrimitiveVector.back();
    // Tracks follow the channel order, rotation before scale. Translation has no flag and so takes
    // no track.
    arm.setHasQuaternionAnim(true).setHasScaleAnim(true).tracks = {rotation, vector};

    const std::vector shortKeys(rotation.keys.begin(), rotation.keys.begin() + 2);
    TexturePropertyPrimitive& texture = database->_texturePrimitiveVector.emplace_back();
    texture.setHasOffsetUAnim(true).setHasOffsetVAnim(true);
    texture.tracks = {AnimCurveShortPrimitive(shortKeys), AnimCurveShortPlotPrimitive({0, 9, 99})};

    const auto curve = peltrano::create<AnimCurveShort>();
    curve->_vecKeys = shortKeys;
    const auto model = peltrano::create<ModelNodeProperty>();
    model->_name = "arm_R";
    model->_bHasAnim = true;
    // All slots share one curve object. Colour curves start at slot 10, so fourteen slots reach
    // through the four components of one colour.
    model->_curveVector.assign(14, curve);
    model->_shaderNameVec = {"skin"};
    model->_defaultRGBAVec = {{1, 0, 0, 1}};
    // Must come after the vector was assigned above, which would have discarded it.
    database->_sceneNodePropertyVector.push_back(model);
    return database;
}

/// Evaluates every channel of every record.
inline std::vector<float> everyValue(const oxa::AnimDatabase& database, float frame) {
    std::vector<float> values;
    const auto add = [&](const _sVector3d& v) { values.insert(values.end(), {v.x, v.y, v.z}); };
    // Generic because the compact and the object records are unrelated types here that offer the
    // same calls.
    const auto addNode = [&](const auto& record) {
        _sVector3d translation, scale;
        _sQuaternion q;
        // False leaves the pose unmirrored; true would flip the sign of the translation's z.
        record.calcTranslation(translation, frame, false);
        record.calcQuaternion(q, frame, false);
        record.calcScale(scale, frame);
        add(translation);
        add(scale);
        values.insert(values.end(), {q.x, q.y, q.z, q.w});
    };

    for (const auto& record : database._sceneNodePrimitiveVector)
        addNode(record);
    for (const auto& record : database._sceneNodePropertyVector)
        if (record)
            addNode(*record);
    for (const auto& record : database._materialColorPrimitiveVector) {
        using Record = oxa::MaterialColorPropertyPrimitive;
        // Writes straight into the new element; the reference is not used after this call, so
        // later growth does no harm.
        record.calcAlpha(values.emplace_back(), frame);
        for (const auto calc : {&Record::calcDiffuseColor, &Record::calcAmbientColor,
                                &Record::calcSpecularColor, &Record::calcConstantColor}) {
            _sVector3d color;
            (record.*calc)(color, frame);
            add(color);
        }
    }
    for (const auto& record : database._texturePrimitiveVector) {
        _sVector2d offset;
        record.calcUVOffset(offset, frame);
        // Padded with a zero to fit the helper for three components.
        add({offset.x, offset.y, 0});
    }
    // Position and target go in as one sum, three floats for each camera.
    for (const auto& camera : database._cameraPropertyVector)
        if (camera)
            add(camera->calcPosition(frame) + camera->calcTarget(frame));
    // A null set ends its loop at once and a null parameter is passed over, so neither adds a
    // value.
    for (const auto& set : database._customParameterSetVector)
        for (size_t i = 0; set && i < set->_customParameterVector.size(); ++i)
            if (const auto& parameter = set->_customParameterVector[i])
                values.push_back(parameter->calcValue(frame));
    return values;
}

} // namespace test
