#include "Runtime/Dictionary.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Exception.h"

#include "ContainerChecks.h"
#include "InternTable.h"

namespace Runtime {

namespace {

// The receiver of a method found on a dictionary's own descriptor is that dictionary, so no checked cast is
// needed.
Dictionary& Self(Value& self) {
    return static_cast<Dictionary&>(*std::get<ObjectPtr>(self.Data()));
}

// The dictionary operations the script bridge calls by name. TryGetValue leaves the value in its second
// argument. The key and value collections are new arrays in enumeration order.
std::vector<Method> DictionaryMethods(const Type& key, const Type& value) {
    const Type* k = &key;
    const Type* v = &value;
    using Args = std::span<Value>;
    return {
        {"get_Item", {k}, [](Value& s, Args x) -> Value { return Self(s).Get(x[0]); }},
        {"set_Item", {k, v}, [](Value& s, Args x) -> Value { return Self(s).Set(x[0], x[1]), Value(); }},
        {"get_Count", {}, [](Value& s, Args) -> Value { return Self(s).Count(); }},
        {"Add", {k, v}, [](Value& s, Args x) -> Value { return Self(s).Add(x[0], x[1]), Value(); }},
        {"TryGetValue", {k, v}, [](Value& s, Args x) -> Value { return Self(s).TryGetValue(x[0], x[1]); }},
        {"Clear", {}, [](Value& s, Args) -> Value { return Self(s).Clear(), Value(); }},
        {"ContainsKey", {k}, [](Value& s, Args x) -> Value { return Self(s).ContainsKey(x[0]); }},
        {"ContainsValue", {v}, [](Value& s, Args x) -> Value { return Self(s).ContainsValue(x[0]); }},
        {"Remove", {k}, [](Value& s, Args x) -> Value { return Self(s).Remove(x[0]); }},
        {"get_Keys", {}, [](Value& s, Args) -> Value { return Self(s).GetKeys(); }},
        {"get_Values", {}, [](Value& s, Args) -> Value { return Self(s).GetValues(); }},
        {"GetEnumerator", {}, [](Value& s, Args) -> Value { return Self(s).GetEnumerator().ToValue(); }},
    };
}

} // namespace

const Type& Type::DictionaryOf(const Type& key, const Type& value) {
    static auto& table = InternTable<std::pair<const Type*, const Type*>, struct DictionaryTypes>::Instance();
    return table.Get({&key, &value}, [&] {
        auto type = std::make_unique<Type>("Dictionary<" + key.Name() + "," + value.Name() + ">",
                                           TypeKind::Dictionary, &Object::StaticType(),
                                           &DictionaryDefinition(), std::vector<const Type*>{&key, &value});
        type->WithMethods(DictionaryMethods(key, value));
        return type;
    });
}

Dictionary::Dictionary(Token, const Type& dictionaryType, int32_t capacity) : type_(&dictionaryType) {
    slots_.reserve(static_cast<size_t>(capacity));
    index_.reserve(static_cast<size_t>(capacity));
}

DictionaryPtr Dictionary::Create(const Type& keyType, const Type& valueType, int32_t capacity) {
    ContainerChecks::NonNegative(capacity, "capacity");
    const Type& type = Type::DictionaryOf(keyType, valueType);
    ContainerChecks::ClosedArgument(keyType, type);
    ContainerChecks::ClosedArgument(valueType, type);
    return std::make_shared<Dictionary>(Token{}, type, capacity);
}

void Dictionary::CheckKey(const Value& key) const {
    if (key.IsNull())
        throw Exception("Value cannot be null.\nParameter name: key", ExceptionKind::ArgumentNull);
}

void Dictionary::Add(Value key, Value value) {
    Insert(std::move(key), std::move(value), false);
}

void Dictionary::Set(Value key, Value value) {
    Insert(std::move(key), std::move(value), true);
}

void Dictionary::Insert(Value key, Value value, bool replace) {
    CheckKey(key);
    key.CheckInstanceOf(KeyType());
    value.CheckInstanceOf(ValueType());
    if (auto it = index_.find(key); it != index_.end()) {
        if (!replace)
            throw Exception("An item with the same key has already been added.", ExceptionKind::Argument);
        slots_[it->second].entry.value = std::move(value);
        ++version_;
        return;
    }
    slots_.push_back(Slot{Entry{key, std::move(value)}, true});
    index_.emplace(std::move(key), slots_.size() - 1);
    ++version_;
}

const Value* Dictionary::Find(const Value& key) const {
    CheckKey(key);
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second].entry.value;
}

const Value& Dictionary::Get(const Value& key) const {
    if (const Value* v = Find(key))
        return *v;
    throw Exception("The given key was not present in the dictionary.", ExceptionKind::KeyNotFound);
}

bool Dictionary::TryGetValue(const Value& key, Value& value) const {
    if (const Value* v = Find(key)) {
        value = *v;
        return true;
    }
    value = Value::Default(ValueType());
    return false;
}

bool Dictionary::ContainsValue(const Value& value) const {
    for (const auto& slot : slots_) {
        if (slot.live && slot.entry.value.Equals(value))
            return true;
    }
    return false;
}

bool Dictionary::Remove(const Value& key) {
    CheckKey(key);
    auto it = index_.find(key);
    if (it == index_.end())
        return false;
    Slot& slot = slots_[it->second];
    index_.erase(it);
    slot.live = false;
    slot.entry = Entry{};
    ++version_;
    if (slots_.size() > 8 && index_.size() < slots_.size() / 2)
        Compact();
    return true;
}

// Drops the dead slots; positions move, which is safe because the version has moved on with the removal
// and no enumerator may use its position again.
void Dictionary::Compact() {
    std::vector<Slot> live;
    live.reserve(index_.size());
    for (auto& slot : slots_) {
        if (slot.live)
            live.push_back(std::move(slot));
    }
    slots_ = std::move(live);
    for (size_t i = 0; i < slots_.size(); ++i)
        index_[slots_[i].entry.key] = i;
}

void Dictionary::Clear() {
    slots_.clear();
    index_.clear();
    ++version_;
}

ArrayPtr Dictionary::GetKeys() const {
    std::vector<Value> keys;
    keys.reserve(index_.size());
    ForEach([&](const Value& k, const Value&) { keys.push_back(k); });
    return Array::FromValues(KeyType(), std::move(keys));
}

ArrayPtr Dictionary::GetValues() const {
    std::vector<Value> values;
    values.reserve(index_.size());
    ForEach([&](const Value&, const Value& v) { values.push_back(v); });
    return Array::FromValues(ValueType(), std::move(values));
}

DictionaryEnumerator Dictionary::GetEnumerator() const {
    return DictionaryEnumerator(std::static_pointer_cast<const Dictionary>(shared_from_this()));
}

} // namespace Runtime
