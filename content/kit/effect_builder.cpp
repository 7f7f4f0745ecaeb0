/*
 * Builds an effect in memory as a tree of trunks, branches, leaves, module lists and modules,
 * beside a numbered list of resources. The add methods append a part and return a reference to it,
 * so that its settings can be chained or assigned later. Leaves name resources by the number that
 * EffectBuilder returned when they were added. Resources are turned into bytes as they are added,
 * while the tree can still change until nativeData lays it out. Params holds a module's words,
 * with pointers kept as links to other blocks until their file positions are known.
 */
#include "content/kit/effect_builder.h"

#include "content/kit/clip_builder.h"
#include "content/kit/scene_builder.h"
#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fandrell_camera_resource.h"
#include "foundation/serial/serializer.h"

#include <algorithm>
#include <bit>

namespace kit {
namespace {

std::vector<uint8_t> objectFile(peltrano::Object* root, const std::string& name) {
    return peltrano::Serializer().serializeToMemory(root, "resource.pbo", name.c_str());
}

// Without a resource the leaf's main list stays empty.
EffectLeaf& addKind(EffectBranch& branch, _fddLeafControl::Kind kind,
                    std::optional<int32_t> resource) {
    EffectLeaf& leaf = branch.addLeaf();
    leaf.kind = kind;
    return resource ? leaf.refer(EffectLeaf::kMainList, *resource) : leaf;
}

} // namespace

// Joins the parts end to end, links included: {1.5f, 2} becomes the words 0x3FC00000 and
// 0x00000002.
Params::Params(std::initializer_list<Params> parts) {
    for (const Params& part : parts) {
        append(part);
    }
}

Params::Params(float number) : words_{std::bit_cast<uint32_t>(number)} {}

Params Params::zeros(size_t words) {
    Params params;
    params.words_.resize(words);
    return params;
}

// The word itself stays 0 until the writer puts the target's file offset there. The target is
// copied, so later changes to the argument do not reach this block, while copies of this block
// share the one target.
Params Params::pointer(const Params& target) {
    Params params = zeros(1);
    params.links_.push_back({0, std::make_shared<const Params>(target)});
    return params;
}

// Three levels of pointers lie between the result and a key. For two keys the result points to {2,
// entries}, entries holds two pointers, and each of these points to a pair {0, pointer to the
// key}. With no keys the count is 0 and the entries block has no words.
Params Params::keys(const std::vector<Params>& keys) {
    Params entries;
    for (const Params& key : keys) {
        entries.append(pointer({0, pointer(key)}));
    }
    return pointer({keys.size(), pointer(entries)});
}

Params& Params::append(const Params& more) {
    return set(words_.size() * sizeof(uint32_t), more);
}

// The offset is in bytes, as offsetof gives it, and should be a multiple of 4 because the division
// drops the rest. Setting a pointer at byte 8 of a two-word block gives first = 2 and end = 3, so
// the block grows to three words.
Params& Params::set(size_t byteOffset, const Params& value) {
    const size_t first = byteOffset / sizeof(uint32_t);
    const size_t end = first + value.words_.size();
    words_.resize(std::max(words_.size(), end));
    std::copy(value.words_.begin(), value.words_.end(), words_.begin() + first);
    // Links of the overwritten words must go, or the writer would put their old targets over the
    // new values. This has to come before the new links are added, as those lie in the same range.
    std::erase_if(links_, [=](const Link& link) { return link.word >= first && link.word < end; });
    for (const Link& link : value.links_) {
        links_.push_back({first + link.word, link.target});
    }
    return *this;
}

EffectModule& EffectModule::window(float start, float end) {
    startFrame = start;
    endFrame = end;
    return *this;
}

EffectModule& EffectModule::hold() {
    flags |= kCallAfter | kKeepAffection;
    return *this;
}

// The entries are a std::list, so the returned reference survives later additions.
EffectModule& EffectModuleList::addModule(uint32_t typeId, Params params) {
    EffectModule& module = entries.emplace_back();
    module.typeId = typeId;
    module.params = std::move(params);
    return module;
}

// Both fields are written on each call: life(5) after life(1, 3) sets the maximum back to -1. The
// same goes for count and countAfar.
EffectLeaf& EffectLeaf::life(float min, float max) {
    lifeMin = min;
    lifeMax = max;
    return *this;
}

EffectLeaf& EffectLeaf::count(float min, float max) {
    nearCount.min = min;
    nearCount.max = max;
    return *this;
}

// The distances are stored squared: near 10 and far 20 become 100 and 400.
EffectLeaf& EffectLeaf::countAfar(float near, float far, float min, float max) {
    nearDistanceSq = near * near;
    farDistanceSq = far * far;
    farCount.min = min;
    farCount.max = max;
    return *this;
}

EffectLeaf& EffectLeaf::startAt(float frame) {
    emissionStart = frame;
    return *this;
}

EffectLeaf& EffectLeaf::every(float interval, float duration) {
    emissionInterval = interval;
    emissionStop = duration;
    return *this;
}

EffectLeaf& EffectLeaf::blend(TkBlendMode mode) {
    options |= kOwnBlendMode;
    blendMode = mode;
    return *this;
}

EffectLeaf& EffectLeaf::hide() {
    flags |= kHidden;
    return *this;
}

EffectLeaf& EffectLeaf::refer(List list, int32_t resource) {
    resources[list].push_back(resource);
    return *this;
}

// The first list is used whatever its id. After addModuleList(7) on a new leaf, modules go to list
// 7; a list with id 0 is made only if there is none yet.
EffectModule& EffectLeaf::addModule(uint32_t typeId, Params params) {
    return (lists.empty() ? addModuleList(0) : lists.front()).addModule(typeId, std::move(params));
}

EffectModuleList& EffectLeaf::addModuleList(int32_t listId) {
    EffectModuleList& list = lists.emplace_back();
    list.id = listId;
    return list;
}

EffectLeaf& EffectBranch::addLeaf() {
    EffectLeaf& leaf = leaves.emplace_back();
    leaf.id = static_cast<int32_t>(leaves.size()) - 1;
    // The branch's options are read at this moment, so leaves added before hierarchical() keep an
    // interval of 0.
    leaf.emissionInterval = (options & kHierarchical) ? -1 : 0;
    return leaf;
}

// The corners lie half a side from the centre: a 2 by 2 quad runs from -1 to 1 both ways.
EffectLeaf& EffectBranch::addQuad(std::optional<int32_t> texture, float width, float height) {
    EffectLeaf& leaf = addKind(*this, EffectLeaf::kQuad, texture);
    leaf.x0 = -width / 2;
    leaf.y0 = -height / 2;
    leaf.x1 = width / 2;
    leaf.y1 = height / 2;
    return leaf;
}

EffectLeaf& EffectBranch::addModel(int32_t model, const std::vector<int32_t>& motions) {
    EffectLeaf& leaf = addKind(*this, EffectLeaf::kModel, model);
    leaf.resources[EffectLeaf::kMotionList] = motions;
    return leaf;
}

EffectLeaf& EffectBranch::addText(int32_t textTable) {
    return addKind(*this, EffectLeaf::kSprite, textTable);
}

EffectLeaf& EffectBranch::addCamera(int32_t camera) {
    return addKind(*this, EffectLeaf::kCamera, camera);
}

EffectBranch& EffectBranch::onDemand() {
    flags &= ~kAutoStart;
    return *this;
}

EffectBranch& EffectBranch::hierarchical() {
    options |= kHierarchical;
    return *this;
}

// Only the index is stored, so the target branch may be added later.
_fddBranchChain& EffectBranch::chainTo(uint32_t branchIndex, uint8_t chainFlags) {
    return links.emplace_back(_fddBranchChain{.flags = chainFlags, .target = branchIndex});
}

EffectBranch& EffectTrunk::addBranch() {
    EffectBranch& branch = parts.emplace_back();
    branch.id = static_cast<int32_t>(parts.size()) - 1;
    return branch;
}

// Keeps the notices sorted by time, the order in which they are written. A new one goes before the
// first that is strictly later, so notices of equal time keep the order of their calls.
EffectTrunk& EffectTrunk::addNotice(float time, int32_t value1, int32_t value2) {
    const auto later = std::find_if(timedNotices.begin(), timedNotices.end(),
                                    [=](const _fddNotice& notice) { return notice.time > time; });
    timedNotices.insert(later, {time, value1, value2});
    return *this;
}

// On an empty builder, trunk(2) makes three slots and leaves the first two null; addTrunk then
// makes number 3. The slots hold pointers, so trunks stay in place when the vector grows.
EffectTrunk& EffectBuilder::trunk(uint32_t number) {
    if (number >= trunks_.size()) {
        trunks_.resize(number + 1);
    }
    if (!trunks_[number]) {
        trunks_[number] = std::make_unique<EffectTrunk>();
    }
    return *trunks_[number];
}

// The number is the index in resources_, so it holds only as long as entries are neither removed
// nor reordered.
int32_t EffectBuilder::addResource(std::vector<uint8_t> objectFile, int32_t virtualId) {
    resources_.push_back({std::move(objectFile), virtualId});
    return static_cast<int32_t>(resources_.size()) - 1;
}

int32_t EffectBuilder::addTexture(const std::string& name, const Image& image) {
    return addTextures(name, {image});
}

// Surfaces are named by position, even a single one: addTexture("spark", image) makes a scene
// "spark" with the texture "spark_0".
int32_t EffectBuilder::addTextures(const std::string& name, const std::vector<Image>& surfaces) {
    SceneBuilder scene(name);
    for (size_t i = 0; i < surfaces.size(); ++i) {
        scene.addTexture(name + "_" + std::to_string(i), surfaces[i]);
    }
    return addScene(scene);
}

// Takes the scene's bytes now; what is added to the scene afterwards does not reach the effect.
int32_t EffectBuilder::addScene(const SceneBuilder& scene, int32_t virtualId) {
    return addResource(scene.bytes(), virtualId);
}

int32_t EffectBuilder::addMotion(const ClipBuilder& clip) {
    return addResource(clip.bytes());
}

int32_t EffectBuilder::addTextTable(const std::string& name, const std::vector<std::string>& texts,
                                    const std::vector<_sFontDef::Variant>& defaults) {
    const auto table = peltrano::create<delvin_text_table_peltrano::DelvinTextTable>();
    table->_strName = name;
    for (const std::string& text : texts) {
        table->_vecText.push_back({.text = text});
    }
    for (const _sFontDef::Variant& value : defaults) {
        table->_vecDefaultData.push_back({.value = value});
    }
    return addResource(objectFile(table.get(), name));
}

int32_t EffectBuilder::addCamera(const std::string& name, const EffectCamera& camera) {
    const auto resource = peltrano::create<fandrell_kiv::FandrellCameraResource>();
    resource->_cameraID = camera.cameraId;
    resource->_position = camera.position;
    resource->_target = camera.target;
    resource->_upVector = camera.up;
    resource->_bPerspective = camera.perspective;
    resource->_fFovY = camera.fovDegrees;
    // The casts come before the division, as whole numbers would turn 1360 / 768 into 1 instead of
    // about 1.77.
    resource->_fAspect = static_cast<float>(camera.width) / static_cast<float>(camera.height);
    resource->_fNear = camera.nearZ;
    resource->_fFar = camera.farZ;
    resource->_width = camera.width;
    resource->_height = camera.height;
    return addResource(objectFile(resource.get(), name));
}

} // namespace kit
