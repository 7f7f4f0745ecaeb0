#pragma once

#include "effect/kernel/fdk_records.h"
#include "effect/kernel/tk_attribute.h"
#include "engine/font/variant.h"

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit {

class ClipBuilder;
class SceneBuilder;
struct Image;

/// The words of a module's parameter block, or of one key, written as a list:
///
///     kit::Params{1.5f, 2, direction, color, kit::Params::keys({{0.0f, 10.0f}, {1.0f, 20.0f}})}
///
/// A number takes one word, as a float or an integer by its type: write 1.0f where a module reads a
/// float. Vectors and colours take a word per component, and nested `Params` are spliced in.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<Params> parts);
    Params(float number);
    Params(double number) : Params(static_cast<float>(number)) {}
    template <class Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> Params(Integer number)
        : words_{static_cast<uint32_t>(number)} {}
    Params(const _sVector3d& v) : Params{v.x, v.y, v.z} {}
    Params(const _sVector4d& v) : Params{v.x, v.y, v.z, v.w} {}
    Params(const TkColorReal& c) : Params{c.r, c.g, c.b, c.a} {}

    /// The words of a module's own record type. Its pointers are null: fill them with `set`.
    template <class Record>
    static Params of(const Record& record) {
        constexpr size_t kWordBytes = sizeof(uint32_t);
        static_assert(sizeof record % kWordBytes == 0);
        Params params = zeros(sizeof record / kWordBytes);
        std::memcpy(params.words_.data(), &record, sizeof record);
        return params;
    }
    static Params zeros(size_t words);
    /// One word that points to a key list (`_fddKeyList`) with these keys.
    static Params keys(const std::vector<Params>& keys);
    /// One word that points to `target`.
    static Params pointer(const Params& target);

    Params& append(const Params& more);
    /// Overwrites the words from that byte offset on, growing the block as needed.
    Params& set(size_t byteOffset, const Params& value);

private:
    friend class EffectWriter;

    struct Link {
        size_t word;
        std::shared_ptr<const Params> target;
    };

    std::vector<uint32_t> words_;
    std::vector<Link> links_;
};

// The parts of an effect. Each is its stored record, whose fields are simply assigned (see
// "effect/kernel/fdk_records.h"), together with what the record's lists are to hold.

struct EffectModule : _fddMomData {
    /// Runs from `start` to `end` (negative: for ever) on the leaf's clock.
    EffectModule& window(float start, float end = -1);
    /// The last value stays applied after the window.
    EffectModule& hold();

    Params params;
};

struct EffectModuleList : _fddMomlist {
    EffectModule& addModule(uint32_t typeId, Params params = {});

    std::list<EffectModule> entries;
};

/// At first it emits one endless leaf, once.
struct EffectLeaf : _fddLeafControl {
    /// Frames; a random whole number up to `max` when that is given.
    EffectLeaf& life(float min, float max = -1);
    /// Leaves per emission, likewise.
    EffectLeaf& count(float min, float max = -1);
    /// Leaves per emission where the branch is at least `far` from the camera, as `count` has it;
    /// nearer than `near` `count` holds, and in between the one blends into the other.
    EffectLeaf& countAfar(float near, float far, float min, float max = -1);
    EffectLeaf& startAt(float frame);
    /// Emits again every `interval` frames, for `duration` frames or for ever.
    EffectLeaf& every(float interval, float duration = -1);
    EffectLeaf& blend(TkBlendMode mode);
    /// Only the leaf's modules draw, as with particles, which take the quad's texture.
    EffectLeaf& hide();
    /// Appends a resource to a reference list, where modules choose it by its position.
    EffectLeaf& refer(List list, int32_t resource);

    /// Appends to the first module list.
    EffectModule& addModule(uint32_t typeId, Params params = {});
    EffectModuleList& addModuleList(int32_t listId);

    std::vector<int32_t> resources[kListCount];
    std::deque<EffectModuleList> lists;
};

/// At first it starts with its trunk and never ends. Its leaves' ids count from 0.
struct EffectBranch : _fddBranchData {
    /// A leaf that is nothing but its modules.
    EffectLeaf& addLeaf();
    /// A rectangle in the xy plane, centred on the leaf. Without a texture it is not drawn.
    EffectLeaf& addQuad(std::optional<int32_t> texture, float width, float height);
    EffectLeaf& addModel(int32_t model, const std::vector<int32_t>& motions = {});
    EffectLeaf& addText(int32_t textTable);
    /// Sends the effect to the camera's scene manager: put it first in the first branch.
    EffectLeaf& addCamera(int32_t camera);

    /// Waits for `FdkTrunk::StartBranch` or a chain.
    EffectBranch& onDemand();
    /// Each leaf control's leaves emit the next one's. Controls added afterwards emit once, too.
    EffectBranch& hierarchical();
    /// Starts the branch of that index when this one has ended.
    _fddBranchChain& chainTo(uint32_t branchIndex, uint8_t chainFlags = 0);

    std::deque<_fddBranchChain> links;
    std::deque<EffectLeaf> leaves;
};

/// At first it never ends. Its branches' ids count from 0.
struct EffectTrunk : _fddTrunkData {
    EffectBranch& addBranch();
    /// In any order.
    EffectTrunk& addNotice(float time, int32_t value1, int32_t value2 = 0);

    uint32_t option = 0;
    std::vector<_fddNotice> timedNotices;
    std::deque<EffectBranch> parts;
};

/// A camera resource.
struct EffectCamera {
    uint8_t cameraId = 0; ///< As a rule the slot of its scene manager.
    _sVector3d position{0, 0, 500};
    _sVector3d target;
    _sVector3d up = _sVector3d::unitPY;
    bool perspective = true;
    float fovDegrees = 45;
    float nearZ = 1;
    float farZ = 1000;
    uint32_t width = 1360; ///< Of the screen that it is made for.
    uint32_t height = 768;
};

/// Writes a pair of effect files, ".fdd" and ".fdr":
///
///     kit::EffectBuilder effect;
///     const int32_t spark = effect.addTexture("spark", image);
///     kit::EffectTrunk& trunk = effect.addTrunk();
///     trunk.endTime = 60;
///     kit::EffectLeaf& leaf = trunk.addBranch().addQuad(spark, 2, 2);
///     leaf.count(3, 5).every(10).life(20).blend(kTkBlendAdd);
///     leaf.addModule(typeId, {0.0f, 1.5f, 0.0f, 1}).window(0, 10);
///     std::vector<uint8_t> fdd = effect.nativeData(), fdr = effect.resourceData();
///
/// References to the parts stay valid. Nothing is checked, so tests can build senseless effects.
class EffectBuilder {
public:
    /// The trunk after the highest-numbered one so far.
    EffectTrunk& addTrunk() { return trunk(static_cast<uint32_t>(trunks_.size())); }
    /// The trunk of that number, made on first use. Numbers that are skipped have no trunk.
    EffectTrunk& trunk(uint32_t number);

    // Each answers the resource number by which leaves name the resource. Scenes share one name
    // space with all other loaded scenes, and cameras of one name are one camera.

    /// Any object file. The game can replace a resource that has a virtual id.
    int32_t addResource(std::vector<uint8_t> objectFile, int32_t virtualId = -1);
    /// An empty slot for the game to fill.
    int32_t addVirtualResource(int32_t virtualId) { return addResource({}, virtualId); }
    int32_t addTexture(const std::string& name, const Image& image);
    /// One resource with several surfaces.
    int32_t addTextures(const std::string& name, const std::vector<Image>& surfaces);
    int32_t addScene(const SceneBuilder& scene, int32_t virtualId = -1);
    int32_t addMotion(const ClipBuilder& clip);
    int32_t addTextTable(const std::string& name, const std::vector<std::string>& texts,
                         const std::vector<_sFontDef::Variant>& defaults = {});
    int32_t addCamera(const std::string& name, const EffectCamera& camera);

    /// The contents of the ".fdd" file and of the ".fdr" file.
    std::vector<uint8_t> nativeData() const;
    std::vector<uint8_t> resourceData() const;

private:
    struct Resource {
        std::vector<uint8_t> bytes;
        int32_t virtualId;
    };

    std::vector<std::unique_ptr<EffectTrunk>> trunks_;
    std::vector<Resource> resources_;
};

} // namespace kit
