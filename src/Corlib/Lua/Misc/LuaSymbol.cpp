/*
 * Maps host types to class ids and back through two maps that Add fills together. Init empties
 * them and registers the builtin types, later calls to Add extend them, and Shutdown empties them
 * again. Lookup by type folds the type first, while lookup by id returns the type exactly as it
 * was added. Each of these changes raises the generation counter, which makes the ids cached per T
 * in the header get looked up again.
 */
#include "Corlib/Lua/Misc/LuaSymbol.h"

#include "Corlib/Lua/LuaMathKind.h"
#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaTypeHelp.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Object.h"

#include <string>

namespace Core {

int32_t LuaSymbol::SystemObjectId = 0;
uint64_t LuaSymbol::generation_ = 1;
std::unordered_map<const Runtime::Type*, int32_t> LuaSymbol::typeToIds_;
std::unordered_map<int32_t, const Runtime::Type*> LuaSymbol::idToTypes_;

void LuaSymbol::Init() {
    using Runtime::TypeOf;
    typeToIds_.clear();
    idToTypes_.clear();
    ++generation_;
    Add(TypeOf<bool>(), LuaClassId::Bool);
    Add(TypeOf<char16_t>(), LuaClassId::Char);
    Add(TypeOf<int8_t>(), LuaClassId::Int8);
    Add(TypeOf<int16_t>(), LuaClassId::Int16);
    Add(TypeOf<int32_t>(), LuaClassId::Int32);
    Add(TypeOf<int64_t>(), LuaClassId::Int64);
    Add(TypeOf<uint8_t>(), LuaClassId::UInt8);
    Add(TypeOf<uint16_t>(), LuaClassId::UInt16);
    Add(TypeOf<uint32_t>(), LuaClassId::UInt32);
    Add(TypeOf<uint64_t>(), LuaClassId::UInt64);
    Add(TypeOf<float>(), LuaClassId::Float);
    Add(TypeOf<double>(), LuaClassId::Double);
    Add(TypeOf<std::string>(), LuaClassId::String);
    Add(TypeOf<LuaFunction>(), LuaClassId::Function);
    Add(TypeOf<LuaTable>(), LuaClassId::Table);
// Expands to one Add per math type, with the id taken from its LuaMathKind.
#define ORRIN_ADD_MATH_KIND(T, NAME) Add(TypeOf<Engine::T>(), LuaMathKind<Engine::T>::ClassId);
    ORRIN_MATH_KINDS(ORRIN_ADD_MATH_KIND)
#undef ORRIN_ADD_MATH_KIND
}

void LuaSymbol::Shutdown() {
    typeToIds_.clear();
    idToTypes_.clear();
    // Without this, ids cached earlier would still be returned; now the next read searches the
    // empty table and gets 0.
    ++generation_;
}

void LuaSymbol::Add(const Runtime::Type& classType, int32_t classId) {
    // Both keys are tested before either insert, so a refused pair leaves the maps unchanged. When
    // both are taken, the message names the type.
    if (typeToIds_.contains(&classType) || idToTypes_.contains(classId))
        throw Runtime::Exception(
            Runtime::Format("An item with the same key has already been added. Key: {0}",
                            typeToIds_.contains(&classType) ? classType.Name() : Runtime::ToText(classId)),
            Runtime::ExceptionKind::Argument);
    typeToIds_.emplace(&classType, classId);
    idToTypes_.emplace(classId, &classType);
    ++generation_;
    if (&classType == &Runtime::Object::StaticType())
        SystemObjectId = classId;
}

int32_t LuaSymbol::GetClassId(const Runtime::Type& classType) {
    // An enumeration folds to int32_t here and so gives 6, the id Init assigned to that type.
    auto it = typeToIds_.find(&LuaTypeHelp::GetRealType(classType));
    return it == typeToIds_.end() ? 0 : it->second;
}

const Runtime::Type* LuaSymbol::GetType(int32_t classId) {
    auto it = idToTypes_.find(classId);
    return it == idToTypes_.end() ? nullptr : it->second;
}

} // namespace Core
