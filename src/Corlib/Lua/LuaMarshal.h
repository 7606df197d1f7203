#pragma once

#include "Corlib/Lua/LuaMath.h"
#include "Corlib/Lua/Misc/ILuaStruct.h"
#include "Corlib/Lua/Misc/LuaObjectPool.h"
#include "Corlib/Lua/Misc/LuaStruct.h"
#include "Corlib/Lua/Misc/LuaStructPool.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Runtime/Object.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Core {

// Values of any kind by class id or host type: host objects as their one pooled userdata, struct values
// in a new holder per push, types as their class ids, enumerations as integers, and the mixed read and
// push that choose among these and the plain and math kinds. Collection hooks may run inside any push
// and release pool entries; every operation here tolerates that.
class LuaMarshal : public LuaMath {
public:
    using LuaMath::Push;

    // Types travel as their class ids; a type the table does not know pushes 0.
    static void Push(const Runtime::Type& type);
    // The int32 at `index` as the type registered under it.
    static bool TryGetSystemType(int32_t index, const Runtime::Type*& type);
    static const Runtime::Type* GetSystemType(int32_t index);

    // Objects. The class id is that of the object's run-time type.
    static void PushObject(const Runtime::ObjectPtr& value);
    // The same under a given class id: an object of a kind without a script class of its own that
    // scripts hold as one of its bound bases.
    static void PushObject(const Runtime::ObjectPtr& value, int32_t classId);
    // nil reads as none, with success; a light userdata or a userdata of another class fails.
    static bool TryGetObject(int32_t index, int32_t classId, Runtime::ObjectPtr& value);
    static bool TryGetObject(int32_t index, const Runtime::Type& type, Runtime::ObjectPtr& value) {
        return TryGetObject(index, LuaSymbol::GetClassId(type), value);
    }
    // A pooled object of another type than T raises an invalid-cast exception.
    template <class T> static bool TryGetObject(int32_t index, std::shared_ptr<T>& value);
    static Runtime::ObjectPtr GetObject(int32_t index, int32_t classId);
    static Runtime::ObjectPtr GetObject(int32_t index, const Runtime::Type& type) {
        return GetObject(index, LuaSymbol::GetClassId(type));
    }
    template <class T> static std::shared_ptr<T> GetObject(int32_t index);
    // Releases the object userdata at `index`: what an object class's collection hook calls.
    static void DeleteObject(int32_t index, int32_t classId);
    static void DeleteObject(int32_t index, const Runtime::Type& type) {
        DeleteObject(index, LuaSymbol::GetClassId(type));
    }
    template <class T> static void DeleteObject(int32_t index) {
        DeleteObject(index, LuaSymbol::GetClassId<T>());
    }

    // Structs: every push makes a new userdata holding a copy; the holder is returned.
    static std::shared_ptr<ILuaStruct> PushStruct(const Runtime::Value& value);
    template <class T> static std::shared_ptr<LuaStruct<T>> PushStruct(const T& value);
    // The holder itself, so a write to its Value changes the script's value. nil fails.
    static bool TryGetStruct(int32_t index, int32_t classId, std::shared_ptr<ILuaStruct>& value);
    static bool TryGetStruct(int32_t index, const Runtime::Type& type, std::shared_ptr<ILuaStruct>& value) {
        return TryGetStruct(index, LuaSymbol::GetClassId(type), value);
    }
    template <class T> static bool TryGetStruct(int32_t index, std::shared_ptr<LuaStruct<T>>& value);
    static std::shared_ptr<ILuaStruct> GetStruct(int32_t index, int32_t classId);
    static std::shared_ptr<ILuaStruct> GetStruct(int32_t index, const Runtime::Type& type) {
        return GetStruct(index, LuaSymbol::GetClassId(type));
    }
    template <class T> static std::shared_ptr<LuaStruct<T>> GetStruct(int32_t index);
    static void DeleteStruct(int32_t index, int32_t classId);
    static void DeleteStruct(int32_t index, const Runtime::Type& type) {
        DeleteStruct(index, LuaSymbol::GetClassId(type));
    }
    template <class T> static void DeleteStruct(int32_t index) {
        DeleteStruct(index, LuaSymbol::GetClassId<T>());
    }

    // The mixed read of the value at `index` as class `classId` with host type `type`. Reads of builtin
    // kinds are asserted; objects, structs, types and enumerations of another kind report false.
    static bool TryGetMixed(int32_t index, int32_t classId, const Runtime::Type* type, Runtime::Value& value);
    static bool TryGetMixed(int32_t index, int32_t classId, Runtime::Value& value) {
        return TryGetMixed(index, classId, LuaSymbol::GetType(classId), value);
    }
    static bool TryGetMixed(int32_t index, const Runtime::Type& type, Runtime::Value& value) {
        return TryGetMixed(index, LuaSymbol::GetClassId(type), &type, value);
    }
    // Any value, as whatever it is.
    static bool TryGetMixed(int32_t index, Runtime::Value& value) {
        return TryGetMixed(index, LuaSymbol::SystemObjectId, &Runtime::Object::StaticType(), value);
    }
    // Read as T and converted to it; T's zero or none on failure and for nil.
    template <class T> static bool TryGetMixed(int32_t index, T& value);
    static bool TryGet(int32_t index, int32_t classId, Runtime::Value& value) {
        return TryGetMixed(index, classId, value);
    }
    static bool TryGet(int32_t index, const Runtime::Type& type, Runtime::Value& value) {
        return TryGetMixed(index, type, value);
    }
    template <class T> static bool TryGet(int32_t index, T& value) { return TryGetMixed(index, value); }

    static Runtime::Value GetMixed(int32_t index);
    static Runtime::Value GetMixed(int32_t index, int32_t classId);
    static Runtime::Value GetMixed(int32_t index, const Runtime::Type& type);
    static Runtime::Value GetMixed(int32_t index, int32_t classId, const Runtime::Type* type);
    template <class T> static T GetMixed(int32_t index);
    static Runtime::Value Get(int32_t index, int32_t classId) { return GetMixed(index, classId); }
    static Runtime::Value Get(int32_t index, const Runtime::Type& type) { return GetMixed(index, type); }
    template <class T> static T Get(int32_t index) { return GetMixed<T>(index); }

    // Any host value in its script form: null as nil, plain and math kinds by value, enumerations as
    // Int32, types as class ids, objects by pool, value types in a new holder. A type the table does not
    // know raises "Unkown type. type={0}"; thread, light userdata and foreign userdata ids raise
    // "Unsupport type. classId={0}".
    static void PushMixed(const Runtime::Value& value);
    template <class T>
    requires(!std::is_arithmetic_v<T>) static void Push(const T& value) {
        PushMixed(Runtime::Value::From(value));
    }

    static bool IsUserData(int32_t index, const Runtime::Type& type, bool inherit) {
        return LuaMath::IsUserData(index, LuaSymbol::GetClassId(type), inherit);
    }
    template <class T> static bool IsUserData(int32_t index, bool inherit) {
        return LuaMath::IsUserData(index, LuaSymbol::GetClassId<T>(), inherit);
    }
    using LuaMath::IsUserData;

    // The host type a T is read under: the element of a shared_ptr, the string of an optional string.
    template <class T> static const Runtime::Type* HostTypeOf();
    // The value of a mixed read as T; null gives T's zero or none.
    template <class T> static T ConvertMixed(const Runtime::Value& value);

private:
    static void AssertMarshal(bool ok);
};

namespace Detail {
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
} // namespace Detail

template <class T> const Runtime::Type* LuaMarshal::HostTypeOf() {
    if constexpr (std::is_same_v<T, Runtime::Value>)
        return nullptr;
    else if constexpr (Detail::IsSharedPtr<T>::value)
        return &Runtime::TypeOf<typename T::element_type>();
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return &Runtime::TypeOf<std::string>();
    else if constexpr (std::is_same_v<T, const Runtime::Type*>)
        return &Runtime::TypeOf<Runtime::Type>();
    else
        return &Runtime::TypeOf<T>();
}

template <class T> T LuaMarshal::ConvertMixed(const Runtime::Value& value) {
    if constexpr (std::is_same_v<T, Runtime::Value>) {
        return value;
    } else {
        if (value.IsNull())
            return T{};
        if constexpr (std::is_enum_v<T>) {
            if (auto* e = std::get_if<Runtime::EnumValue>(&value.Data()))
                return static_cast<T>(e->value);
            return static_cast<T>(value.As<int32_t>());
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return value.As<std::string>();
        } else if constexpr (std::is_same_v<T, const Runtime::Type*>) {
            if (auto* type = std::get_if<const Runtime::Type*>(&value.Data()))
                return *type;
            throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
        } else {
            return value.As<T>();
        }
    }
}

template <class T> bool LuaMarshal::TryGetMixed(int32_t index, T& value) {
    Runtime::Value boxed;
    const Runtime::Type* type = HostTypeOf<T>();
    bool ok = type ? TryGetMixed(index, *type, boxed) : TryGetMixed(index, boxed);
    value = ok ? ConvertMixed<T>(boxed) : T{};
    return ok;
}

template <class T> T LuaMarshal::GetMixed(int32_t index) {
    T value{};
    AssertMarshal(TryGetMixed(index, value));
    return value;
}

template <class T> bool LuaMarshal::TryGetObject(int32_t index, std::shared_ptr<T>& value) {
    // The hot read of every bound call on an object: one native call and no copy beyond the result.
    value = nullptr;
    int32_t objectId = 0;
    if (nvkLua_GetUserData(index, LuaSymbol::GetClassId<T>(), &objectId) == 0)
        return IsNil(index);
    const Runtime::ObjectPtr* slot = LuaObjectPool::Peek(objectId);
    if (slot == nullptr)
        return false;
    // Most receivers are of the bound class itself: the exact type needs no search of the hierarchy.
    Runtime::Object* object = slot->get();
    T* typed = nullptr;
    if constexpr (Runtime::DescribesItself<T> && requires { static_cast<T*>(object); }) {
        if (object != nullptr && &object->GetType() == &Runtime::TypeOf<T>())
            typed = static_cast<T*>(object);
    }
    if (typed == nullptr)
        typed = dynamic_cast<T*>(object);
    if (typed == nullptr)
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    value = std::shared_ptr<T>(*slot, typed);
    return true;
}

template <class T> std::shared_ptr<T> LuaMarshal::GetObject(int32_t index) {
    std::shared_ptr<T> value;
    AssertMarshal(TryGetObject(index, value));
    return value;
}

template <class T> std::shared_ptr<LuaStruct<T>> LuaMarshal::PushStruct(const T& value) {
    int32_t id = 0;
    AssertMarshal(nvkLua_CreateUserData(LuaSymbol::GetClassId<T>(), &id) != 0);
    return LuaStructPool::Add(value, id);
}

template <class T> bool LuaMarshal::TryGetStruct(int32_t index, std::shared_ptr<LuaStruct<T>>& value) {
    value = nullptr;
    int32_t id = 0;
    if (nvkLua_GetUserData(index, LuaSymbol::GetClassId<T>(), &id) == 0)
        return false;
    value = LuaStructPool::Lookup<T>(id);
    return value != nullptr;
}

template <class T> std::shared_ptr<LuaStruct<T>> LuaMarshal::GetStruct(int32_t index) {
    std::shared_ptr<LuaStruct<T>> value;
    AssertMarshal(TryGetStruct(index, value));
    return value;
}

} // namespace Core
