/*
 * Walks and extends the tree through raw links alone, with no recursion or stack; the parent link
 * is what lets a walk climb back out of a finished subtree.
 */
#include "engine/render/scene/node.h"

#include "engine/runtime/debug.h"

void _sNode::putConsole(const char* prefix, uint32_t number) const {
    _sDebug::putConsole("%s%s[%d]<0x%6x>", prefix, getType(), number, printable(this));
}

_sNode* _sNode::getEndChild() const {
    return pChild ? pChild->getEndSibling() : nullptr;
}

_sNode* _sNode::getEndSibling() {
    _sNode* node = this;
    while (node->pSibling) {
        node = node->pSibling;
    }
    return node;
}

_sNode* _sNode::getNext() const {
    if (pChild) {
        return pChild;
    }
    // Climbs from a childless node to the nearest ancestor with a sibling; running out of parents
    // ends the walk.
    const _sNode* node = this;
    while (node && !node->pSibling) {
        node = node->pParent;
    }
    return node ? node->pSibling : nullptr;
}

void _sNode::addChild(_sNode* node) {
    if (pChild) {
        pChild->addSibling(node);
    } else {
        pChild = node;
    }
    node->setParent(this);
}

unsigned _sNode::printable(const void* address) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(address));
}
