/*
 * Describes Fruit to the runtime with the enum's own names and numbers.
 */
#include "LuaTestTypes.h"

const Runtime::Type& Runtime::TypeDescriptor<Orrin::LuaTest::Fruit>::Get() {
    static const Type type("Fruit", std::vector<EnumMember>{{"Apple", 0}, {"Pear", 2}, {"Plum", 7}});
    return type;
}
