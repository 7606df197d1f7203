/*
 * Steps through the live slots of a dictionary and builds the type descriptors under which such an
 * enumerator is boxed into a Value. Each enumerator shares ownership of its dictionary, remembers
 * the version it started from and holds copies of the current key and value. Calls made by name
 * arrive through the method table attached to the constructed type, unbox the enumerator and go on
 * to the C++ methods. A change of the dictionary's version makes the next MoveNext throw.
 */
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"

#include "InternTable.h"

namespace Runtime {

const Type& Type::DictionaryEnumeratorDefinition() {
    static const Type type("DictionaryEnumerator", TypeKind::DictionaryEnumerator,
                           &BoxOpsOf<DictionaryEnumerator>());
    return type;
}

namespace {

// MoveNext advances a copy and stores it back, so the receiver keeps its position between calls.
// The current entry's key and value are read directly, with no entry value in between.
std::vector<Method> DictionaryEnumeratorMethods() {
    using Args = std::span<Value>;
    return {
        {"get_Key", {}, [](Value& s, Args) -> Value { return s.As<DictionaryEnumerator>().CurrentKey(); }},
        {"get_Value",
         {},
         [](Value& s, Args) -> Value { return s.As<DictionaryEnumerator>().CurrentValue(); }},
        {"MoveNext",
         {},
         [](Value& s, Args) -> Value {
             auto e = s.As<DictionaryEnumerator>();
             bool moved = e.MoveNext();
             // Reached only when MoveNext did not throw, so a failed step leaves the receiver as
             // it was.
             s = e.ToValue();
             return moved;
         }},
    };
}

} // namespace

const Type& Type::DictionaryEnumeratorOf(const Type& key, const Type& value) {
    static auto& table =
        InternTable<std::pair<const Type*, const Type*>, struct DictionaryEnumeratorTypes>::Instance();
    // Get runs the lambda before it returns, so capturing by reference is fine. It runs under the
    // table's non-recursive mutex, so nothing in it may ask for another dictionary enumerator
    // type.
    return table.Get({&key, &value}, [&] {
        auto type =
            std::make_unique<Type>("DictionaryEnumerator<" + key.Name() + "," + value.Name() + ">",
                                   TypeKind::DictionaryEnumerator, &BoxOpsOf<DictionaryEnumerator>(),
                                   &DictionaryEnumeratorDefinition(), std::vector<const Type*>{&key, &value});
        type->WithMethods(DictionaryEnumeratorMethods());
        return type;
    });
}

// The version is read through the member because the parameter is empty after the move, so
// dictionary_ must be declared ahead of version_. The pointer must not be null here.
DictionaryEnumerator::DictionaryEnumerator(std::shared_ptr<const Dictionary> dictionary)
    : dictionary_(std::move(dictionary)), version_(dictionary_->Version()) {
    Reset();
}

// Puts the current entry back to the defaults of the key and value types. It leaves slot_ alone,
// so it does not restart the walk.
void DictionaryEnumerator::Reset() {
    key_ = Value::Default(dictionary_->KeyType());
    value_ = Value::Default(dictionary_->ValueType());
}

bool DictionaryEnumerator::MoveNext() {
    const Dictionary& dictionary = CheckNotNull(dictionary_);
    if (version_ != dictionary.Version())
        throw Exception("Collection was modified; enumeration operation may not execute.",
                        ExceptionKind::InvalidOperation);
    // slot_ moves on before the live test, so a dead slot is passed once. With slots live, dead,
    // live, the first call takes slot 0, the second skips 1 and takes 2, and the third returns
    // false.
    while (slot_ < dictionary.slots_.size()) {
        const auto& slot = dictionary.slots_[slot_++];
        if (slot.live) {
            key_ = slot.entry.key;
            value_ = slot.entry.value;
            return true;
        }
    }
    // One past the end keeps the loop condition false, so further calls return false again while
    // the version still matches.
    slot_ = dictionary.slots_.size() + 1;
    Reset();
    return false;
}

// Without a dictionary there are no key and value types to name, so the open definition stands in.
const Type& DictionaryEnumerator::GetType() const {
    return dictionary_ ? Type::DictionaryEnumeratorOf(dictionary_->KeyType(), dictionary_->ValueType())
                       : Type::DictionaryEnumeratorDefinition();
}

Value DictionaryEnumerator::ToValue() const {
    return Value::FromBox(Box::Of(*this, GetType()));
}

} // namespace Runtime
