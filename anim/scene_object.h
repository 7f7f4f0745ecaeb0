#pragma once

#include "anim/animation.h"
#include "anim/blend_table.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class _sSceneManager;
class _sTree;

namespace _sSerial {
class _sSceneDatabase;
}

namespace oxa {

struct SkeletonFilter;

/// An animated model instance: the skeleton trees of one scene database under one scene manager,
/// the animations bound to them (ids count from 1; 0 is "none" or "any") and this frame's blends.
///
/// A frame is either `update()`, or `updateLocalMatrixOnly()`, adjustments to local matrices,
/// `toWorldMatrix()` and `updateAnimationState()`. Blends are staged before either, and
/// `addScene()` follows. None of these allocates.
class SceneObject {
public:
    class BackgroundCloneUtil; // anim/background_clone.h

    static constexpr uint32_t kAllSkeletons = 0xFFFFFFFF;

    /// An object with nothing in it, for `clone` to fill.
    SceneObject();
    /// Without a database, or with a skeleton that it lacks, the object has no trees; it still
    /// binds and steps animations. `perBone` allows blend rates per bone.
    SceneObject(_sSceneManager* manager, _sSerial::_sSceneDatabase* database, bool perBone,
                uint32_t skeleton, uint32_t maxAnimations, uint32_t groupCount,
                uint32_t entriesPerGroup);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// Releases trees, animations and tables, as the destructor does. Harmless when repeated.
    void destroy();
    /// Makes `destination` a copy with trees and animations of its own; the filter is shared.
    void clone(SceneObject* destination) const;

    _sSceneManager* getSceneManager() const { return sceneManager_; }
    uint32_t getTreeCount() const { return static_cast<uint32_t>(trees_.size()); }
    /// Null when there is no such tree.
    _sTree* getTree(uint32_t index = 0) const {
        return index < trees_.size() ? trees_[index].get() : nullptr;
    }
    /// Null when nothing is bound under `id`.
    Animation* getAnimation(uint32_t id) const {
        return hasSlot(id) ? slots_[id - 1].animation.get() : nullptr;
    }
    /// The highest id that an animation can have.
    uint32_t getMaxAnimations() const { return static_cast<uint32_t>(slots_.size()); }
    const SkeletonFilter* getSkeletonFilter() const { return filter_; }
    /// The filter is not owned; null takes it off.
    void setSkeletonFilter(const SkeletonFilter* filter) { filter_ = filter; }

    /// Binds `database` under `id` (0: the lowest free one) and returns the id. Returns 0 for a
    /// null database and for an id that is taken or out of range. See `Animation` for the flags.
    uint32_t addResource(AnimDatabase* database, uint32_t id, bool byName, bool swapLR);
    uint32_t addResourceWithTable(AnimDatabase* database,
                                  const Animation::MatchingTableElement* table, uint32_t id,
                                  bool swapLR);

    /// Fill one element of `table` per compact node record of `database`. The names point into
    /// this object's bones. The plain form matches in order.
    void createMatchingTable(const AnimDatabase* database,
                             Animation::MatchingTableElement* table) const;
    void createMatchingTableByName(const AnimDatabase* database,
                                   Animation::MatchingTableElement* table) const;
    void createMatchingTableSwapLR(const AnimDatabase* database,
                                   Animation::MatchingTableElement* table) const;
    void createMatchingTable(const AnimDatabase* database, bool byName, bool swapLR,
                             Animation::MatchingTableElement* table) const;

    /// The id first bound under that animation name, or 0.
    uint32_t name2id(const char* name) const;

    /// Unbinds an animation, even one that is playing or staged. Unknown ones are ignored.
    void destroyAnimation(uint32_t id);
    void destroyAnimation(const char* name);
    void destroyAllAnimation();

    /// The playing set, which `Animation` keeps up. An `id` of 0 is the animation's own.
    void addPlayingAnimation(Animation* animation);
    void removePlayingAnimation(Animation* animation, uint32_t id);

    /// These act on every bound animation, in id order.
    void startAnimation(Animation::PLAY_MODE mode, float frame);
    void stopAnimation();
    void suspendAnimation();
    void restartAnimation();
    void setAnimationSpeed(float speed);
    /// Steps the playing and blended animations without applying them.
    void updateAnimationState();

    /// Applies the playing animations and the staged blends to the local matrices; no stepping.
    void updateLocalMatrixOnly();
    /// The same with every playing animation put at `frame`.
    void updateLocalMatrixOnly(float frame);
    void updateLocalMatrix(float frame);
    /// Applies, then steps what was playing or staged.
    void updateLocalMatrix();
    /// `updateLocalMatrix`, then `toWorldMatrix`.
    void update();
    void update(float frame);
    void toWorldMatrix();
    /// Queues the visible models of every tree in its scene manager.
    void addScene();
    /// Puts every tree in its skeleton's default pose.
    void setDefaultData();

    /// Stages `animation` for the next local-matrix update. A group's first entry is the base pose
    /// and its rate is ignored; each later one is mixed in by its rate, unclamped. A call is
    /// ignored unless the animation is bound to this object and the group exists and has room.
    void addAnimBlend(Animation* animation, float rate);
    void addAnimBlend(Animation* animation, float rate, float frame, uint16_t group);

    /// Stages an entry with a rate per bone (0 unless set), all in one tree. It counts once it is
    /// ended. Calls out of sequence, naming an absent tree or node, or on an object made without
    /// `perBone` are ignored.
    void startAnimBlendSettingPerBone(Animation* animation, float frame, uint16_t group);
    void setBlendRateAllBone(float rate, uint32_t treeIndex);
    void setBlendRatePerBone(uint32_t nodeIndex, float rate, uint32_t treeIndex);
    void endAnimBlendSettingPerBone();

    /// Writes the staged blends to the local matrices; the frame operations call it.
    void updateBlending();
    void clearBlendInfo();

private:
    struct Slot {
        std::unique_ptr<Animation> animation;
        bool playing = false;
    };

    bool hasSlot(uint32_t id) const { return id != 0 && id <= slots_.size(); }
    bool owns(const Animation* animation) const {
        return animation && getAnimation(animation->_id) == animation;
    }
    void addTrees(_sSerial::_sSceneDatabase& database, uint32_t skeleton);
    /// The id that a binding asked for under `id` may take, or 0.
    uint32_t claimableId(uint32_t id) const;
    uint32_t bind(std::unique_ptr<Animation> animation);
    template <class Visit>
    void forEachBound(Visit visit);
    template <class Visit>
    void forEachPlaying(Visit visit);

    /// Nodes in the first `treeCount` trees.
    uint32_t countNodes(uint32_t treeCount) const;
    BlendEntry* openEntry();
    void setOpenRates(uint32_t treeIndex, uint32_t firstNode, uint32_t nodeCount, float rate);

    _sSceneManager* sceneManager_ = nullptr;
    std::vector<std::unique_ptr<_sTree>> trees_;
    std::vector<Slot> slots_; ///< Slot k belongs to id k + 1.
    std::map<std::string, uint32_t, std::less<>> idByName_;
    BlendTable blends_;
    std::optional<uint16_t> openGroup_; ///< Group of the per-bone entry being set up.
    bool perBone_ = false;
    const SkeletonFilter* filter_ = nullptr;
};

} // namespace oxa
