// Building, changing and cloning a tree.
#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/records/bone.h"
#include "engine/records/skeleton.h"
#include "engine/render/scene/tree.h"
#include "engine/render/scene/vertex_blend_model.h"

#include <algorithm>
#include <set>

using _sSerial::_sBone;
using _sSerial::_sSceneDatabase;
using _sSerial::_sSkeleton;

namespace {

// Starting status of a node from makeNode(). copyNode() overwrites it with the status of its
// source.
constexpr uint32_t kNewNodeStatus = _sNode::kSTATUS_MATRIX_CHANGED | _sNode::kSTATUS_MADE_BY_TREE;
/// Far more than shaders can use; it only keeps a damaged count from exhausting memory.
constexpr uint32_t kMaxPaletteSize = 4096;

// One pass is enough: `index` counts the bones already seen, so a parent must be kNone or lie
// before its child. Bone 2 may name bone 1 as its parent, but not itself or bone 3, which also
// rules out circles. initialize() relies on this order when it looks up the parent's node.
bool parentsComeFirst(const _sSkeleton& skeleton) {
    int32_t index = 0;
    for (const auto& bone : skeleton.bone) {
        if (!bone || bone->parentIndex < _sBone::kNone || bone->parentIndex >= index) {
            return false;
        }
        ++index;
    }
    return true;
}

// Chooses the node class from the bone's shape alone: no shape gives a plain scene node, and the
// blend flag separates skinned models from rigid ones.
_sNode::TYPE_ID nodeTypeFor(const _sBone& bone) {
    if (!bone.shapeHeader) {
        return _sNode::kTYPE_ID_SCENE_NODE;
    }
    return bone.shapeHeader->flag & _sSerial::_sShapeHeader::kFlagVertexBlend
               ? _sNode::kTYPE_ID_VB_MODEL_NODE
               : _sNode::kTYPE_ID_MODEL_NODE;
}

/// A node of the most derived class among the bits of `type`, with its model and the bone's name.
std::unique_ptr<_sSceneNode> makeNode(uint32_t type, _sSceneDatabase* database,
                                      const _sSkeleton* skeleton, _sBone* bone, uint32_t number,
                                      _sMatrix34* palette) {
    std::unique_ptr<_sSceneNode> node;
    // The skinned bit is tested first, since a type word can hold the model bit as well and would
    // then yield a rigid node.
    if (type & _sNode::kTYPE_ID_VB_MODEL_NODE) {
        auto skinned = std::make_unique<_sVBModelNode>(number, bone, kNewNodeStatus);
        skinned->createModel(database, skeleton, bone, palette);
        node = std::move(skinned);
    } else if (type & _sNode::kTYPE_ID_MODEL_NODE) {
        auto rigid = std::make_unique<_sModelNode>(number, bone, kNewNodeStatus);
        rigid->createModel(database, skeleton, bone);
        node = std::move(rigid);
    } else {
        node = std::make_unique<_sSceneNode>(number, bone, kNewNodeStatus);
    }
    node->name = bone->name;
    return node;
}

// Copies a node's own state but none of its links, which cloneBranch() rebuilds. Database,
// skeleton and palette are passed as null; a skinned copy gets its palette when the destination
// tree adopts it.
std::unique_ptr<_sSceneNode> copyNode(const _sSceneNode& source) {
    auto copy = makeNode(source.ulTypeId, nullptr, nullptr, source.pBone, source.ulNumber, nullptr);
    copy->vBSphere = source.vBSphere;
    copy->slBlendIndex = source.slBlendIndex;
    copy->mtxL = source.mtxL;
    copy->mtxW = source.mtxW;
    copy->mtxDefault = source.mtxDefault;
    copy->ulStatus = source.ulStatus;
    // Both casts hold because the copy was made from the source's own type word.
    if (source.isA(_sNode::kTYPE_ID_MODEL_NODE)) {
        static_cast<_sModelNode&>(*copy).bDraw = static_cast<const _sModelNode&>(source).bDraw;
    }
    return copy;
}

} // namespace

// Empties the tree before checking the skeleton, so a failed call leaves no nodes behind. A
// skeleton without bones succeeds with a null root, and the callback does not run.
bool _sTree::initialize(_sSceneManager* manager, _sSceneDatabase* database, _sSkeleton* skeleton) {
    removeNode();
    pVertexBlendMtxList.clear();
    ulVertexBlendMtxNumber = 0;
    pSceneManager = manager;
    pDatabase = database;
    ulNodeNumber = 0;
    if (!skeleton || !parentsComeFirst(*skeleton)) {
        return false;
    }
    if (skeleton->bone.empty()) {
        return true;
    }

    ulFlag = 0;
    // The palette gets its final size before any node exists, because adopt() gives skinned models
    // a raw pointer into it; resizing it later could leave them with a dangling one. A count of
    // 5000 is cut to 4096.
    ulVertexBlendMtxNumber = std::min(skeleton->blendBoneNumber, kMaxPaletteSize);
    pVertexBlendMtxList.resize(ulVertexBlendMtxNumber);
    for (const auto& bone : skeleton->bone) {
        _sSceneNode* node = addBoneNode(database, skeleton, bone.get());
        // Numbering starts at 0 and follows bone order, so a bone's index is also its node's index
        // in nodes_, and the parent's node is already there.
        if (bone->parentIndex != _sBone::kNone) {
            nodes_[bone->parentIndex]->addChild(node);
        }
    }
    pRootNode = nodes_.front().get();

    // The callback comes last, so it sees a tree that is fully linked and has been updated once
    // with a unit root matrix.
    mtxRoot = Matrix::unit;
    update();
    if (_fpPostInitialize) {
        _fpPostInitialize(this);
    }
    return true;
}

// Without a database the skeleton is null, so the call empties the tree and returns false.
bool _sTree::initialize(_sSceneManager* manager, _sSceneDatabase* database) {
    return initialize(manager, database, database ? database->getSkeleton(0) : nullptr);
}

void _sTree::destroy() {
    // Runs while the nodes still exist, so the callback can read them.
    if (_fpPreDestroy) {
        _fpPreDestroy(this);
    }
    removeNode();
    // Assigning a new vector gives the memory back, where clear() would keep the capacity. The
    // nodes go first, as skinned models point into this palette.
    pVertexBlendMtxList = std::vector<Matrix>();
    ulVertexBlendMtxNumber = 0;
}

// Replaces the content of `dest`, which must be a tree other than this one, since its nodes are
// dropped before the copying starts. The palette is copied ahead of the nodes so that adopt() can
// bind skinned copies to the palette of `dest`.
void _sTree::clone(_sTree* dest) const {
    dest->removeNode();
    dest->pDatabase = pDatabase;
    dest->pSceneManager = pSceneManager;
    dest->ulNodeNumber = ulNodeNumber;
    dest->ulVertexBlendMtxNumber = ulVertexBlendMtxNumber;
    dest->pVertexBlendMtxList = pVertexBlendMtxList;
    dest->mtxRoot = mtxRoot;
    dest->ulFlag = ulFlag;

    // The root comes first; a skeleton may have further bones without a parent.
    for (const auto& node : nodes_) {
        // Slots of deleted nodes are null and stay null in the copy, because every node keeps its
        // number.
        if (node && !node->pParent) {
            cloneBranch(*node, *dest);
        }
    }
    dest->pRootNode = pRootNode ? dest->nodes_[pRootNode->ulNumber].get() : nullptr;
    if (_fpPostInitialize) {
        _fpPostInitialize(dest);
    }
}

// The walk has to reach a parent before its children: each copy finds its new parent through the
// old parent's number, which must already be filled in `dest`.
void _sTree::cloneBranch(const _sSceneNode& top, _sTree& dest) const {
    for (const _sNode* node = &top; node; node = node->getNext()) {
        _sSceneNode* copy = dest.adopt(copyNode(static_cast<const _sSceneNode&>(*node)));
        if (node->pParent) {
            dest.nodes_[node->pParent->ulNumber]->addChild(copy);
        }
    }
}

// Builds a node from a bone that must not be null. The caller owns the result, and the tree knows
// nothing of it until adopt().
std::unique_ptr<_sSceneNode> _sTree::createSceneNode(_sSceneDatabase* database,
                                                     _sSkeleton* skeleton, _sBone* bone,
                                                     uint32_t number, Matrix* palette) {
    auto node = makeNode(nodeTypeFor(*bone), database, skeleton, bone, number, palette);
    node->setLocalMatrix(&bone->mtxLocal);
    node->setDefaultMatrix(&bone->mtxDefault);
    node->slBlendIndex = bone->blendIndex;
    return node;
}

std::unique_ptr<_sSceneNode> _sTree::createSceneNode(uint32_t databaseSlot, uint32_t skeletonIndex,
                                                     uint32_t boneIndex, uint32_t number,
                                                     Matrix* palette) {
    _sSceneDatabase* database = _sSceneDatabase::get(databaseSlot);
    _sSkeleton* skeleton =
        database ? database->getSkeleton(static_cast<int32_t>(skeletonIndex)) : nullptr;
    // An index past the end and an empty bone slot both give null, as a missing database or
    // skeleton does.
    if (!skeleton || boneIndex >= skeleton->bone.size() || !skeleton->bone[boneIndex]) {
        return nullptr;
    }
    return createSceneNode(database, skeleton, skeleton->bone[boneIndex].get(), number, palette);
}

// The counter rises with each node and does not fall on deletion, so appended nodes never take
// over the number of a deleted one.
_sSceneNode* _sTree::addBoneNode(_sSceneDatabase* database, _sSkeleton* skeleton, _sBone* bone) {
    return adopt(
        createSceneNode(database, skeleton, bone, ulNodeNumber++, pVertexBlendMtxList.data()));
}

_sSceneNode* _sTree::adopt(std::unique_ptr<_sSceneNode> owned) {
    _sSceneNode* node = owned.get();
    // Never shrinks the list, as clones arrive in tree order: after number 5 the size is 6, and
    // number 2 must not cut it to 3. Growth moves the owning pointers, not the nodes, so raw node
    // pointers stay valid.
    nodes_.resize(std::max<size_t>(nodes_.size(), node->ulNumber + 1));
    nodes_[node->ulNumber] = std::move(owned);
    registerName(node);

    if (node->isA(_sNode::kTYPE_ID_MODEL_NODE)) {
        auto* modelNode = static_cast<_sModelNode*>(node);
        modelNodeMap[node->ulNumber] = modelNode;
        // Whichever skeleton the bone is from, the palette is this tree's and has this tree's size.
        if (_sVertexBlendModel* skinned = _sVertexBlendModel::from(modelNode->getModel())) {
            skinned->setVertexBlendMtx(pVertexBlendMtxList.data(), ulVertexBlendMtxNumber);
        }
    }
    return node;
}

// Follows the bones' child and sibling links, not their parent indices. Each level's siblings go
// under one parent, and the walk descends through the first of them: if A has children B and C,
// and B has child D, then A receives B and C, and B receives D.
_sSceneNode* _sTree::appendBone(_sSceneNode* parent, _sBone* bone, _sSkeleton* skeleton) {
    if (!parent || !bone) {
        return nullptr;
    }
    _sSceneNode* top = addBoneNode(nullptr, skeleton, bone);
    parent->addChild(top);

    // A file's links may run in a circle, so no bone is taken twice.
    std::set<const _sBone*> taken{bone};
    _sNode* levelParent = top;
    for (_sBone* first = bone->child; first && !taken.contains(first); first = first->child) {
        // insert() reports false for a bone already taken, which ends this sibling chain.
        for (_sBone* member = first; member && taken.insert(member).second;
             member = member->sibling) {
            levelParent->addChild(addBoneNode(nullptr, skeleton, member));
        }
        levelParent = levelParent->getChild();
    }
    return top;
}

_sSceneNode* _sTree::appendBone(uint32_t number, _sBone* bone, _sSkeleton* skeleton) {
    return appendBone(getNode(number), bone, skeleton);
}

// Puts a new branch in the place of `node` and its descendants. The branch is first built as the
// only child of the old node, then moved up into its position. The root has no parent and is
// refused. `node` is freed, and the replacement has a new number.
_sSceneNode* _sTree::swapBone(_sSceneNode* node, _sBone* bone, _sSkeleton* skeleton) {
    if (!node || !node->pParent || !bone) {
        return nullptr;
    }
    removeNode(node->pChild);
    _sSceneNode* replacement = appendBone(node, bone, skeleton);
    *linkTo(*node) = replacement;
    // The old node's sibling and parent must be read before deleteNode() frees it.
    replacement->pSibling = node->pSibling;
    replacement->setParent(node->pParent);
    deleteNode(node);
    return replacement;
}

_sSceneNode* _sTree::swapBone(uint32_t number, _sBone* bone, _sSkeleton* skeleton) {
    return swapBone(getNode(number), bone, skeleton);
}

void _sTree::setNodeBone(_sNode* node, _sBone* bone) {
    if (!node || !bone) {
        return;
    }
    auto* sceneNode = static_cast<_sSceneNode*>(node);
    // The entry is looked up by the node's current name, so it has to go before the name changes.
    unregisterName(sceneNode);
    sceneNode->pBone = bone;
    sceneNode->name = bone->name;
    registerName(sceneNode);

    if (node->isA(_sNode::kTYPE_ID_MODEL_NODE)) {
        if (_sModel* model = static_cast<_sModelNode*>(node)->getModel()) {
            // Only the shape is replaced: the node keeps its class, matrices and blend index.
            model->initialize(bone->shapeHeader);
        }
    }
}

// Deletes the node, its descendants and the siblings that follow it. With children A, B and C,
// removing B also deletes C and leaves A.
void _sTree::removeNode(_sNode* node) {
    if (!node) {
        return;
    }
    if (node->pParent) {
        *linkTo(*node) = nullptr;
    } else if (node == pRootNode) {
        pRootNode = nullptr;
    }

    std::vector<_sNode*> doomed{node};
    while (!doomed.empty()) {
        _sNode* next = doomed.back();
        doomed.pop_back();
        // Both links are read before deleteNode() frees the node that holds them.
        for (_sNode* linked : {next->pChild, next->pSibling}) {
            if (linked) {
                doomed.push_back(linked);
            }
        }
        deleteNode(next);
    }
}

// Drops all nodes together with the lookups that point at them, but leaves the node counter and
// the palette alone.
void _sTree::removeNode() {
    pRootNode = nullptr;
    modelNodeMap.clear();
    pNameMap.clear();
    nodes_.clear();
}

// Frees a single node. The caller must already have dealt with links to it and with pRootNode. The
// slot stays as null, so other nodes keep their numbers.
void _sTree::deleteNode(_sNode* node) {
    const uint32_t number = node->ulNumber;
    unregisterName(node);
    modelNodeMap.erase(number);
    nodes_[number].reset();
}

/// The child or sibling link that points at a node with a parent.
_sNode** _sTree::linkTo(const _sNode& node) {
    // Working on the link itself treats a first child and a later sibling alike. For the third
    // child C it moves from the parent's pChild to A's pSibling, then to B's, which points at C.
    // The node must really be in its parent's chain, or the walk runs off the end.
    _sNode** link = &node.pParent->pChild;
    while (*link != &node) {
        link = &(*link)->pSibling;
    }
    return link;
}

void _sTree::registerName(_sSceneNode* node) {
    pNameMap.emplace(node->name.str(), node);
}

void _sTree::unregisterName(const _sNode* node) {
    // Nodes may share a name, so only the entry that points at this node is erased, not the whole
    // range.
    const auto [first, last] = pNameMap.equal_range(node->name.view());
    const auto found =
        std::find_if(first, last, [node](const auto& entry) { return entry.second == node; });
    if (found != last) {
        pNameMap.erase(found);
    }
}
