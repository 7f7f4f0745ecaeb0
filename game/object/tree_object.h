#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/object_base.h"

/// A game object that shows the skeleton of a scene file from the banks. Without that file the tree
/// is empty, and the object lives on unseen.
class TreeObject : public TObjBase {
public:
    void draw() override;

    _sTree tree;

protected:
    explicit TreeObject(const char* model);

    /// Puts the tree there and updates it.
    void placeTree(const _sMatrix34& root);
};
