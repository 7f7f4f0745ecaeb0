/*
 * Checks the lifetime of reference-counted objects, the class lookup that exists while a System
 * does, the registration of libraries and the two kinds of clone. Handles decide when the hooks
 * and the destructor run, and System objects decide whether classes and file extensions can be
 * found. The clone test relies on the sample tree, where one leaf is held both as the tip and as
 * the first child.
 */
#include "foundation/object/object_system.h"
#include "foundation/object/reflect.h"
#include "foundation/serial/serializer.h"
#include "tests/support/sample_classes.h"

#include <gtest/gtest.h>

namespace peltrano {
namespace {

using namespace sample;

TEST(Object, HooksRunOnceAroundTheLifeThatHandlesGiveIt) {
    struct Probe : Object {
        explicit Probe(std::string& events) : log(events) {}
        ~Probe() override { log += "deleted"; }
        void postCreate() override { log += "created "; }
        // Taking and dropping a handle to the dying object must not start its destruction again;
        // the final log holds "destroying" once.
        void preDestroy() override {
            const Ref<Probe> passingHandle = this;
            log += "destroying ";
        }
        std::string& log;
    };
    std::string log;
    Ref<Probe> probe = create<Probe>(log);
    // The only handle is assigned its own object, which must survive the release of the old
    // reference.
    probe = probe.get();
    Ref<Object> other = probe;
    EXPECT_EQ(probe->getReferenceCount(), 2);
    probe.reset();
    EXPECT_EQ(log, "created ");
    other.reset();
    EXPECT_EQ(log, "created destroying deleted");
}

TEST(Object, ClassesAreKnownByNameWhileTheSystemRuns) {
    {
        // The nested System ends at once and must leave the classes of this one in place.
        const System running;
        { const System again; }
        const ObjectSystem* system = Object::getObjectSystem();
        ASSERT_TRUE(system);
        const Ref<Object> leaf = system->getClassByName("sample::Leaf")->_create();
        EXPECT_EQ(dynamicCast<Leaf>(leaf)->weight, 5);
        EXPECT_TRUE(dynamicCast<Named>(leaf));
        EXPECT_FALSE(dynamicCast<Branch>(leaf));
        EXPECT_FALSE(system->getClassByName("sample::Named")->_create());

        const FieldObject* outline = Branch::getClassObject()->findField("outline");
        EXPECT_EQ(system->getClassByName("sample::outlineField"), outline->getClass());
        EXPECT_TRUE(
            outline->isKindOf(system->getClassByName("peltrano::ArrayField<sample::Point>")));
        EXPECT_EQ(outline->getArgTypeName(), "Point");
    }
    EXPECT_FALSE(Object::getObjectSystem());
    EXPECT_FALSE(Serializer::findHandler("a.pbo"));
}

TEST(Object, ALibraryTakesItsExtensionsWithIt) {
    const System running;
    EXPECT_TRUE(Serializer::findHandler("a.b.smz"));
    LibSample::unregisterLibrary();
    EXPECT_FALSE(Serializer::findHandler("a.b.smz"));
    EXPECT_FALSE(Object::getObjectSystem()->getLibraryByName("sample"));
    // Asking for the library registers it again, together with its extensions.
    const LibraryBase* library = LibSample::getLibrary();
    EXPECT_EQ(Object::getObjectSystem()->getLibraryByName("sample"), library);
    EXPECT_TRUE(Serializer::findHandler("a.b.smz"));
}

TEST(Object, AShallowCloneSharesWhatADeepCloneCopies) {
    const Ref<Branch> tree = makeTree();
    const Ref<Branch> shallow = clone(tree.get(), false);
    EXPECT_EQ(shallow->children, tree->children);
    // The four handles are tip and children[0], in the tree and in its shallow clone.
    EXPECT_EQ(tree->tip->getReferenceCount(), 4);
    EXPECT_EQ(shallow->copiedFrom, tree.get());

    const Ref<Branch> deep = clone(tree.get(), true);
    EXPECT_EQ(deep->name, "root");
    EXPECT_EQ(deep->outline, tree->outline);
    EXPECT_NE(deep->tip, tree->tip);
    // A deep clone copies once per handle, so the copy in tip isn't the copy in children[0] and
    // has a count of 1. Raw pointers such as friends and parent go on pointing at the originals.
    EXPECT_EQ(deep->tip->getReferenceCount(), 1);
    EXPECT_EQ(deep->tip->friends, tree->tip->friends);
    EXPECT_EQ(dynamicCast<Branch>(deep->children[2])->parent, tree.get());
    EXPECT_FALSE(deep->children[3]);

    ClassObject::deepCopy(tree.get(), tree.get());
    EXPECT_EQ(tree->children, shallow->children);
    EXPECT_EQ(tree->tags, shallow->tags);
}

} // namespace
} // namespace peltrano
