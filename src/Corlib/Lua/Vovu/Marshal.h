#pragma once

#include "Corlib/Lua/LuaMathKind.h"
#include "Corlib/Lua/Misc/LuaStruct.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Vovu/VovuBase.h"

#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Core::Binder {

// An output parameter of a bound member: not passed by the script, pushed after the result.
template <class T> struct Out { T Value{}; };

template <class T> using Bare = std::remove_cvref_t<T>;

template <class T> struct IsOut : std::false_type {};
template <class T> struct IsOut<Out<T>> : std::true_type {};

template <class T> struct IsStructHolder : std::false_type {};
template <class T> struct IsStructHolder<LuaStruct<T>> : std::true_type {};

template <class T> struct SharedElement { using type = void; };
template <class T> struct SharedElement<std::shared_ptr<T>> { using type = T; };

template <class T>
concept HostObject = std::derived_from<T, Runtime::Object>;

template <class T> struct MathId : std::integral_constant<int32_t, LuaClassId::None> {};
template <IsMathKind T> struct MathId<T> : std::integral_constant<int32_t, LuaMathKind<T>::ClassId> {};

template <class T> constexpr int32_t PlainId() {
    if constexpr (std::is_same_v<T, bool>)
        return LuaClassId::Bool;
    else if constexpr (std::is_same_v<T, char16_t>)
        return LuaClassId::Char;
    else if constexpr (std::is_same_v<T, int8_t>)
        return LuaClassId::Int8;
    else if constexpr (std::is_same_v<T, int16_t>)
        return LuaClassId::Int16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return LuaClassId::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return LuaClassId::Int64;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return LuaClassId::UInt8;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return LuaClassId::UInt16;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return LuaClassId::UInt32;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return LuaClassId::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return LuaClassId::Float;
    else if constexpr (std::is_same_v<T, double>)
        return LuaClassId::Double;
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
        return LuaClassId::String;
    else if constexpr (std::is_same_v<T, std::shared_ptr<LuaFunction>>)
        return LuaClassId::Function;
    else if constexpr (std::is_same_v<T, std::shared_ptr<LuaTable>>)
        return LuaClassId::Table;
    else if constexpr (std::is_same_v<T, void*>)
        return LuaClassId::LightUserData;
    else
        return MathId<T>::value;
}

template <class T> constexpr bool IsPlain = PlainId<T>() != LuaClassId::None;

// The direct read of each builtin kind, without the boxing of the mixed read.
inline bool TryRead(int32_t i, bool& v) {
    return Lua::TryGetBool(i, v);
}
inline bool TryRead(int32_t i, char16_t& v) {
    return Lua::TryGetChar(i, v);
}
inline bool TryRead(int32_t i, int8_t& v) {
    return Lua::TryGetInt8(i, v);
}
inline bool TryRead(int32_t i, int16_t& v) {
    return Lua::TryGetInt16(i, v);
}
inline bool TryRead(int32_t i, int32_t& v) {
    return Lua::TryGetInt32(i, v);
}
inline bool TryRead(int32_t i, int64_t& v) {
    return Lua::TryGetInt64(i, v);
}
inline bool TryRead(int32_t i, uint8_t& v) {
    return Lua::TryGetUInt8(i, v);
}
inline bool TryRead(int32_t i, uint16_t& v) {
    return Lua::TryGetUInt16(i, v);
}
inline bool TryRead(int32_t i, uint32_t& v) {
    return Lua::TryGetUInt32(i, v);
}
inline bool TryRead(int32_t i, uint64_t& v) {
    return Lua::TryGetUInt64(i, v);
}
inline bool TryRead(int32_t i, float& v) {
    return Lua::TryGetFloat(i, v);
}
inline bool TryRead(int32_t i, double& v) {
    return Lua::TryGetDouble(i, v);
}
inline bool TryRead(int32_t i, std::optional<std::string>& v) {
    return Lua::TryGetString(i, v);
}
inline bool TryRead(int32_t i, std::shared_ptr<LuaFunction>& v) {
    return Lua::TryGetFunction(i, v);
}
inline bool TryRead(int32_t i, std::shared_ptr<LuaTable>& v) {
    return Lua::TryGetTable(i, v);
}
inline bool TryRead(int32_t i, void*& v) {
    return Lua::TryGetLightUserData(i, v);
}
template <IsMathKind T> bool TryRead(int32_t i, T& v) {
    return Lua::TryGetMath(i, v);
}

// How a value of the bare type T crosses: its overload test, its read (raising the script's error text
// on failure) and its push. A parameter's reference or pointer form is handled by Param below.
template <class T> struct Value;

// bool, char, the integer and floating kinds, strings, script functions and tables, light userdata, the
// fifteen math values: each by its builtin class id.
template <class T>
requires IsPlain<T>
struct Value<T> {
    static constexpr int32_t ID = PlainId<T>();
    static bool Test(int32_t index) { return VovuBase::IS_ARG(index, ID); }
    static T Read(int32_t index) {
        if constexpr (std::is_same_v<T, std::string>) {
            std::optional<std::string> text;
            VovuBase::CheckRead(Lua::TryGetString(index, text), index, ID);
            return text ? std::move(*text) : std::string();
        } else {
            T value{};
            VovuBase::CheckRead(TryRead(index, value), index, ID);
            return value;
        }
    }
    static void Push(const T& value) {
        if constexpr (std::is_same_v<T, std::shared_ptr<LuaFunction>> ||
                      std::is_same_v<T, std::shared_ptr<LuaTable>>) {
            if (value)
                Lua::Push(*value);
            else
                Lua::PushNil();
        } else {
            Lua::Push(value);
        }
    }
};

// Enumerations cross as integers; their parameters have no overload test.
template <class T>
requires std::is_enum_v<T>
struct Value<T> {
    static bool Test(int32_t) { return true; }
    static T Read(int32_t index) { return VovuBase::GET_ENUM<T>(index); }
    static void Push(T value) { Lua::PushEnum(value); }
};

// Host types cross as their class ids.
template <> struct Value<const Runtime::Type*> {
    static bool Test(int32_t index) { return VovuBase::IS_SYSTEM_TYPE(index); }
    static const Runtime::Type* Read(int32_t index) { return VovuBase::GET_SYSTEM_TYPE(index); }
    static void Push(const Runtime::Type* type) {
        if (type)
            Lua::Push(*type);
        else
            Lua::Push(int32_t{0});
    }
};

// A parameter of the root class takes any argument, as whatever it is.
template <> struct Value<Runtime::Value> {
    static bool Test(int32_t index) { return VovuBase::IS_ARG(index, LuaSymbol::SystemObjectId); }
    static Runtime::Value Read(int32_t index) {
        Runtime::Value value;
        VovuBase::CheckRead(Lua::TryGetMixed(index, value), index, LuaSymbol::SystemObjectId);
        return value;
    }
    static void Push(const Runtime::Value& value) { Lua::PushMixed(value); }
};

// Host objects, containers and callbacks: nil or a userdata of the class or a subclass. Script
// functions and tables are host objects too, but cross as their own builtin kinds.
template <HostObject T>
requires(!IsPlain<std::shared_ptr<T>>) struct Value<std::shared_ptr<T>> {
    static int32_t Id() { return LuaSymbol::GetClassId<T>(); }
    static bool Test(int32_t index) { return VovuBase::IS_ARG(index, Id()); }
    static std::shared_ptr<T> Read(int32_t index) {
        std::shared_ptr<T> value;
        VovuBase::CheckRead(Lua::TryGetObject(index, value), index, Id());
        return value;
    }
    static void Push(const std::shared_ptr<T>& value) {
        if (value)
            Lua::PushMixed(Runtime::Value(std::static_pointer_cast<Runtime::Object>(value)));
        else
            Lua::PushNil();
    }
};

// The script's own struct value behind a parameter that changes it. A struct the binder pushed has a
// typed holder, changed in place; one that reached the script as a boxed value (an enumerator taken
// out of a list of objects) has a holder of the boxed value, which gets the changed copy back once the
// member returns.
template <class T> class HeldStruct {
public:
    explicit HeldStruct(std::shared_ptr<ILuaStruct> holder)
        : holder_(std::move(holder)), typed_(dynamic_cast<LuaStruct<T>*>(holder_.get())) {
        if (typed_ == nullptr)
            copy_ = holder_->GetObject().template As<T>();
    }
    T& Get() { return typed_ ? typed_->Value : *copy_; }
    void Commit() {
        if (typed_ == nullptr)
            holder_->SetObject(Runtime::Value::From(*copy_));
    }

private:
    std::shared_ptr<ILuaStruct> holder_;
    LuaStruct<T>* typed_;
    std::optional<T> copy_;
};

// Struct values: the script holds each in a holder; reads give the holder, pushes make a new one.
template <class T>
requires(!IsPlain<T> && !std::is_enum_v<T> && !HostObject<T> && !IsOut<T>::value && std::is_class_v<T> &&
         !std::is_same_v<T, Runtime::Value>) struct Value<T> {
    static int32_t Id() { return LuaSymbol::GetClassId<T>(); }
    static bool Test(int32_t index) { return VovuBase::IS_ARG(index, Id()); }
    // Either kind of holder.
    static std::shared_ptr<ILuaStruct> ReadAnyHolder(int32_t index) {
        std::shared_ptr<ILuaStruct> holder;
        VovuBase::CheckRead(Lua::TryGetStruct(index, Id(), holder), index, Id());
        return holder;
    }
    // The typed holder itself; a holder of a boxed value fails as a value of another type.
    static std::shared_ptr<LuaStruct<T>> ReadHolder(int32_t index) {
        std::shared_ptr<LuaStruct<T>> holder;
        VovuBase::CheckRead(Lua::TryGetStruct(index, holder), index, Id());
        return holder;
    }
    static T Read(int32_t index) {
        std::shared_ptr<ILuaStruct> holder = ReadAnyHolder(index);
        if (auto* typed = dynamic_cast<LuaStruct<T>*>(holder.get()))
            return typed->Value;
        return holder->GetObject().template As<T>();
    }
    static void Push(const T& value) { Lua::PushStruct(value); }
};

// A parameter of a bound member, in any of its C++ forms: what it counts as in the script's arguments,
// how it is tested and read, and what is handed to the member.
template <class P> struct Param {
    using T = Bare<P>;
    static constexpr int32_t SCRIPT_ARGS = 1;
    using Held = T;
    static bool Test(int32_t index) { return Value<T>::Test(index); }
    static Held Read(int32_t index) { return Value<T>::Read(index); }
    static P Pass(Held& held) { return static_cast<P>(held); }
};

// An object by reference: read as its pointer and checked, so a nil receiver raises instead of crashing.
template <class P>
requires std::is_reference_v<P> && HostObject<Bare<P>> &&(!IsStructHolder<Bare<P>>::value) struct Param<P> {
    using T = Bare<P>;
    static constexpr int32_t SCRIPT_ARGS = 1;
    using Held = std::shared_ptr<T>;
    static bool Test(int32_t index) { return Value<Held>::Test(index); }
    static Held Read(int32_t index) { return Value<Held>::Read(index); }
    static P Pass(Held& held) { return Runtime::CheckNotNull(held); }
};

// An object by pointer: nil passes null.
template <class P>
requires std::is_pointer_v<P> && HostObject<std::remove_cv_t<std::remove_pointer_t<P>>>
struct Param<P> {
    using T = std::remove_cv_t<std::remove_pointer_t<P>>;
    static constexpr int32_t SCRIPT_ARGS = 1;
    using Held = std::shared_ptr<T>;
    static bool Test(int32_t index) { return Value<Held>::Test(index); }
    static Held Read(int32_t index) { return Value<Held>::Read(index); }
    static P Pass(Held& held) { return held.get(); }
};

// A struct by non-const reference acts on the script's own value: the holder's.
template <class P>
requires std::is_lvalue_reference_v<P> &&
    (!std::is_const_v<std::remove_reference_t<P>>)&&(!HostObject<Bare<P>>)&&(!IsOut<Bare<P>>::value) &&
    (!IsStructHolder<Bare<P>>::value) && (!IsPlain<Bare<P>>)&&std::is_class_v<Bare<P>> struct Param<P> {
    using T = Bare<P>;
    static constexpr int32_t SCRIPT_ARGS = 1;
    using Held = HeldStruct<T>;
    static bool Test(int32_t index) { return Value<T>::Test(index); }
    static Held Read(int32_t index) { return Held(Value<T>::ReadAnyHolder(index)); }
    static P Pass(Held& held) { return held.Get(); }
    static void Commit(Held& held) { held.Commit(); }
};

// The holder itself.
template <class P>
requires IsStructHolder<Bare<P>>::value struct Param<P> {
    using T = decltype(Bare<P>::Value);
    static constexpr int32_t SCRIPT_ARGS = 1;
    using Held = std::shared_ptr<LuaStruct<T>>;
    static bool Test(int32_t index) { return Value<T>::Test(index); }
    static Held Read(int32_t index) { return Value<T>::ReadHolder(index); }
    static P Pass(Held& held) { return *held; }
};

// A script argument that the row reads itself: an element, key or value whose type is its container's,
// known only once the container has been read. It passes every overload test; take it by value.
struct Arg {
    int32_t Index;
};

template <class P>
requires std::is_same_v<P, Arg>
struct Param<P> {
    static constexpr int32_t SCRIPT_ARGS = 1;
    using Held = Arg;
    static bool Test(int32_t) { return true; }
    static Held Read(int32_t index) { return Arg{index}; }
    static P Pass(Held& held) { return held; }
};

// Output parameters take no script argument.
template <class P>
requires IsOut<Bare<P>>::value struct Param<P> {
    using Held = Bare<P>;
    static constexpr int32_t SCRIPT_ARGS = 0;
    static bool Test(int32_t) { return true; }
    static Held Read(int32_t) { return Held{}; }
    static P Pass(Held& held) { return held; }
};

// Pushes a member's result in its kind's way: references and raw object pointers as their values.
template <class R> void PushResult(R&& result) {
    using T = Bare<R>;
    if constexpr (std::is_pointer_v<T> && HostObject<std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using E = std::remove_cv_t<std::remove_pointer_t<T>>;
        Value<std::shared_ptr<E>>::Push(
            result ? std::static_pointer_cast<E>(const_cast<E*>(result)->shared_from_this()) : nullptr);
    } else if constexpr (std::is_same_v<T, const char*>) {
        Lua::Push(result);
    } else {
        Value<T>::Push(result);
    }
}

} // namespace Core::Binder
