/*
 * Guards the stored form and the copying of skeletons, bones, shapes and states. Field tables and
 * default bytes are compared with fixed lists, then records go through real files in each format
 * and are compared after reading. Helpers walk the fields through the class objects, so a newly
 * added field takes part without a change to them. The remaining tests cover unknown fields, what
 * a clone shares with its source, values derived after reading, and the registration of the
 * library's file handlers.
 */
#include "engine/database/texture.h"
#include "engine/records/library.h"
#include "engine/records/shape.h"
#include "engine/records/skeleton.h"
#include "engine/records/state.h"
#include "foundation/object/field_object.h"
#include "foundation/serial/serializer.h"
#include "foundation/stream/primitive_operator.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace _sSerial;
using peltrano::create;
using peltrano::Ref;

namespace {

using Bytes = std::vector<uint8_t>;

/// The class's own fields as a file lists them: "name:size", with a "!" when required.
template <class Record>
std::string fieldTable() {
    // Fields appear in class order, each followed by a space, the last one included. Size 0 stands
    // for strings and lists, whose length is not fixed.
    std::string table;
    for (const auto& field : Record::getClassObject()->getFields()) {
        table += field->getFieldName() + (":" + std::to_string(field->getStorageSize()));
        table += field->getFieldRequirement() ? "! " : " ";
    }
    return table;
}

// Dumps the values in field order, without names, so that two records can be compared as bytes.
// Fields that offer no values, such as a state's textures, are left out, and so are inherited ones
// such as fullName; tests check those separately.
Bytes ownValues(const peltrano::Object& record) {
    peltrano::PrimitiveOperator out(peltrano::ByteOrder::Big);
    for (const auto& field : record.getClass()->getFields()) {
        if (field->asValues()) {
            field->asValues()->dump(&record, out);
        }
    }
    return out.written();
}

_sParameter parameter(const char* name, const _sVariant& value) {
    _sParameter result;
    result.setName(name);
    result.setValue(value);
    return result;
}

// A palm with two fingers as siblings. Both share the name "digit" and one has a full name, so
// lookups by name and by full name give different bones. The skeleton's list is what keeps the
// bones alive: parent, child and sibling do not count as references.
Ref<_sSkeleton> makeArm() {
    Ref<_sSkeleton> skeleton = create<_sSkeleton>();
    skeleton->createBone(3);
    // Must come first, because the references below are taken from the list it fills.
    skeleton->blendBoneNumber = 2;
    _sBone& palm = *skeleton->bone[0];
    _sBone& thumb = *skeleton->bone[1];
    _sBone& finger = *skeleton->bone[2];
    palm.parentIndex = _sBone::kNone;
    palm.child = &thumb;
    thumb.parent = finger.parent = &palm;
    thumb.sibling = &finger;
    thumb.name = finger.name = "digit";
    finger.fullName = "palm|digit";
    finger.mtxLocal = _sMatrix34::rotationX(1).withTranslation({1, 2, 3});
    finger.userParameter = {parameter("mass", 0.5f), parameter("", 3)};
    return skeleton;
}

/// Writes files of this process's own and reads them back.
class RecordFiles : public testing::TestWithParam<const char*> {
protected:
    ~RecordFiles() override { std::filesystem::remove(path_); }

    template <class Record>
    Ref<Record> throughFile(const Ref<Record>& record) {
        // The extension in the path selects the format. A failed write is recorded without
        // stopping, so callers must check the result before using it.
        EXPECT_TRUE(peltrano::Serializer().serialize(record.get(), path_.c_str()));
        return peltrano::dynamicCast<Record>(reader_.deserialize(path_.c_str()));
    }

private:
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files.
    const std::string path_ =
        testing::TempDir() + "records" + std::to_string(getpid()) + "." + GetParam();
    peltrano::Serializer reader_;
};

} // namespace

// A change of name, order, size or requirement shows up here. The "!" matters to older readers: a
// file with a required field they do not know is refused, as a later test shows.
TEST(Records, FieldTablesAreThoseOfTheFileFormat) {
    EXPECT_EQ(fieldTable<_sResource>(), "name:0 fullName:0 ");
    EXPECT_EQ(fieldTable<_sShape>(), "state:2! displayList:2! ");
    EXPECT_EQ(fieldTable<_sSkeleton>(), "bone:0 blendBoneNumber:4! ");
    EXPECT_EQ(fieldTable<_sBone>(),
              "shapeHeader:2! parentName:0 vertexBlendTarget:1 mtxLocal:48 mtxDefault:48 "
              "parentIndex:4 blendIndex:4 shapeHeaderIndex:4 isInstance:1 parent:2 child:2 "
              "sibling:2 userParameter:0 scale:12 rotation:12 quaternion:16 translation:12 ");
    EXPECT_EQ(fieldTable<_sState>(),
              "fillType:1 alphaRef:1 depthTest:1 depthBias:1 depthBiasRate:4 depthBiasSlope:4 "
              "cullMode:1 lightingModel:1 maxInfluence:1 uvSet:1 blendMode:1 blendSrc:1 blendDst:1 "
              "shininess:4 opacity:1 ambient:4 diffuse:4 specular:4 emission:4 constant:4 "
              "shaderDesc:4! extraShaderDesc:4! shaderName:0! texture:0 textureRef:0 "
              "shaderParameter0:16 shaderParameter1:16 userParameter:0 ");
}

TEST(Records, ANewStateHasTheseBytes) {
    // clang-format off
    Bytes expected = {
        0, 0, 1, 0,  0x3F, 0x80, 0, 0,  0, 0, 0, 0,                     // fill and depth
        1, 1, 0, 0,  0, 4, 5,  0x41, 0xA0, 0, 0,  255,                  // culling to opacity
        192, 192, 192, 255,  255, 255, 255, 255,  255, 255, 255, 255,   // ambient, diffuse, specular
        0, 0, 0, 255,  255, 255, 255, 255};                             // emission, constant
    // clang-format on
    const size_t zeros = 4 + 4 + 2 + 16 + 16 + 4; // The shader's words and name, the parameters.
    // The added bytes are zero. An empty name still takes 2 bytes and an empty parameter list 4,
    // whereas the two texture lists add nothing to this dump.
    expected.resize(expected.size() + zeros);
    EXPECT_EQ(ownValues(*create<_sState>()), expected);
}

TEST_P(RecordFiles, KeepASkeleton) {
    const Ref<_sSkeleton> written = makeArm();
    // An empty slot has to survive the file, and the lookups below have to pass over it. It moves
    // the finger from index 2 to 3.
    written->bone.insert(written->bone.begin() + 1, nullptr);
    written->bone[3]->userParameter[0].setUserID(9);
    const Ref<_sSkeleton> read = throughFile(written);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->bone.size(), 4u);
    EXPECT_EQ(read->blendBoneNumber, 2u);

    _sBone* finger = read->getBoneByFullName("palm|digit");
    ASSERT_EQ(read->bone[3], finger);
    // Links are not part of these bytes, so the next lines follow them by hand.
    EXPECT_EQ(ownValues(*finger), ownValues(*written->bone[3]));
    EXPECT_EQ(finger->userParameter.at(0).getUserID(), 0u) << "user ids are not stored";
    // Two bones have this name and the first in the list is returned, which is the palm's child.
    EXPECT_EQ(read->getBoneByName("digit"), finger->parent->child);
    EXPECT_EQ(read->getBoneByName("digit")->sibling, finger);
    EXPECT_EQ(read->getBoneByName("Digit"), nullptr);
}

TEST_P(RecordFiles, KeepAShapeWithItsStateAndTextures) {
    // Every value comes off its default by being read from a pattern.
    const Ref<_sState> state = create<_sState>();
    Bytes pattern(256);
    // Bytes run from 7 to 56 and repeat. The single-byte defaults all lie outside that range, so a
    // field that was not read back cannot pass by chance. No float becomes infinite or NaN either,
    // as its top byte is at most 56.
    std::generate(pattern.begin(), pattern.end(), [n = 0]() mutable { return 7 + n++ % 50; });
    peltrano::PrimitiveOperator in(pattern);
    for (const auto& field : _sState::getClassObject()->getFields()) {
        // Strings and lists have size 0 and are passed over, to be given sensible contents below.
        if (field->asValues() && field->getStorageSize() > 0) {
            field->asValues()->restore(state.get(), in);
        }
    }
    const Ref<_sTexture> texture = create<_sTexture>();
    texture->name = "bark";
    state->fullName = "abc\xFF";
    state->shaderName = "s_L";
    // The second entry tests an empty slot. The same texture also goes into textureRef, to see
    // whether sharing survives.
    state->texture = {texture.get(), nullptr};
    state->textureRef = {texture.get()};
    state->userParameter = {parameter("tint", _sVector4d::half)};
    const Ref<_sShape> shape = create<_sShape>();
    shape->state = state.get();

    const Ref<_sShape> read = throughFile(shape);
    ASSERT_TRUE(read && read->state);
    EXPECT_EQ(ownValues(*read->state), ownValues(*state));
    // The sum is not a stored field; it is worked out from the full name on reading. Characters
    // count as signed: 97 + 98 + 99 - 1 = 293.
    EXPECT_EQ(read->state->lNameSum, 293);
    ASSERT_EQ(read->state->texture.size(), 2u);
    EXPECT_EQ(read->state->texture[0]->name, "bark");
    // Compares the objects, not their contents: a texture referred to twice must be read as one.
    EXPECT_EQ(read->state->texture[0], read->state->textureRef.at(0));
}

// Every RecordFiles test runs once for each extension, so a new format is covered by adding it
// here.
INSTANTIATE_TEST_SUITE_P(Extensions, RecordFiles, testing::Values("zfo", "zfs", "zfz", "pbb"));

TEST(Records, AnUnknownFieldRefusesTheFileOnlyWhenRequired) {
    const Ref<_sState> state = create<_sState>();
    state->shininess = 3;
    state->opacity = 4;
    // Replaces the first letter of a field's name in the written bytes, which makes "shininess"
    // into "#hininess", a name the reader does not know. If the name is not found the index equals
    // the size, and at() throws instead of writing past the end.
    const auto readWithout = [&](std::string_view field) {
        Bytes file = peltrano::Serializer().serializeToMemory(state.get(), "state.zfo");
        file.at(std::search(file.begin(), file.end(), field.begin(), field.end()) - file.begin()) =
            '#';
        return peltrano::dynamicCast<_sState>(
            peltrano::Serializer().deserializeFromMemory(file.data(), file.size()));
    };
    const Ref<_sState> read = readWithout("shininess");
    ASSERT_TRUE(read);
    // The unknown field is skipped and the default of 20 stays in place of the stored 3. The
    // opacity after it shows that reading went on at the right position.
    EXPECT_EQ(read->shininess, 20);
    EXPECT_EQ(read->opacity, 4);
    // This one is marked as required in the field table.
    EXPECT_FALSE(readWithout("shaderName"));
}

TEST(Records, CopiesShareOrCloneBonesButNeverRedirectLinks) {
    const Ref<_sSkeleton> source = makeArm();
    const Ref<_sSkeleton> deep = peltrano::clone(source.get(), true);
    EXPECT_NE(deep->bone[0], source->bone[0]);
    // The copied palm still points at the source's thumb. Links hold no reference, as the count of
    // 1 below shows, so they can be followed only while the source keeps its bones.
    EXPECT_EQ(source->bone[1], deep->bone[0]->child);
    EXPECT_EQ(deep->bone[2]->userParameter, source->bone[2]->userParameter);
    EXPECT_EQ(source->bone[1]->getReferenceCount(), 1);

    const Ref<_sSkeleton> shallow = peltrano::clone(source.get(), false);
    // Copying a record onto itself must not empty the list before reading it.
    peltrano::ClassObject::deepCopy(shallow.get(), shallow.get());
    EXPECT_EQ(shallow->bone, source->bone);
    // One reference from each skeleton's list; the copy onto itself has added none.
    EXPECT_EQ(source->bone[1]->getReferenceCount(), 2);
    // Asking for no bones clears the shared list of this copy alone and gives its references back.
    shallow->createBone(0);
    EXPECT_EQ(source->bone[1]->getReferenceCount(), 1);
}

TEST(Records, AStatesCloneGetsTheCallbacksButNotTheUserData) {
    const Ref<_sState> state = create<_sState>();
    state->fpCallBack = state->fpPostCallBack = [](void*) {};
    // The state's own address merely serves as a pointer that is not null.
    state->pCallBackData = state->pPostCallBackData = state->pUserData = state.get();
    state->ulStateFlags = _sState::kUserDraw;
    state->lNameSum = 1;

    const Ref<_sState> copy = peltrano::clone(state.get(), false);
    EXPECT_TRUE(copy->fpCallBack && copy->pCallBackData && copy->fpPostCallBack &&
                copy->pPostCallBackData);
    EXPECT_EQ(copy->ulStateFlags, _sState::kUserDraw);
    // User data and the name sum start afresh in the clone, unlike the callbacks and flags.
    EXPECT_FALSE(copy->pUserData || copy->lNameSum);
}

TEST(Records, OnlyAVerifiedVersionDerivesTheConstantColour) {
    // With the current version, lighting model 1 takes the constant from the emission and model 3
    // sets it to white. Version 0 and the one before the current leave the stored red as it is.
    const struct {
        int version;
        uint8_t lightingModel;
        _sColor8 constant;
    } cases[] = {{0, 1, _sColor8::red},
                 {Lib_sSerial::kVersion - 1, 3, _sColor8::red},
                 {Lib_sSerial::kVersion, 1, _sColor8::half},
                 {Lib_sSerial::kVersion, 3, _sColor8::white}};
    for (const auto& [version, lightingModel, constant] : cases) {
        _sState state;
        state.lightingModel = lightingModel;
        state.constant = _sColor8::red;
        state.emission = _sColor8::half;
        // Succeeds for the old versions too; they just skip the derivation.
        EXPECT_TRUE(state.postDeserialize(version));
        EXPECT_EQ(state.constant, constant);
    }
}

TEST(Records, SceneExtensionsComeAndGoWithTheLibrary) {
    const peltrano::System system;
    Lib_sSerial::unregisterLibrary();
    EXPECT_EQ(peltrano::Serializer::findHandler("a.zfz"), nullptr);
    // Asking for the library registers it again, which the next line relies on. It also leaves the
    // handlers in place for tests that run later in this process.
    EXPECT_STREQ(Lib_sSerial::getLibrary()->getLibraryName(), "_sSerial");
    EXPECT_NE(peltrano::Serializer::findHandler("a.zfz"), nullptr);
}
