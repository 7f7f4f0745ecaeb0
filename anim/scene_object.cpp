/*
 * Builds, copies and tears down a model instance, and binds animations to it. A binding first
 * claims an id, then constructs the animation against this object, then enters it in the slot and
 * the name index. The slots own the animations, while the blend table points at them without
 * owning them, so blends must be dropped before the slots they refer to.
 */
#include "anim/scene_object.h"

#include "anim/anim_database.h"
#include "engine/database/scene_database.h"
#include "engine/render/scene/tree.h"

#include <algorithm>

namespace oxa {
namespace {

/// An animation keeps its id in 16 bits.
constexpr uint32_t kMostAnimations = 0xFFFF;

} // namespace

SceneObject::SceneObject() = default;

SceneObject::SceneObject(_sSceneManager* manager, _sSerial::_sSceneDatabase* database, bool perBone,
                         uint32_t skeleton, uint32_t maxAnimations, uint32_t groupCount,
                         uint32_t entriesPerGroup)
    : sceneManager_(manager), slots_(std::min(maxAnimations, kMostAnimations)), perBone_(perBone) {
    if (database)
        addTrees(*database, skeleton);
    // The trees must exist by now, as a per-bone entry needs a rate for every node of all of them:
    // trees of 20 and 5 nodes make 25.
    const uint32_t ratesPerEntry = perBone ? countNodes(getTreeCount()) : 1;
    blends_ = BlendTable(static_cast<uint16_t>(groupCount), static_cast<uint16_t>(entriesPerGroup),
                         static_cast<uint16_t>(ratesPerEntry));
}

SceneObject::~SceneObject() {
    destroy();
}

void SceneObject::addTrees(_sSerial::_sSceneDatabase& database, uint32_t skeleton) {
    // Trees are numbered in the order they are added, not by skeleton: asking for skeleton 2 alone
    // makes it tree 0.
    for (int32_t i = 0; i < database.getSkeletonNumber(); ++i) {
        if (skeleton != kAllSkeletons && skeleton != static_cast<uint32_t>(i))
            continue;
        trees_.push_back(std::make_unique<_sTree>());
        trees_.back()->initialize(sceneManager_, &database, database.getSkeleton(i));
    }
}

void SceneObject::destroy() {
    // Blend entries point at animations that `slots_` owns, so they go first. Emptying `slots_`
    // also puts every id out of range until `clone` sizes it again.
    blends_ = {};
    openGroup_.reset();
    idByName_.clear();
    trees_.clear();
    slots_.clear();
}

void SceneObject::clone(SceneObject* destination) const {
    // This would wipe the source if `destination` were this object, so the two must differ. It
    // also closes any per-bone entry being set up there; one open in the source is not carried
    // over as open.
    destination->destroy();
    destination->sceneManager_ = sceneManager_;
    destination->perBone_ = perBone_;
    destination->filter_ = filter_;
    for (const auto& tree : trees_) {
        destination->trees_.push_back(std::make_unique<_sTree>());
        tree->clone(destination->trees_.back().get());
    }

    destination->slots_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        const auto& [animation, playing] = slots_[i];
        if (!animation)
            continue;
        // Animations keep their slot, and so their id. Their clones are made after the trees, so
        // `destination` already has its nodes.
        destination->slots_[i] = {animation->clone(destination), playing};
        destination->idByName_[animation->getName()] = animation->_id;
    }

    destination->blends_ = blends_;
    // The copied entries still point at the source's animations; equal ids lead to their
    // counterparts.
    destination->blends_.remap(
        [&](const Animation& animation) { return destination->getAnimation(animation._id); });
}

uint32_t SceneObject::addResource(AnimDatabase* database, uint32_t id, bool byName, bool swapLR) {
    id = claimableId(id);
    if (!database || id == 0)
        return 0;
    return bind(std::make_unique<Animation>(this, database, id, byName, swapLR));
}

uint32_t SceneObject::addResourceWithTable(AnimDatabase* database,
                                           const Animation::MatchingTableElement* table,
                                           uint32_t id, bool swapLR) {
    id = claimableId(id);
    if (!database || id == 0)
        return 0;
    return bind(std::make_unique<Animation>(this, database, id, table, swapLR));
}

uint32_t SceneObject::claimableId(uint32_t id) const {
    // The search ends at the lowest free id or one past the last slot, where `getAnimation` is
    // null as well. With both of two slots taken it stops at 3, which the range test below turns
    // into 0.
    if (id == 0) {
        do
            ++id;
        while (getAnimation(id));
    }
    return hasSlot(id) && !getAnimation(id) ? id : 0;
}

uint32_t SceneObject::bind(std::unique_ptr<Animation> animation) {
    const uint32_t id = animation->_id;
    // A name already present keeps its earlier id, so `name2id` goes on finding the first
    // animation bound under it.
    idByName_.try_emplace(animation->getName(), id);
    slots_[id - 1].animation = std::move(animation);
    return id;
}

void SceneObject::createMatchingTable(const AnimDatabase* database,
                                      Animation::MatchingTableElement* table) const {
    createMatchingTable(database, false, false, table);
}

void SceneObject::createMatchingTableByName(const AnimDatabase* database,
                                            Animation::MatchingTableElement* table) const {
    createMatchingTable(database, true, false, table);
}

void SceneObject::createMatchingTableSwapLR(const AnimDatabase* database,
                                            Animation::MatchingTableElement* table) const {
    createMatchingTable(database, true, true, table);
}

void SceneObject::createMatchingTable(const AnimDatabase* database, bool byName, bool swapLR,
                                      Animation::MatchingTableElement* table) const {
    if (!database)
        return;
    // `table` needs room for as many elements as there are compact node records. `swapLR` takes
    // precedence over `byName`.
    for (uint32_t i = 0; i < database->_sceneNodePrimitiveVector.size(); ++i) {
        const SceneNodePropertyPrimitive* record = &database->_sceneNodePrimitiveVector[i];
        uint32_t* treeIndex = &table[i].treeIndex;
        const _sSceneNode* node = nullptr;
        if (swapLR)
            node = Animation::searchSceneNodeSwapLR(this, record, treeIndex);
        else if (byName)
            node = Animation::searchSceneNodeByName(this, record, treeIndex);
        else
            node = Animation::searchSceneNode(this, i, record, treeIndex);
        // The pointer is borrowed from the node's own string, so the table must not outlive the
        // bones. Null stands for both no match and a nameless node.
        table[i].name = node && !node->name.empty() ? node->name.c_str() : nullptr;
    }
}

uint32_t SceneObject::name2id(const char* name) const {
    const auto found = idByName_.find(name ? name : "");
    return found != idByName_.end() ? found->second : 0;
}

void SceneObject::destroyAnimation(uint32_t id) {
    const Animation* animation = getAnimation(id);
    if (!animation)
        return;
    // The name goes even when it leads to another animation of that name. The entry that leads
    // here may have another: a database can be renamed after it is bound.
    std::erase_if(idByName_, [&](const auto& entry) {
        return entry.second == id || entry.first == animation->getName();
    });
    // The blend table must let go before the slot is reset, because that deletes the animation.
    blends_.remove(animation);
    slots_[id - 1] = {};
}

void SceneObject::destroyAnimation(const char* name) {
    destroyAnimation(name2id(name));
}

void SceneObject::destroyAllAnimation() {
    // The databases are not looked at, as their owner may have released them already.
    for (Slot& slot : slots_) {
        if (slot.animation)
            blends_.remove(slot.animation.get());
        // The slot is emptied but not removed, so the ids can be bound again.
        slot = {};
    }
    idByName_.clear();
}

} // namespace oxa
