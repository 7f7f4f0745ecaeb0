/*
 * Lets lagging links overwrite the world matrices of joints in a tree that another object poses,
 * then rebuilds the tree's skinning matrices from them. The first link is the `strand` member and
 * further ones are added through it, so `calc` takes the target, the gun and the camera point from
 * the first alone. One factory finds joints by name in a table, the other takes a single joint of
 * a player's arms.
 */
#include "game/object/decoration/strand_object.h"

#include "engine/render/scene/tree.h"
#include "game/object/camera_point.h"
#include "game/object/physics/surroundings.h"
#include "game/player/vehicle.h"

namespace {

struct LooseJoint {
    const char* name;
    float damping;
    float jumpLimit;
    float tension;
    float tensionDamp;
    float lengthMax;
    float gravity;
};

// clang-format off
constexpr LooseJoint sObjParamTMList[] = {
    // name           damping  jump  tension  t.damp  length  gravity
    {"j_tm_skirt",    0.2f,    1,    1,       2,      0.5f,   0},
    {"j_tm_sleeve_L", 0.2f,    1,    1,       1,      0.1f,   0},
    {"j_tm_sleeve_R", 0.2f,    1,    1,       1,      0.1f,   0},
    {"j_tm_beads01",  0,       1,    1.2f,    0.8f,   0.1f,   -16},
    {"j_tm_beads02",  0,       1,    1.2f,    0.8f,   0.2f,   -16},
    {"j_tm_bag",      0,       1,    1,       3,      10,     0},
    {"j_tm_bust",     0,       0.5f, 4,       3,      0.15f,  0},
    {"j_tm_pants_L",  0.5f,    1,    2,       1,      0.8f,   -49},
    {"j_tm_pants_R",  0.5f,    1,    2,       1,      0.8f,   -49},
    {"j_tm_lband01",  0,       1,    1.2f,    0.8f,   0.1f,   -10},
    {"j_tm_lband02",  0,       1,    1.2f,    0.8f,   0.1f,   -10},
    {"j_tm_rband01",  0,       1,    1.2f,    0.8f,   0.1f,   -10},
    {"j_tm_rband02",  0,       1,    1.2f,    0.8f,   0.1f,   -10},
    {"j_tm_strap_fl", 0,       1,    1,       3,      10,     0},
    {"j_tm_strap_fr", 0,       1,    1,       3,      10,     0},
    {"j_tm_strap_bl", 0,       1,    1,       3,      10,     0},
    {"j_tm_strap_br", 0,       1,    1,       3,      10,     0},
    {"j_tm_vpendant", 0,       1,    1,       3,      1,      0},
    {"j_tm_hair01",   0.2f,    1,    1,       8,      0.2f,   0},
    {"j_tm_hair02",   0.5f,    1,    3,       8,      1.5f,   0},
    {"j_tm_hat_L",    0,       0.5f, 1,       3,      0.2f,   0},
    {"j_tm_hat_R",    0,       0.5f, 1,       3,      0.2f,   0},
    {"j_tm_tpendant", 0,       1,    1,       3,      10,     0},
};
// clang-format on

constexpr float kLooseJointWeight = 0.1f;

} // namespace

HvzObjModuleTensionalMass* TObjTensionalMass::addAttach(const _sMatrix34* parent, _sMatrix34* child,
                                                        TaskHandle target, _sTree* tree) {
    // The tree doubles as the mark that `strand` is taken, so it must not be null when more than
    // one link is to be added.
    if (tree_)
        return strand.addNext(parent, child);
    tree_ = tree;
    strand.setAttachTM(parent, child, target);
    return &strand;
}

void TObjTensionalMass::calc() {
    if (isOnHiddenGun(strand))
        return;
    // Shifts the strand by the vehicle's own step, so that riding is not taken for swing: when the
    // vehicle goes from z 100 to 103, the strand is moved by 3 before it is stepped.
    if ((strand.bAttachGun1P || strand.bAttachGun2P) && g_pVehicle && strand.iHoldFrame < 0)
        strand.move(g_pVehicle->getPos() - g_pVehicle->getPrevPos());
    if (!alivetimer())
        return;

    // The joints may belong to the lost target, so nothing is stepped or written once it has gone.
    if (strand.iAttachTargetID != kNoTask && !_sIdManager::get(strand.iAttachTargetID)) {
        setTerminate(true);
    } else {
        strand.calc();
        strand.update();
        // Comes after `update`, since the skinning must pick up the joints just written.
        if (tree_)
            tree_->updateVertexBlendMatrix();
    }
    offerCameraPoint(*this, strand.position());
}

TObjTensionalMass* new_ObjTensionalMassSerch(_sTree* tree, TaskHandle target) {
    TObjTensionalMass* object = nullptr;
    for (const LooseJoint& joint : sObjParamTMList) {
        _sSceneNode* const node = tree ? tree->getNodeByName(joint.name) : nullptr;
        if (!node)
            continue;
        // Made on the first joint found, so a tree without loose joints, or a null tree, leaves no
        // idle task behind.
        if (!object)
            object = new TObjTensionalMass;
        // Parent and child are the same matrix: the link reads the animated joint and writes its
        // lagging place over it.
        HvzObjModuleTensionalMass* link = object->addAttach(&node->mtxW, &node->mtxW, target, tree);
        link->setPramTM(kLooseJointWeight, joint.damping, 0, joint.tension, joint.tensionDamp, 0,
                        joint.lengthMax, joint.jumpLimit);
        link->vGravity.y = joint.gravity;
    }
    return object;
}

TObjTensionalMass* new_ObjTMPlayerDecoration01(_sMatrix34* joint, _sTree* tree, int32_t player) {
    auto* object = new TObjTensionalMass;
    HvzObjModuleTensionalMass* link = object->addAttach(joint, joint, kNoTask, tree);
    constexpr float kJumpLimitOff = 3;
    link->setPramAllTM(0.5f, 0.5f, 0, 1.2f, 0.8f, 0.5f, 0.35f, kJumpLimitOff);
    link->iHoldFrame = 2;
    // Player 1 maps to side 0 and any other number to side 1.
    link->attachToGun(player == 1 ? 0 : 1);
    return object;
}
