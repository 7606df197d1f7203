/*
 * Moves host values to and from the Lua stack. Objects and structs cross as userdata that carry
 * only an integer id, and the host-side pools map that id back to the object or the struct's
 * holder. PushMixed and TryGetMixed choose the route by class id: builtin kinds go to the typed
 * reads and pushes, registered types to the object or struct pool, and types without a class id
 * get special handling. The Get forms wrap the Try forms and raise where those return false.
 */
#include "Corlib/Lua/LuaMarshal.h"

#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaObjectPool.h"
#include "Corlib/Lua/Misc/LuaTypeHelp.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Foundation/Diagnostics.h"

#include <limits>

namespace Core {

using Orrin::Diagnostics;
using Runtime::Value;

void LuaMarshal::AssertMarshal(bool ok) {
    Diagnostics::Assert(ok);
}

void LuaMarshal::Push(const Runtime::Type& type) {
    // A type crosses to Lua as its plain integer class id, which TryGetSystemType maps back.
    Push(LuaSymbol::GetClassId(type));
}

bool LuaMarshal::TryGetSystemType(int32_t index, const Runtime::Type*& type) {
    int32_t classId = 0;
    bool ok = TryGetInt32(index, classId);
    type = ok ? LuaSymbol::GetType(classId) : nullptr;
    // An integer that names no registered type is a failure here, just like a slot that holds no
    // integer.
    return ok && type != nullptr;
}

const Runtime::Type* LuaMarshal::GetSystemType(int32_t index) {
    const Runtime::Type* type = nullptr;
    AssertMarshal(TryGetSystemType(index, type));
    return type;
}

void LuaMarshal::PushObject(const Runtime::ObjectPtr& value) {
    // The class id comes from the object's own runtime type, not from the pointer's static type.
    // For null the id is a mere filler, since the other overload pushes nil before using it.
    PushObject(value, value ? LuaSymbol::GetClassId(value->GetType()) : LuaClassId::None);
}

void LuaMarshal::PushObject(const Runtime::ObjectPtr& value, int32_t classId) {
    if (!value) {
        PushNil();
        return;
    }
    // An object already pooled is pushed again through its existing userdata, so repeated pushes
    // keep one identity in Lua. Only when it has no id, or corlib cannot push that id, does the
    // code go on to create a userdata.
    int32_t earlierId = LuaObjectPool::Lookup(value.get());
    if (earlierId != LuaUdPool::NULL_ID && nvkLua_PushUserData(classId, earlierId) != 0)
        return;
    // An in-out argument: it goes in as the earlier id and holds the id of the new userdata after
    // the create.
    int32_t objectId = earlierId;
    AssertMarshal(nvkLua_CreateUserData(classId, &objectId) != 0);
    // A collection inside the create may already have released the earlier userdata and emptied its
    // slot; the object is then pooled afresh.
    if (earlierId != LuaUdPool::NULL_ID && LuaObjectPool::Lookup(earlierId) == value)
        LuaObjectPool::OnObjectIdChanged(classId, earlierId, objectId);
    else
        LuaObjectPool::Add(value, objectId);
}

bool LuaMarshal::TryGetObject(int32_t index, int32_t classId, Runtime::ObjectPtr& value) {
    value = nullptr;
    int32_t objectId = 0;
    if (nvkLua_GetUserData(index, classId, &objectId) != 0) {
        // The userdata can exist while its pool slot is empty; that counts as a failure, not as a
        // null object.
        value = LuaObjectPool::Lookup(objectId);
        return value != nullptr;
    }
    // nil is no object, with success. A light userdata fails: no part of the host pushes one, and its
    // pointer names no pooled object.
    return IsNil(index);
}

Runtime::ObjectPtr LuaMarshal::GetObject(int32_t index, int32_t classId) {
    Runtime::ObjectPtr value;
    // Nil passes and gives a null object; a slot of another kind or class raises.
    AssertMarshal(TryGetObject(index, classId, value));
    return value;
}

void LuaMarshal::DeleteObject(int32_t index, int32_t classId) {
    int32_t objectId = 0;
    // The id has to be read first, as both the pool removal and the userdata deletion need it. Nil
    // gets no pass here, unlike in GetObject.
    AssertMarshal(nvkLua_GetUserData(index, classId, &objectId) != 0);
    LuaObjectPool::Remove(classId, objectId);
    AssertMarshal(nvkLua_DeleteUserData(classId, objectId) != 0);
}

// Makes a new userdata and pool entry on each push, with no search for an earlier one as
// PushObject does, so pushing equal structs twice gives two separate userdata. The returned holder
// gives the caller access to the pooled value.
std::shared_ptr<ILuaStruct> LuaMarshal::PushStruct(const Value& value) {
    const Runtime::Type* type = value.GetType();
    // An empty value has no type and hence no class id to create a userdata with.
    if (type == nullptr)
        Runtime::ThrowNullReference();
    int32_t objectId = 0;
    AssertMarshal(nvkLua_CreateUserData(LuaSymbol::GetClassId(*type), &objectId) != 0);
    return LuaStructPool::Add(value, *type, objectId);
}

// Nil is a failure here, unlike in TryGetObject, because a struct has no null form.
bool LuaMarshal::TryGetStruct(int32_t index, int32_t classId, std::shared_ptr<ILuaStruct>& value) {
    value = nullptr;
    int32_t objectId = 0;
    if (nvkLua_GetUserData(index, classId, &objectId) == 0)
        return false;
    value = LuaStructPool::Lookup(objectId);
    return value != nullptr;
}

std::shared_ptr<ILuaStruct> LuaMarshal::GetStruct(int32_t index, int32_t classId) {
    std::shared_ptr<ILuaStruct> value;
    AssertMarshal(TryGetStruct(index, classId, value));
    return value;
}

void LuaMarshal::DeleteStruct(int32_t index, int32_t classId) {
    int32_t objectId = 0;
    AssertMarshal(nvkLua_GetUserData(index, classId, &objectId) != 0);
    LuaStructPool::Remove(classId, objectId);
    AssertMarshal(nvkLua_DeleteUserData(classId, objectId) != 0);
}

namespace {

// The asserted read of one builtin kind, boxed as its host type.
template <class T> Value ReadBoxed(bool (*read)(int32_t, T&), int32_t index) {
    T value{};
    Diagnostics::Assert(read(index, value));
    return Value::From(value);
}

// A slot that doesn't convert to the requested kind raises instead of reporting false, so
// TryGetMixed can raise for builtin class ids too.
Value ReadBuiltin(int32_t index, int32_t classId) {
    switch (classId) {
    case LuaClassId::Bool:
        return ReadBoxed(&LuaMarshal::TryGetBool, index);
    case LuaClassId::Char:
        return ReadBoxed(&LuaMarshal::TryGetChar, index);
    case LuaClassId::Int8:
        return ReadBoxed(&LuaMarshal::TryGetInt8, index);
    case LuaClassId::Int16:
        return ReadBoxed(&LuaMarshal::TryGetInt16, index);
    case LuaClassId::Int32:
        return ReadBoxed(&LuaMarshal::TryGetInt32, index);
    case LuaClassId::Int64:
        return ReadBoxed(&LuaMarshal::TryGetInt64, index);
    case LuaClassId::UInt8:
        return ReadBoxed(&LuaMarshal::TryGetUInt8, index);
    case LuaClassId::UInt16:
        return ReadBoxed(&LuaMarshal::TryGetUInt16, index);
    case LuaClassId::UInt32:
        return ReadBoxed(&LuaMarshal::TryGetUInt32, index);
    case LuaClassId::UInt64:
        return ReadBoxed(&LuaMarshal::TryGetUInt64, index);
    case LuaClassId::Float:
        return ReadBoxed(&LuaMarshal::TryGetFloat, index);
    case LuaClassId::Double:
        return ReadBoxed(&LuaMarshal::TryGetDouble, index);
    case LuaClassId::String: {
        std::optional<std::string> text;
        Diagnostics::Assert(LuaMarshal::TryGetString(index, text));
        // A successful read may still carry no text, which becomes an empty value and not an empty
        // string.
        return text ? Value(*text) : Value();
    }
    case LuaClassId::Function: {
        std::shared_ptr<LuaFunction> function;
        Diagnostics::Assert(LuaMarshal::TryGetFunction(index, function));
        return Value(function);
    }
    case LuaClassId::Table: {
        std::shared_ptr<LuaTable> table;
        Diagnostics::Assert(LuaMarshal::TryGetTable(index, table));
        return Value(table);
    }
#define ORRIN_READ_MATH_KIND(T, NAME)                                                                        \
    case LuaClassId::NAME:                                                                                   \
        return ReadBoxed(&LuaMarshal::TryGet##NAME, index);
        // Expands to one case per math kind. PushMixed expands the same list, so a kind added
        // there is both read and pushed, provided LuaClassId and the TryGet functions have its
        // name.
        ORRIN_MATH_KINDS(ORRIN_READ_MATH_KIND)
#undef ORRIN_READ_MATH_KIND
    default: // Nil, LightUserData, Thread, UserData: nothing the host can hold.
        return Value();
    }
}

bool IsIntegerValue(const Value& value) {
    const Runtime::Type* type = value.GetType();
    return type != nullptr && LuaTypeHelp::IsInteger(*type);
}

// Widens an integer of any width to 64 bits. A uint64_t up to 9223372036854775807 fits and one
// more raises an overflow. The 0 branch lets the visitor compile for the other alternatives;
// callers test IsIntegerValue first.
int64_t IntegerOf(const Value& value) {
    return std::visit(
        [](const auto& v) -> int64_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, uint64_t>) {
                if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    throw Runtime::Exception("Value was either too large or too small for an Int32.",
                                             Runtime::ExceptionKind::Overflow);
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
                return static_cast<int64_t>(v);
            } else {
                return 0;
            }
        },
        value.Data());
}

// Refuses to truncate: 2147483647 passes, while 2147483648 raises an overflow instead of wrapping
// to a negative class id.
int32_t CheckedInt32(int64_t number) {
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        throw Runtime::Exception("Value was either too large or too small for an Int32.",
                                 Runtime::ExceptionKind::Overflow);
    return static_cast<int32_t>(number);
}

} // namespace

// Settles the class id first, then reads by it. The value is emptied at the start, so an early
// failure leaves nothing stale in it.
bool LuaMarshal::TryGetMixed(int32_t index, int32_t classId, const Runtime::Type* type, Value& value) {
    value = Value();
    // The caller accepts any object, so the slot's own class id replaces the requested one, and
    // the type is looked up again to match it.
    if (classId == LuaSymbol::SystemObjectId) {
        classId = GetClassId(index);
        if (classId == LuaClassId::None)
            return false;
        type = LuaSymbol::GetType(classId);
    } else if (classId == LuaClassId::None) {
        // A type without a class id can only be read from an integer, and only when it is the type
        // of types or an enum.
        Value number;
        if (!TryGetMixed(index, number) || !IsIntegerValue(number))
            return false;
        if (type == &Runtime::TypeOf<Runtime::Type>()) {
            // An id that names no type still succeeds, with an empty value, whereas
            // TryGetSystemType fails on it.
            const Runtime::Type* found = LuaSymbol::GetType(CheckedInt32(IntegerOf(number)));
            if (found != nullptr)
                value = Value::FromType(*found);
            return true;
        }
        if (type != nullptr && LuaTypeHelp::IsEnum(*type)) {
            // The number is not checked against the enum's members: 7 read for an enum type gives
            // an EnumValue of that type holding 7.
            value = Value(Runtime::EnumValue{type, IntegerOf(number)});
            return true;
        }
        return false;
    }
    if (classId < 0)
        return false;
    // Ids from Count upwards belong to registered types. The type is needed to tell which pool
    // holds the value: reference types are in the object pool, value types in the struct pool.
    if (classId >= LuaClassId::Count) {
        if (type == nullptr)
            return false;
        if (!type->IsValueType()) {
            Runtime::ObjectPtr object;
            bool ok = TryGetObject(index, classId, object);
            value = Value(object);
            return ok;
        }
        std::shared_ptr<ILuaStruct> holder;
        if (!TryGetStruct(index, classId, holder))
            return false;
        // Hands out the value inside the pooled holder, not the holder itself.
        value = holder->GetObject();
        return true;
    }
    value = ReadBuiltin(index, classId);
    return true;
}

Value LuaMarshal::GetMixed(int32_t index) {
    Value value;
    AssertMarshal(TryGetMixed(index, value));
    return value;
}

Value LuaMarshal::GetMixed(int32_t index, int32_t classId) {
    Value value;
    AssertMarshal(TryGetMixed(index, classId, value));
    return value;
}

Value LuaMarshal::GetMixed(int32_t index, const Runtime::Type& type) {
    Value value;
    AssertMarshal(TryGetMixed(index, type, value));
    return value;
}

Value LuaMarshal::GetMixed(int32_t index, int32_t classId, const Runtime::Type* type) {
    Value value;
    AssertMarshal(TryGetMixed(index, classId, type, value));
    return value;
}

// The counterpart of TryGetMixed: it takes the class id from the value's own type and pushes by
// it. Each case must unbox with As to the exact host type, since that type selects the Push
// overload.
void LuaMarshal::PushMixed(const Value& value) {
    const Runtime::Type* type = value.GetType();
    if (type == nullptr) {
        PushNil();
        return;
    }
    int32_t classId = LuaSymbol::GetClassId(*type);
    switch (classId) {
    case LuaClassId::None:
        // A value that is itself a type has no class id of its own, so it is pushed as the class
        // id of the type it names. Other values of unregistered types raise.
        if (const auto* asType = std::get_if<const Runtime::Type*>(&value.Data())) {
            Push(**asType);
            return;
        }
        Diagnostics::RaiseException("Unkown type. type={0}", type->Name());
    case LuaClassId::LightUserData:
    case LuaClassId::Thread:
    case LuaClassId::UserData:
        Diagnostics::RaiseException("Unsupport type. classId={0}", classId);
    case LuaClassId::Bool:
        return Push(value.As<bool>());
    case LuaClassId::Char:
        return Push(value.As<char16_t>());
    case LuaClassId::Int8:
        return Push(value.As<int8_t>());
    case LuaClassId::Int16:
        return Push(value.As<int16_t>());
    case LuaClassId::Int32:
        // An enum can arrive under the Int32 class id but holds its number in 64 bits, so the
        // range is checked before narrowing: 5000000000 raises an invalid cast, while -1 is pushed
        // as it is.
        if (const auto* e = std::get_if<Runtime::EnumValue>(&value.Data())) {
            if (e->value < std::numeric_limits<int32_t>::min() ||
                e->value > std::numeric_limits<int32_t>::max())
                throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
            return Push(static_cast<int32_t>(e->value));
        }
        return Push(value.As<int32_t>());
    case LuaClassId::Int64:
        return Push(value.As<int64_t>());
    case LuaClassId::UInt8:
        return Push(value.As<uint8_t>());
    case LuaClassId::UInt16:
        return Push(value.As<uint16_t>());
    case LuaClassId::UInt32:
        return Push(value.As<uint32_t>());
    case LuaClassId::UInt64:
        return Push(value.As<uint64_t>());
    case LuaClassId::Float:
        return Push(value.As<float>());
    case LuaClassId::Double:
        return Push(value.As<double>());
    case LuaClassId::String:
        return Push(value.As<std::string>());
    case LuaClassId::Function:
        return Push(static_cast<const LuaFunction&>(*value.As<std::shared_ptr<LuaFunction>>()));
    case LuaClassId::Table:
        return Push(static_cast<const LuaTable&>(*value.As<std::shared_ptr<LuaTable>>()));
#define ORRIN_PUSH_MATH_KIND(T, NAME)                                                                        \
    case LuaClassId::NAME:                                                                                   \
        return Push(value.As<Engine::T>());
        ORRIN_MATH_KINDS(ORRIN_PUSH_MATH_KIND)
#undef ORRIN_PUSH_MATH_KIND
    default:
        // Splits registered types as TryGetMixed does, so a pushed value is later looked up in the
        // pool it went into.
        if (type->IsValueType()) {
            PushStruct(value);
            return;
        }
        PushObject(value.As<Runtime::ObjectPtr>());
        return;
    }
}

} // namespace Core
