#pragma once

#include "engine/records/resource.h"

#include <cstdint>

/// A member of a tree, linked to its parent, its first child and its next sibling. A node owns
/// none of them: nodes belong to their `_sTree`.
class _sNode : public _sSerial::_sResource {
public:
    /// A node's `ulTypeId` holds the bits of all its classes.
    enum TYPE_ID : uint32_t {
        kTYPE_ID_NODE = 1,
        kTYPE_ID_SCENE_NODE = 2,
        kTYPE_ID_MODEL_NODE = 4,
        kTYPE_ID_VB_MODEL_NODE = 8,
    };

    enum Status : uint32_t {
        kSTATUS_MATRIX_CHANGED = 0x1,
        /// The node's model is not queued and its sphere is left out of its parent's.
        kSTATUS_EXCLUDED = 0x4,
        kSTATUS_MADE_BY_TREE = 0x8,
    };

    _sNode(uint32_t number, uint32_t status) : ulStatus(status), ulNumber(number) {}
    ~_sNode() override = default;

    /// Releases what the node holds.
    virtual void destroy() {}
    /// A hook for applications; the scene graph never calls it.
    virtual void update() {}
    virtual const char* getType() const { return "_sNode"; }
    /// Describes the node on the console, each line beginning with `prefix`.
    virtual void putConsole(const char* prefix, uint32_t number) const;

    bool isA(TYPE_ID type) const { return (ulTypeId & type) != 0; }
    bool isExcluded() const { return (ulStatus & kSTATUS_EXCLUDED) != 0; }

    _sNode* getParent() const { return pParent; }
    _sNode* getChild() const { return pChild; }
    _sNode* getSibling() const { return pSibling; }
    /// Null for a leaf.
    _sNode* getEndChild() const;
    /// This node when no sibling follows it.
    _sNode* getEndSibling();
    /// The next node of a walk that visits parents before children; null after the last.
    _sNode* getNext() const;

    /// Appends `node` as the last child and makes this node its parent.
    void addChild(_sNode* node);
    /// Appends `node` to this node's siblings without giving it a parent.
    void addSibling(_sNode* node) { getEndSibling()->pSibling = node; }
    void setParent(_sNode* parent) { pParent = parent; }

    uint32_t ulStatus;
    uint32_t ulTypeId = kTYPE_ID_NODE;
    /// Unique in the tree; the bone's index for the nodes that `_sTree::initialize` makes.
    uint32_t ulNumber;
    _sNode* pParent = nullptr;
    _sNode* pChild = nullptr;
    _sNode* pSibling = nullptr;

protected:
    /// The node's address cut to what the console lines print.
    static unsigned printable(const void* address);
};
