/*
 * Implements the struct holder for one C++ type, giving typed code direct access to the value and
 * untyped code boxed copies of it.
 */
#pragma once

#include "Corlib/Lua/Misc/ILuaStruct.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <utility>

namespace Core {

// The holder of a T that a script holds; bindings change Value in place.
template <class T> class LuaStruct final : public ILuaStruct {
public:
    T Value{};

    LuaStruct() = default;
    explicit LuaStruct(T value) : Value(std::move(value)) {}

    static const Runtime::Type& StaticType() {
        // One Type object per T, all with the same name, so tell them apart by address.
        static const Runtime::Type type("LuaStruct", Runtime::TypeKind::Object, &ILuaStruct::StaticType());
        return type;
    }
    const Runtime::Type& GetType() const override { return StaticType(); }

    const Runtime::Type& ValueType() const override { return Runtime::TypeOf<T>(); }
    Runtime::Value GetObject() const override { return Runtime::Value::From(Value); }
    // As<T> runs before the assignment, so a failed cast leaves the old value in place.
    void SetObject(const Runtime::Value& value) override { Value = value.As<T>(); }
};

} // namespace Core
