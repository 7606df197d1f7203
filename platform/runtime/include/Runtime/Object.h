#pragma once

#include "Runtime/Type.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Runtime {

// Root of every host and engine object. Objects live in std::shared_ptr; identity is the address.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    static const Type& StaticType();
    virtual const Type& GetType() const { return StaticType(); }

    virtual bool Equals(const Object* other) const { return this == other; }
    virtual size_t GetHashCode() const { return std::hash<const void*>{}(this); }
    virtual std::string ToString() const { return GetType().Name(); }
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace Runtime
