/*
 * Looks up a scene file in the banks once, at construction, and adds its tree to the scene on
 * drawable frames.
 */
#include "game/object/tree_object.h"

#include "game/stage/bank_manager.h"

TreeObject::TreeObject(const char* model) {
    nameAfterTask();
    if (_sSerial::_sSceneDatabase* database = bankScene(model))
        tree.initialize(getSceneManager(), database);
}

void TreeObject::draw() {
    if (isDrawable())
        tree.addScene();
}

void TreeObject::placeTree(const _sMatrix34& root) {
    tree.mtxRoot = root;
    tree.update();
}
