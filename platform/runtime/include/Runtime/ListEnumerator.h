#pragma once

#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>

namespace Runtime {

class List;

// The enumerator of a List: a value type, so every copy advances on its own. It sees the list as it was
// when taken; after the list changes, MoveNext raises an invalid-operation exception.
class ListEnumerator {
public:
    ListEnumerator() = default;
    explicit ListEnumerator(std::shared_ptr<const List> list);

    // Moves to the next element; false past the last. A default-constructed enumerator has no list and
    // raises a null reference.
    bool MoveNext();
    // The element at the position; the element type's default before the first MoveNext and after the last.
    const Value& Current() const noexcept { return current_; }

    // ListEnumeratorOf(the element type); for a default-constructed enumerator the generic definition.
    const Type& GetType() const;
    // The enumerator boxed as its own run-time type, as it is handed to scripts.
    Value ToValue() const;

    bool operator==(const ListEnumerator& other) const {
        return list_ == other.list_ && index_ == other.index_ && version_ == other.version_;
    }

private:
    std::shared_ptr<const List> list_;
    int32_t index_ = 0;
    uint32_t version_ = 0;
    Value current_;
};

} // namespace Runtime

// TypeOf<ListEnumerator>() is the generic definition; each value knows its constructed type (GetType()).
template <> struct Runtime::TypeDescriptor<Runtime::ListEnumerator> {
    static const ::Runtime::Type& Get() { return ::Runtime::Type::ListEnumeratorDefinition(); }
};
