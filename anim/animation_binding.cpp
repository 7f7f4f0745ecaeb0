// How an animation finds the nodes, cameras and parameters that it drives, anew or as a clone.

#include "anim/anim_database.h"
#include "anim/animation.h"
#include "anim/animators/camera_animator.h"
#include "anim/animators/model_animator_primitive.h"
#include "anim/custom_parameter_set.h"
#include "anim/scene_object.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/tree.h"

namespace oxa {
namespace {

template <class Container>
uint32_t countOf(const Container& container) {
    return static_cast<uint32_t>(container.size());
}

// `node` must not be null; one of another kind gives null instead of a wrong pointer.
_sSceneNode* asSceneNode(_sNode* node) {
    return node->isA(_sNode::kTYPE_ID_SCENE_NODE) ? static_cast<_sSceneNode*>(node) : nullptr;
}

/// Exchanges the endings _L and _R.
std::string swapSide(std::string name) {
    // `Hand_L` becomes `Hand_R` and the reverse; the `else` keeps a name just changed from being
    // changed back. A name such as `Spine` passes through as it is and finds its own node.
    if (name.ends_with("_L"))
        name.back() = 'R';
    else if (name.ends_with("_R"))
        name.back() = 'L';
    return name;
}

/// Asks `searchTree` of each tree in turn until it gives a node.
template <class SearchTree>
_sSceneNode* searchTrees(const SceneObject& object, uint32_t* treeIndex, SearchTree searchTree) {
    _sSceneNode* node = nullptr;
    uint32_t index = 0;
    // The index ends at the node's tree, or at the tree count with `node` null. Trees are asked
    // once each and in order, which callers rely on to carry a count from one to the next.
    while (index < object.getTreeCount() && !(node = searchTree(*object.getTree(index))))
        ++index;
    if (treeIndex && object.getTreeCount() != 0)
        *treeIndex = index;
    return node;
}

/// The node called `name` that has `occurrence` others before it, counting through all trees.
_sSceneNode* searchByName(const SceneObject& object, const char* name, uint32_t occurrence,
                          uint32_t* treeIndex) {
    // `occurrence` is captured by reference so that the count goes on from tree to tree. For 2,
    // with one such name in the first tree and two in the second, the first tree lowers it to 1
    // and gives null, the second lowers it to 0 and gives its second node.
    return searchTrees(object, treeIndex, [&](const _sTree& tree) {
        _sSceneNode* node = nullptr;
        for (uint32_t i = 0; (node = tree.getNodeByName(name, i)) && occurrence != 0; ++i)
            --occurrence;
        return node;
    });
}

std::unique_ptr<TransformAnimator> makeAnimator(const SceneNodeProperty* property,
                                                _sSceneNode* node) {
    // Null in gives null out, which `adopt` ignores, so callers need not check whether a node was
    // found.
    if (!property || !node)
        return nullptr;
    const auto* modelProperty = dynamic_cast<const ModelNodeProperty*>(property);
    // Track and node must both be of the model kind; any other pairing falls back to the transform
    // alone. The cast relies on the test of `modelOf`.
    if (modelProperty && modelOf(*node))
        return std::make_unique<ModelAnimator>(modelProperty, static_cast<_sModelNode*>(node));
    return std::make_unique<TransformAnimator>(property, node);
}

std::unique_ptr<TransformAnimatorPrimitive> makeAnimator(const SceneNodePropertyPrimitive& record,
                                                         _sSceneNode* node,
                                                         const AnimDatabase* database) {
    if (!node)
        return nullptr;
    if (modelOf(*node))
        return std::make_unique<ModelAnimatorPrimitive>(&record, node, database);
    return std::make_unique<TransformAnimatorPrimitive>(&record, node);
}

/// The tree of `target` that stands for the one of `source` which holds `node`; null if none does.
const _sTree* counterpartTree(const SceneObject& source, const _sSceneNode& node,
                              const SceneObject& target) {
    // A target of one tree takes every node, whichever source tree it was in. Otherwise trees are
    // paired by position, so both objects must hold them in the same order.
    if (target.getTreeCount() == 1)
        return target.getTree(0);
    for (uint32_t i = 0; i < source.getTreeCount(); ++i)
        if (source.getTree(i)->getNode(node.ulNumber) == &node)
            return target.getTree(i);
    return nullptr;
}

} // namespace

_sSceneNode* Animation::searchSceneNode(const SceneObject* object, uint32_t index,
                                        const SceneNodePropertyPrimitive*, uint32_t* treeIndex) {
    // `index` counts scene nodes through all trees, and nodes of other kinds use none up. With
    // three scene nodes in each of two trees, index 4 is down to 1 after the first tree and stops
    // at the second scene node of the other.
    return searchTrees(*object, treeIndex, [&](const _sTree& tree) -> _sSceneNode* {
        for (_sNode* node = tree.pRootNode; node; node = node->getNext())
            if (asSceneNode(node) && index-- == 0)
                return asSceneNode(node);
        return nullptr;
    });
}

_sSceneNode* Animation::searchSceneNodeByName(const SceneObject* object,
                                              const SceneNodePropertyPrimitive* record,
                                              uint32_t* treeIndex) {
    return searchByName(*object, record->name.c_str(), record->sameNameIndex, treeIndex);
}

_sSceneNode* Animation::searchSceneNodeSwapLR(const SceneObject* object,
                                              const SceneNodePropertyPrimitive* record,
                                              uint32_t* treeIndex) {
    // The occurrence is counted among nodes with the swapped name, so a record `Arm_L` with index
    // 1 drives the second `Arm_R` node. The temporary string lives until the call returns.
    return searchByName(*object, swapSide(record->name.c_str()).c_str(), record->sameNameIndex,
                        treeIndex);
}

void Animation::initialize(SceneObject* object, AnimDatabase* database, uint16_t id, bool byName,
                           bool swapLR, const MatchingTableElement* table) {
    // These come first because the binding steps below read them from the object.
    _id = id;
    _pAnimDatabase = database;
    _pSceneObject = object;
    _bSwapLR = swapLR;
    _frameCount = static_cast<uint16_t>(database->getFrameCount());
    _endFrame = _frameCount;

    _animatorNumber = initializeNodeAnimators(byName, table);
    _cameraPropertyNumber = countOf(database->_cameraPropertyVector);
    _cameraAnimatorNumber = initializeCameraAnimator();
    initializeCustomParameterSets();
    // Last, as it runs the animators made above.
    setDefaultData();
}

uint32_t Animation::initializeNodeAnimators(bool byName, const MatchingTableElement* table) {
    // The object form wins whenever the vector has entries, even null ones, and `table` is then
    // not looked at.
    _nodeNumber = countOf(_pAnimDatabase->_sceneNodePropertyVector);
    if (_nodeNumber != 0)
        return _bSwapLR ? initializeTransformAnimatorSwapLR() : initializeTransformAnimator(byName);

    _nodeNumber = countOf(_pAnimDatabase->_sceneNodePrimitiveVector);
    // A table outranks `_bSwapLR` here: its names are taken as they stand, and the flag still
    // mirrors the playback.
    if (table)
        return initializeTransformAnimatorFromMatchingTable(table);
    return _bSwapLR ? initializeTransformAnimatorSwapLRFromPrimitive()
                    : initializeTransformAnimatorFromPrimitive(byName);
}

uint32_t Animation::initializeTransformAnimator(bool byName) {
    const auto& properties = _pAnimDatabase->_sceneNodePropertyVector;
    if (byName) {
        for (const auto& property : properties)
            if (property)
                adopt(makeAnimator(property.get(),
                                   searchByName(*_pSceneObject, property->_name.c_str(),
                                                property->sameNameIndex, nullptr)));
    } else {
        // Each tree starts again with the first property.
        for (uint32_t tree = 0; tree < _pSceneObject->getTreeCount(); ++tree) {
            _sNode* node = _pSceneObject->getTree(tree)->pRootNode;
            // Node and property advance together, so a node that is no scene node uses up its
            // property, unlike in `searchSceneNode`. The shorter of the two lists ends the loop.
            for (uint32_t i = 0; node && i < _nodeNumber; ++i, node = node->getNext())
                adopt(makeAnimator(properties[i].get(), asSceneNode(node)));
        }
    }
    return countOf(_pTransformAnimatorArray);
}

uint32_t Animation::initializeTransformAnimatorSwapLR() {
    for (const auto& property : _pAnimDatabase->_sceneNodePropertyVector) {
        if (!property)
            continue;
        const std::string name = swapSide(property->_name.c_str());
        // Every tree with such a node gets an animator for it: one `Arm_L` track gives two when
        // two trees have an `Arm_R`. `_animatorNumber` can therefore exceed `_nodeNumber`.
        for (uint32_t tree = 0; tree < _pSceneObject->getTreeCount(); ++tree)
            if (_sSceneNode* node = _pSceneObject->getTree(tree)->getNodeByName(name.c_str(), 0))
                adopt(std::make_unique<TransformAnimator>(property.get(), node));
    }
    return countOf(_pTransformAnimatorArray);
}

uint32_t Animation::initializeTransformAnimatorFromPrimitive(bool byName) {
    for (uint32_t i = 0; i < _nodeNumber; ++i) {
        const SceneNodePropertyPrimitive& record = _pAnimDatabase->_sceneNodePrimitiveVector[i];
        _sSceneNode* node = byName ? searchSceneNodeByName(_pSceneObject, &record, nullptr)
                                   : searchSceneNode(_pSceneObject, i, &record, nullptr);
        adopt(makeAnimator(record, node, _pAnimDatabase));
    }
    return countOf(_pTransformAnimatorPrimitiveArray);
}

uint32_t Animation::initializeTransformAnimatorSwapLRFromPrimitive() {
    for (const SceneNodePropertyPrimitive& record : _pAnimDatabase->_sceneNodePrimitiveVector)
        adopt(makeAnimator(record, searchSceneNodeSwapLR(_pSceneObject, &record, nullptr),
                           _pAnimDatabase));
    return countOf(_pTransformAnimatorPrimitiveArray);
}

uint32_t
Animation::initializeTransformAnimatorFromMatchingTable(const MatchingTableElement* table) {
    for (uint32_t i = 0; i < _nodeNumber; ++i) {
        // Element i belongs to record i, so a wrong tree index or name leaves that record unbound
        // and shifts no other.
        const _sTree* tree = table[i].name ? _pSceneObject->getTree(table[i].treeIndex) : nullptr;
        // The first node of that name is taken whatever `sameNameIndex` says, and gets a plain
        // transform animator even when it carries a model.
        if (_sSceneNode* node = tree ? tree->getNodeByName(table[i].name, 0) : nullptr)
            adopt(std::make_unique<TransformAnimatorPrimitive>(
                &_pAnimDatabase->_sceneNodePrimitiveVector[i], node));
    }
    return countOf(_pTransformAnimatorPrimitiveArray);
}

uint32_t Animation::initializeCameraAnimator() {
    const _sSceneManager* manager = _pSceneObject->getSceneManager();
    // Taken once, while binding, and shared by all camera tracks. Without a manager it is null,
    // and the animators are made all the same.
    _sCamera* camera = manager ? manager->getAttachedCamera() : nullptr;
    for (const auto& property : _pAnimDatabase->_cameraPropertyVector)
        if (property)
            _pCameraAnimatorArray.push_back(
                std::make_unique<CameraAnimator>(property.get(), camera));
    return countOf(_pCameraAnimatorArray);
}

void Animation::initializeCustomParameterSets() {
    // Of two sets with one name the first stays and the second is discarded.
    for (const auto& property : _pAnimDatabase->_customParameterSetVector)
        if (property)
            _pCustomParameterSetMap.try_emplace(
                property->_name.c_str(), std::make_unique<CustomParameterSet>(property.get()));
}

void Animation::adopt(std::unique_ptr<TransformAnimator> animator) {
    if (!animator)
        return;
    // The map keeps the first animator of a node for lookup, while the array keeps and plays each
    // one. The entry has to be made before the move empties `animator`.
    _pTransformAnimatorMap.try_emplace(animator->getNode(), animator.get());
    _pTransformAnimatorArray.push_back(std::move(animator));
}

void Animation::adopt(std::unique_ptr<TransformAnimatorPrimitive> animator) {
    if (!animator)
        return;
    _pTransformAnimatorPrimitiveMap.try_emplace(animator->getNode(), animator.get());
    _pTransformAnimatorPrimitiveArray.push_back(std::move(animator));
}

std::unique_ptr<Animation> Animation::clone(SceneObject* targetObject) const {
    std::unique_ptr<Animation> target(new Animation);
    target->_currentFrame = _currentFrame;
    target->_speed = _speed;
    target->_startFrame = _startFrame;
    target->_endFrame = _endFrame;
    target->_frameCount = _frameCount;
    // Copied without a call of `addPlayingAnimation`: the clone may count as playing while nothing
    // here has listed it with `targetObject`.
    target->_state = _state;
    target->_playMode = _playMode;
    target->_bOverRange = _bOverRange;
    target->_bSwapLR = _bSwapLR;
    target->_pAnimDatabase = _pAnimDatabase;
    // `cloneNodeAnimators` reads this, so it has to be set before.
    target->_pSceneObject = targetObject;
    target->_id = _id;
    target->_nodeNumber = _nodeNumber;
    target->_cameraPropertyNumber = _cameraPropertyNumber;
    target->_cameraAnimatorNumber = _cameraAnimatorNumber;
    target->_lastFrameTime = _lastFrameTime;

    cloneNodeAnimators(*target);
    for (const auto& animator : _pCameraAnimatorArray)
        target->_pCameraAnimatorArray.push_back(animator->clone());
    for (const auto& [name, set] : _pCustomParameterSetMap)
        target->_pCustomParameterSetMap.emplace(name, set->clone());
    return target;
}

void Animation::cloneNodeAnimators(Animation& target) const {
    for (const auto& animator : _pTransformAnimatorPrimitiveArray) {
        const _sTree* tree =
            counterpartTree(*_pSceneObject, *animator->getNode(), *target._pSceneObject);
        auto copy = tree ? animator->clone(tree) : nullptr;
        if (!copy)
            continue;
        // Of two animators on one node a clone blends with the last, its source with the first.
        target._pTransformAnimatorPrimitiveMap[copy->getNode()] = copy.get();
        target._pTransformAnimatorPrimitiveArray.push_back(std::move(copy));
    }
    // Recounted and not copied, as some may have been left out; 0 when the source plays tracks in
    // object form.
    target._animatorNumber = countOf(target._pTransformAnimatorPrimitiveArray);
}

} // namespace oxa
