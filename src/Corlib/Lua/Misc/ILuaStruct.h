#pragma once

#include "Runtime/Object.h"
#include "Runtime/Value.h"

namespace Core {

// The mutable holder of a struct value that a script holds as userdata. The pool and every binding call
// that received the holder share it, so its value is the one copy the script sees.
class ILuaStruct : public Runtime::Object {
    ORRIN_OBJECT_TYPE(ILuaStruct)
public:
    // The held value's type.
    virtual const Runtime::Type& ValueType() const = 0;
    // A boxed copy of the held value.
    virtual Runtime::Value GetObject() const = 0;
    // Stores the unboxed value; a value of another type raises an invalid-cast exception.
    virtual void SetObject(const Runtime::Value& value) = 0;
};

} // namespace Core
