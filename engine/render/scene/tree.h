#pragma once

#include "engine/render/scene/model_node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class _sCamera;
class _sSceneManager;

/// One instance of a skeleton: a node for each bone and a model for each bone with geometry. Each
/// frame the owner writes `mtxRoot` and local matrices, calls `update` and then `addScene`.
/// Pointers to nodes and their matrices stay valid until the node is removed.
class _sTree {
public:
    using Matrix = _sSerial::_sMatrix34;

    static constexpr uint32_t kFLAG_CULLING = 0x1;

    _sTree() = default;
    _sTree(const _sTree&) = delete;
    _sTree& operator=(const _sTree&) = delete;
    ~_sTree() { destroy(); }

    /// Rebuilds the tree in the skeleton's pose, with a unit root matrix and culling off. False,
    /// and the tree is empty, without a skeleton or when a bone's parent is not an earlier bone.
    bool initialize(_sSceneManager* manager, _sSerial::_sSceneDatabase* database,
                    _sSerial::_sSkeleton* skeleton);
    /// As above, from the database's first skeleton.
    bool initialize(_sSceneManager* manager, _sSerial::_sSceneDatabase* database);
    /// Empties the tree; it can be initialised again.
    void destroy();
    /// Makes the empty tree `dest` a copy with its own nodes, palette and models, the models in
    /// their default state. May run on a worker thread while this tree does not change.
    void clone(_sTree* dest) const;

    /// The unlinked node of one bone, of the class that its shape header calls for.
    static std::unique_ptr<_sSceneNode> createSceneNode(_sSerial::_sSceneDatabase* database,
                                                        _sSerial::_sSkeleton* skeleton,
                                                        _sSerial::_sBone* bone, uint32_t number,
                                                        Matrix* palette);
    /// Null when the slot or an index names nothing.
    static std::unique_ptr<_sSceneNode> createSceneNode(uint32_t databaseSlot,
                                                        uint32_t skeletonIndex, uint32_t boneIndex,
                                                        uint32_t number, Matrix* palette);

    /// Adds `bone` under `parent`, then its children, its first child's children and so on: only
    /// the first bone of each level is descended into. Yields the bone's node, or null without a
    /// parent or a bone.
    _sSceneNode* appendBone(_sSceneNode* parent, _sSerial::_sBone* bone,
                            _sSerial::_sSkeleton* skeleton);
    _sSceneNode* appendBone(uint32_t number, _sSerial::_sBone* bone,
                            _sSerial::_sSkeleton* skeleton);
    /// Replaces `node` and all below it as `appendBone` would add them. Null for the root.
    _sSceneNode* swapBone(_sSceneNode* node, _sSerial::_sBone* bone,
                          _sSerial::_sSkeleton* skeleton);
    _sSceneNode* swapBone(uint32_t number, _sSerial::_sBone* bone, _sSerial::_sSkeleton* skeleton);
    /// Gives a node another bone's name and shape header; its matrices and number stay.
    void setNodeBone(_sNode* node, _sSerial::_sBone* bone);
    /// Deletes `node`, the siblings that follow it and everything below them.
    void removeNode(_sNode* node);
    /// Deletes every node.
    void removeNode();

    /// World matrices, palette, bounding spheres and, with culling on, the camera's frustum.
    void update();
    void updateWorldMatrix();
    /// Only the skinned model with the lowest number computes a palette.
    void updateVertexBlendMatrix();
    /// The spheres of `node`, the siblings that follow it and everything below them.
    void updateBSphere(_sNode* node);
    /// Queues the visible models into `manager`, or into the tree's own view when it is null.
    /// Culling always uses the camera of the tree's own view.
    void addScene(_sSceneManager* manager = nullptr) const;
    /// Nodes cannot be queued singly: does nothing. A template so that `addScene(nullptr)` means
    /// the overload above.
    template <class = void>
    void addScene(const _sNode*) const {}
    /// Sets every local matrix to the default matrix and computes the world matrices.
    void setDefaultData();
    void setEnableCulling(bool on);
    /// Takes the models' world matrices and the palette of a tree with the same structure.
    void copyModelWorldMatrix(const _sTree* source);

    // The lookups yield null when nothing matches.
    _sSceneNode* getNode(uint32_t number) const;
    Matrix* getNodeLocalMatrix(uint32_t number) const;
    Matrix* getNodeWorldMatrix(uint32_t number) const;
    /// Also null when several nodes share the name.
    _sSceneNode* getNodeByName(const char* name) const;
    /// One of the nodes that share a name, counted from 0 in the order they got it.
    _sSceneNode* getNodeByName(const char* name, uint32_t index) const;
    /// How many nodes have one of the type bits.
    uint32_t getNodeNumber(_sNode::TYPE_ID mask) const;

    /// Calls `visit(_sModel&)` for every model in the order of the node numbers.
    template <class Visit>
    void forEachModel(Visit visit) const {
        for (const auto& entry : modelNodeMap) {
            if (_sModel* model = entry.second->getModel()) {
                visit(*model);
            }
        }
    }

    // Each passes its value on to every model.
    void setBlendMode(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src,
                      _sScene::BLEND_FACTOR dst);
    void setEnableForcedBlendMode(bool on);
    void setEnalbleForcedBlendMode(bool on) { setEnableForcedBlendMode(on); }
    void setSortGroup(uint16_t group);
    void setTransparency(float transparency);
    void enableForcedAlpha(bool on);
    void setFilterColor(_sSerial::_sColor8 color);
    void enableFilterColor(bool on);
    void setUVOffset(const _sSerial::_sVector2d& offset, uint8_t uvSet);

    /// Describes the whole tree on the console.
    void reportRoot() const;
    void report(const _sNode* node, uint32_t* depth, uint32_t* counter) const;

    /// Called at the start of `destroy` and of the destructor.
    static inline void (*_fpPreDestroy)(_sTree*) = nullptr;
    /// Called with the new tree at the end of `initialize` and `clone`.
    static inline void (*_fpPostInitialize)(_sTree*) = nullptr;

    _sSceneNode* pRootNode = nullptr;
    /// The number that the next node gets; after `initialize`, the number of nodes.
    uint32_t ulNodeNumber = 0;
    _sSceneManager* pSceneManager = nullptr;
    _sSerial::_sSceneDatabase* pDatabase = nullptr;
    /// Places the tree in the world: the parent matrix of the root node.
    Matrix mtxRoot = Matrix::unit;
    uint32_t ulFlag = 0;
    std::map<uint32_t, _sModelNode*> modelNodeMap;
    std::vector<Matrix> pVertexBlendMtxList;
    uint32_t ulVertexBlendMtxNumber = 0;

private:
    _sSceneNode* addBoneNode(_sSerial::_sSceneDatabase* database, _sSerial::_sSkeleton* skeleton,
                             _sSerial::_sBone* bone);
    _sSceneNode* adopt(std::unique_ptr<_sSceneNode> node);
    void cloneBranch(const _sSceneNode& top, _sTree& dest) const;
    void deleteNode(_sNode* node);
    static _sNode** linkTo(const _sNode& node);
    void registerName(_sSceneNode* node);
    void unregisterName(const _sNode* node);
    _sCamera* cullingCamera() const;

    /// Indexed by node number; null where a node was removed.
    std::vector<std::unique_ptr<_sSceneNode>> nodes_;
    std::multimap<std::string, _sSceneNode*, std::less<>> pNameMap;
};
