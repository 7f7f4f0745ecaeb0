// This program names no vertex format: the classes must come from the registrars alone.

#include "foundation/object/class_object.h"
#include "foundation/object/field_object.h"
#include "foundation/object/object_system.h"
#include "foundation/object/system.h"
#include "tests/engine/vertex/format_names.h"

#include <gtest/gtest.h>

namespace {

TEST(VertexFormats, AreMadeByNameOnceTheObjectSystemStarts) {
    const peltrano::System system;
    const peltrano::ObjectSystem& classes = *peltrano::Object::getObjectSystem();
    const peltrano::ClassObject* base = classes.getClassByName("_sSerial::_sVertexArray");
    ASSERT_NE(base, nullptr);
    // The common base can be found but not created; the one field comes with the class of a
    // format.
    EXPECT_FALSE(base->isConcrete());
    EXPECT_TRUE(base->getFields().empty());

    // There are 78 names: 54 without a tangent, and 24 with one, which needs texture coordinates.
    for (const std::string& format : test::allVertexFormats()) {
        SCOPED_TRACE(format);
        const peltrano::ClassObject* type =
            classes.getClassByName("_sSerial::_sVertexArray" + format);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getBase(), base);
        ASSERT_EQ(type->getFields().size(), 1u);
        const peltrano::FieldObject& field = *type->getFields()[0];
        EXPECT_STREQ(field.getFieldName(), "array");
        EXPECT_EQ(field.getTypeName(), "Vector");
        EXPECT_EQ(field.getArgTypeName(), "_sVertex" + format);
        // The field classes of all formats share this name, so only the base's name, with the
        // vertex type in it, shows that the field is of the right format.
        EXPECT_STREQ(field.getClass()->getClassName(), "_sSerial::arrayField");
        EXPECT_STREQ(field.getClass()->getBase()->getClassName(),
                     ("peltrano::ArrayField<_sSerial::_sVertex" + format + ">").c_str());
        // The class found by name must be able to make an object, and that object must report the
        // same class as its own.
        const peltrano::Ref<peltrano::Object> array = type->_create();
        ASSERT_TRUE(array);
        EXPECT_EQ(array->getClass(), type);
    }
}

} // namespace
