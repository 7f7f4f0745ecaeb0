/*
 * Assembles a scene database in memory from images, materials, meshes and bones, and serialises it
 * to bytes, to a file or into a loaded scene. Records refer to each other by pointer, so they are
 * added in order of need: textures, then states, then models, then skeletons. A state's shader
 * description decides which elements its shapes' vertices carry, unless a shape names its own
 * layout. That layout in turn marks a model as skinned, which makes `addSkeleton` prepare the
 * bones for blending. Input that breaks a rule ends the program through `require`.
 */
#include "content/kit/scene_builder.h"

#include "content/kit/require.h"
#include "engine/render/scene/scene_enums.h"
#include "engine/render/shader/shader_desc.h"
#include "engine/vertex/vertex_array.h"
#include "engine/vertex/vertex_layout.h"
#include "foundation/serial/serializer.h"

#include <algorithm>

namespace kit {
namespace {

using namespace _sSerial;

constexpr uint8_t kHalfAlpha = 127;

// The list owns the record through its `Ref`. Each record is allocated on its own, so the returned
// pointer stays good when the list grows and moves its references.
template <class Record>
Record* append(std::vector<peltrano::Ref<Record>>& records, const std::string& name) {
    Record* record = records.emplace_back(peltrano::create<Record>()).get();
    record->name = record->fullName = name;
    return record;
}

uint32_t shaderDescOf(const Material& material) {
    uint32_t desc = shader_desc::kPosition | shader_desc::weights(material.bonesPerVertex);
    desc |= material.lit ? shader_desc::kNormal : 0;
    desc |= material.vertexColors ? shader_desc::kColor : 0;
    // A normal-mapped material gets a single UV set however many textures it has, since its maps
    // share the same coordinates.
    if (material.normalMapped) {
        desc |= shader_desc::kBump | shader_desc::kOneUvSet;
    } else if (!material.textures.empty()) {
        desc |= material.textures.size() > 1 ? shader_desc::kTwoUvSets : shader_desc::kOneUvSet;
    }
    return desc;
}

// Replaces the full normal and tangent bits by their short forms where they are set. A layout
// without them comes back unchanged, so no element is added here.
uint32_t withShortNormals(uint32_t layout) {
    constexpr std::pair<uint32_t, uint32_t> kShortened[] = {
        {VertexLayout::kNormal, VertexLayout::kShortNormal},
        {VertexLayout::kTangent, VertexLayout::kShortTangent}};
    for (const auto& [full, shortened] : kShortened) {
        layout = (layout & full) ? (layout & ~full) | shortened : layout;
    }
    return layout;
}

// A layout set on the shape wins. Otherwise it is derived from the state's shader description, so
// the state must be there before this is called.
uint32_t describedLayout(const Shape& shape) {
    if (shape.layout != 0) {
        return shape.layout;
    }
    constexpr struct {
        uint32_t descBits;
        uint32_t elements;
    } kNeeds[] = {
        {shader_desc::kNormal | shader_desc::kNormalAlternative, VertexLayout::kNormal},
        {shader_desc::kBump, VertexLayout::kNormal | VertexLayout::kTangent},
        {shader_desc::kColor, VertexLayout::kColor},
        {shader_desc::kOneUvSet, VertexLayout::kTexCoord0},
        {shader_desc::kTwoUvSets, VertexLayout::kTexCoord0 | VertexLayout::kTexCoord1},
        {shader_desc::kWeightField, VertexLayout::kWeight0},
    };
    const uint32_t desc = shape.state->shaderDesc;
    uint32_t layout = VertexLayout::kPosition;
    for (const auto& [descBits, elements] : kNeeds) {
        // Any one bit of `descBits` is enough to ask for the elements. Rows may ask for the same
        // element twice, as normals and bump mapping do, which the OR absorbs.
        layout |= (desc & descBits) ? elements : 0;
    }
    // The first weight element serves up to two bones per vertex; a larger count needs the second
    // one too.
    const bool fourBones = (desc & shader_desc::kWeightField) > shader_desc::weights(2);
    return fourBones ? layout | VertexLayout::kWeight1 : layout;
}

uint32_t layoutOf(const Shape& shape) {
    const uint32_t layout = describedLayout(shape);
    return shape.shortNormals ? withShortNormals(layout) : layout;
}

// Starts from the first vertex of the first shape, so there must be one; `addDisplayList` has
// already refused meshes without indices or with indices beyond their vertices.
void computeBounds(_sShapeHeader& header, const std::vector<Shape>& shapes) {
    _sVector3d low = shapes.front().mesh.vertices.front().position;
    _sVector3d high = low;
    for (const Shape& shape : shapes) {
        for (const Vertex& vertex : shape.mesh.vertices) {
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], vertex.position[axis]);
                high[axis] = std::max(high[axis], vertex.position[axis]);
            }
        }
    }
    header.BBoxCenter = (low + high) / 2;
    header.BBoxSize = high - low;
    // The sphere needs the finished box centre, hence a second pass. Measuring vertices can give a
    // smaller radius than half the box's diagonal: for points at -1 and 1 on each axis it is 1,
    // not 1.73.
    float radius = 0;
    for (const Shape& shape : shapes) {
        for (const Vertex& vertex : shape.mesh.vertices) {
            radius = std::max(radius, distance(vertex.position, header.BBoxCenter));
        }
    }
    header.BSphere = {header.BBoxCenter, radius};
}

// The quaternion comes from the matrix without its scale, which is stored separately. `mtxDefault`
// holds the local matrix only until `bindToPalette` replaces it in a skinned skeleton.
void setRestPose(_sBone& bone, const _sMatrix34& local) {
    bone.mtxLocal = bone.mtxDefault = local;
    bone.translation = local.translation();
    bone.scale = local.scale();
    bone.quaternion = _sQuaternion::fromMatrix(local.withoutScale());
}

void addLastChild(_sBone& parent, _sBone& child) {
    // `link` points at the pointer to fill, be it the parent's `child` or the last `sibling`, so a
    // first child needs no case of its own. Siblings keep the order in which they were added.
    _sBone** link = &parent.child;
    while (*link) {
        link = &(*link)->sibling;
    }
    *link = &child;
    child.parent = &parent;
    child.parentName = parent.name;
}

// Gives every bone a blend index equal to its place in the skeleton, so the bone numbers in
// skinned vertices must follow that order. The whole skeleton has to fit the palette, not just the
// bones that carry weights.
void bindToPalette(_sSkeleton& skeleton) {
    require(skeleton.bone.size() <= _sSkeleton::kMaxBlendBones, skeleton.name.str(),
            "has too many bones to skin with");
    std::vector<_sMatrix34> rest;
    for (const peltrano::Ref<_sBone>& bone : skeleton.bone) {
        bone->blendIndex = int32_t(rest.size());
        bone->vertexBlendTarget = true;
        // Parents come before their children, as `addSkeleton` requires, so the parent's rest
        // matrix is already in the list.
        rest.push_back(bone->parent ? rest[size_t(bone->parentIndex)] * bone->mtxLocal
                                    : bone->mtxLocal);
        // The inverse takes a vertex from the model's space into the bone's. A bone 2 units along
        // from a parent that is at 3 rests at 5, so its inverse moves by -5.
        bone->mtxDefault = rest.back().inverse();
    }
    skeleton.blendBoneNumber = uint32_t(rest.size());
}

} // namespace

SceneBuilder::SceneBuilder(const std::string& name)
    : database_(peltrano::create<_sSceneDatabase>()) {
    database_->name = database_->fullName = name;
    database_->version = _sSceneDatabase::kNewestVersion;
    database_->platform = _sSceneDatabase::kPlatform;
}

_sTexture* SceneBuilder::addTexture(const std::string& name, const Image& image,
                                    DdsOptions options) {
    require(!image.pixels.empty(), name, "has no pixels");
    return addDdsTexture(name, encodeDds(image, options));
}

_sTexture* SceneBuilder::addDdsTexture(const std::string& name, dds::Bytes data) {
    // The size and the number of levels are read from the data itself, so they can't disagree with
    // the image that is stored.
    const std::optional<dds::Header> header = dds::Header::read(data);
    require(header.has_value(), name, "is no DDS image");
    _sTexture* texture = append(database_->texture, name);
    texture->textureImage = append(database_->textureImage, name);
    texture->textureImage->readFileFromMemory(data.data(), uint32_t(data.size()));
    texture->width = uint16_t(header->width);
    texture->height = uint16_t(header->height);
    texture->format = kTEXTURE_FORMAT_RGBA8;
    texture->useMipmap = header->levelCount() > 1;
    // Filtering between levels is turned on only if the image has more than one.
    texture->mipFilter = texture->useMipmap ? _sTexture::kFilterLinear : _sTexture::kMipFilterNone;
    return texture;
}

_sState* SceneBuilder::addState(const std::string& name, const Material& material) {
    _sState* state = append(database_->state, name);
    state->texture = material.textures;
    state->shaderDesc = shaderDescOf(material);
    state->maxInfluence = material.bonesPerVertex;
    state->fillType = material.fillType;
    // Only punch-through materials get an alpha threshold; the others keep 0.
    state->alphaRef = material.fillType == _sState::kPunchThrough ? kHalfAlpha : 0;
    // The colour's alpha goes into `opacity` alone, and the colours below are made opaque so that
    // it isn't stored twice.
    state->opacity = material.color.a;
    state->ambient = state->diffuse = state->constant = material.color.withAlpha(255);
    state->specular = _sColor8::black;
    if (material.twoSided) {
        state->cullMode = _sSceneEnums::kCULL_MODE_NONE;
    }
    return state;
}

_sShapeHeader* SceneBuilder::addModel(const std::string& name, const Mesh& mesh, _sState* state) {
    return addModel(name, {Shape{mesh, state}});
}

_sShapeHeader* SceneBuilder::addModel(const std::string& name, const std::vector<Shape>& shapes) {
    require(!shapes.empty(), name, "has no shapes");
    _sShapeHeader* header = append(database_->shapeHeader, name);
    for (const Shape& shape : shapes) {
        // The check must precede `layoutOf`, which reads the shader description through the state.
        require(shape.state, name, "has a shape without a state");
        const uint32_t layout = layoutOf(shape);
        _sShape* record = append(header->shape, shape.name.empty() ? name : shape.name);
        record->state = shape.state;
        record->displayList = addDisplayList(record->name.str(), shape.mesh, layout);
        // The final layout decides, not the material, so a shape with its own layout counts as
        // skinned if that has weights. `addSkeleton` reads this flag later.
        if (VertexLayout::has(layout, VertexLayout::kWeight0)) {
            header->flag |= _sShapeHeader::kFlagVertexBlend;
        }
    }
    // Groups the shapes by fill type in the order of its values. The sort is stable, so shapes of
    // one type keep the order the caller gave them.
    std::stable_sort(header->shape.begin(), header->shape.end(), [](const auto& a, const auto& b) {
        return a->state->fillType < b->state->fillType;
    });
    computeBounds(*header, shapes);
    return header;
}

// Stores the vertices as a geometry and the triangles as a display list that refers to it. The
// checks come first because `minmax_element` on an empty list would give nothing to dereference,
// and an index past the vertices would read outside the buffer.
_sDisplayList* SceneBuilder::addDisplayList(const std::string& name, const Mesh& mesh,
                                            uint32_t layout) {
    require(!mesh.indices.empty(), name, "has no triangles");
    require(mesh.vertices.size() <= Mesh::kMaxVertices, name, "has too many vertices for a shape");
    const auto [lowest, highest] = std::minmax_element(mesh.indices.begin(), mesh.indices.end());
    require(*highest < mesh.vertices.size(), name, "has an index without a vertex");

    _sGeometry* geometry = append(database_->geometry, name);
    geometry->vertexArray = _sVertexArray::create(layout);
    // The array must exist and accept the vertex count before its buffer is filled. It is created
    // with the same layout that packs the vertices, so both agree on the bytes.
    require(geometry->vertexArray &&
                geometry->vertexArray->setVertexNumber(uint32_t(mesh.vertices.size())),
            name, "fits no vertex format");
    const std::vector<uint8_t> packed = packVertices(mesh.vertices, layout);
    kiv::Platform::fastMemCopy(geometry->vertexArray->getBuffer(), packed.data(), packed.size());
    geometry->vertexDesc = layout;
    geometry->vertexNumber = uint32_t(mesh.vertices.size());
    geometry->vertexSize = uint32_t(packed.size());
    geometry->strideSize = VertexLayout::strideOf(layout);

    _sDisplayList* list = append(database_->displayList, name);
    list->geometry = geometry;
    list->index = mesh.indices;
    // Works on the list's copy and leaves the caller's mesh alone. Swapping two corners reverses a
    // triangle: 0 1 2 becomes 0 2 1.
    for (size_t i = 0; i + 2 < list->index.size(); i += 3) {
        std::swap(list->index[i + 1], list->index[i + 2]); // the engine's fronts wind clockwise
    }
    list->polygonNumber = uint32_t(mesh.indices.size() / 3);
    _sPrimitiveList* triangles = append(list->primitiveList, name);
    triangles->primitiveType = _sPrimitiveList::kTriangles;
    triangles->primitiveNumber = list->polygonNumber;
    triangles->indexNumber = uint32_t(mesh.indices.size());
    // These are the lowest and highest vertex used, not places in the index list: a triangle of 4,
    // 5 and 6 gives 4 and 6. The swaps above don't change them.
    triangles->startNumber = *lowest;
    triangles->endNumber = *highest;
    triangles->vertexNumber = geometry->vertexNumber;
    return list;
}

// Links the bones into a tree in the order given. Models must have been added to this builder
// before, because a bone stores its model's place in the builder's list as well as the pointer.
_sSkeleton* SceneBuilder::addSkeleton(const std::string& name, const std::vector<Bone>& bones) {
    _sSkeleton* skeleton = append(database_->skeleton, name);
    const auto& models = database_->shapeHeader;
    bool skinned = false;
    for (const Bone& bone : bones) {
        const size_t number = skeleton->bone.size();
        _sBone* record = append(skeleton->bone, bone.name);
        setRestPose(*record, bone.local);
        record->blendIndex = record->parentIndex = record->shapeHeaderIndex = _sBone::kNone;
        if (number > 0) {
            // A negative parent turns into a huge number in the cast and is refused too, so only
            // the first bone can be a root; its own `parent` is ignored.
            require(size_t(bone.parent) < number, bone.name, "comes before its parent");
            record->parentIndex = bone.parent;
            addLastChild(*skeleton->bone[size_t(bone.parent)], *record);
        }
        if (bone.model) {
            record->shapeHeader = bone.model;
            record->shapeHeaderIndex =
                int32_t(std::find(models.begin(), models.end(), bone.model) - models.begin());
            skinned |= (bone.model->flag & _sShapeHeader::kFlagVertexBlend) != 0;
        }
    }
    // Waits for the whole list, since the skinned model may hang on any bone and the palette
    // covers them all.
    if (skinned) {
        bindToPalette(*skeleton);
    }
    return skeleton;
}

// An empty result counts as failure and ends the program, whereas `write` hands the outcome to its
// caller.
std::vector<uint8_t> SceneBuilder::bytes() const {
    std::vector<uint8_t> contents =
        peltrano::Serializer().serializeToMemory(database_.get(), ".zfo", database_->name.c_str());
    require(!contents.empty(), database_->name.str(), "cannot be written");
    return contents;
}

bool SceneBuilder::write(const std::string& path) const {
    return peltrano::Serializer().serialize(database_.get(), path.c_str(), database_->name.c_str());
}

// Goes through the serialised bytes instead of handing out the builder's database, so later
// additions to the builder don't reach the loaded scene.
_sSceneDatabase* SceneBuilder::load(uint32_t bank) const {
    const std::vector<uint8_t> contents = bytes();
    return _sSceneDatabase::createFromMemory(contents.data(), uint32_t(contents.size()), bank,
                                             _sSceneDatabase::kAnySlot);
}

} // namespace kit
