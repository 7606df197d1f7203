#pragma once

#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Runtime {

class Dictionary;

// The enumerator of a Dictionary: a value type, so every copy advances on its own. After the dictionary
// changes, MoveNext raises an invalid-operation exception.
class DictionaryEnumerator {
public:
    DictionaryEnumerator() = default;
    explicit DictionaryEnumerator(std::shared_ptr<const Dictionary> dictionary);

    // Moves to the next entry; false past the last. A default-constructed enumerator raises a null
    // reference.
    bool MoveNext();
    // The key and value of the current entry; the types' defaults before the first MoveNext and after
    // the last.
    const Value& CurrentKey() const noexcept { return key_; }
    const Value& CurrentValue() const noexcept { return value_; }

    // DictionaryEnumeratorOf(key type, value type); the generic definition for a default-constructed one.
    const Type& GetType() const;
    // The enumerator boxed as its own run-time type, as it is handed to scripts.
    Value ToValue() const;

    bool operator==(const DictionaryEnumerator& other) const {
        return dictionary_ == other.dictionary_ && slot_ == other.slot_ && version_ == other.version_;
    }

private:
    void Reset();

    std::shared_ptr<const Dictionary> dictionary_;
    size_t slot_ = 0;
    uint32_t version_ = 0;
    Value key_;
    Value value_;
};

} // namespace Runtime

// TypeOf<DictionaryEnumerator>() is the generic definition; each value knows its constructed type
// (GetType()).
template <> struct Runtime::TypeDescriptor<Runtime::DictionaryEnumerator> {
    static const ::Runtime::Type& Get() { return ::Runtime::Type::DictionaryEnumeratorDefinition(); }
};
