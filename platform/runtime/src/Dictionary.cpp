#include "Runtime/Dictionary.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Exception.h"

#include "ContainerChecks.h"
#include "InternTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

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
    const auto entries = static_cast<size_t>(capacity);
    slots_.reserve(entries);
    if (entries > SCAN_LIMIT)
        Adopt(FreshIndex(entries));
}

DictionaryPtr Dictionary::Create(const Type& keyType, const Type& valueType, int32_t capacity) {
    ContainerChecks::NonNegative(capacity, "capacity");
    const Type& type = Type::DictionaryOf(keyType, valueType);
    ContainerChecks::ClosedArgument(keyType, type);
    ContainerChecks::ClosedArgument(valueType, type);
    return std::make_shared<Dictionary>(Token{}, type, capacity);
}

// Text keys, the common kind, are hashed and compared without the general dispatch over every kind of
// value; the hash is spread over the high bits, so that keys whose hashes differ only there (integers,
// which hash to themselves) do not share a position in the index.
uint32_t Dictionary::HashOf(const Value& key) {
    const auto* text = std::get_if<std::string>(&key.Data());
    const size_t hash = text ? std::hash<std::string>{}(*text) : key.GetHashCode();
    return static_cast<uint32_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ULL) >> 32);
}

namespace {

bool SameKey(const Value& key, const Value& stored) {
    if (const auto* text = std::get_if<std::string>(&key.Data())) {
        const auto* other = std::get_if<std::string>(&stored.Data());
        return other && *text == *other;
    }
    return key.Equals(stored);
}

} // namespace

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

uint32_t Dictionary::Locate(const Value& key, uint32_t hash) const {
    if (index_.empty()) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            const Slot& slot = slots_[i];
            if (slot.live && slot.hash == hash && SameKey(key, slot.entry.key))
                return static_cast<uint32_t>(i);
        }
        return EMPTY;
    }
    const size_t mask = index_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const uint32_t slot = index_[at];
        if (slot == EMPTY)
            return EMPTY;
        if (slots_[slot].hash == hash && SameKey(key, slots_[slot].entry.key))
            return slot;
    }
}

void Dictionary::Insert(Value key, Value value, bool replace) {
    CheckKey(key);
    key.CheckInstanceOf(KeyType());
    value.CheckInstanceOf(ValueType());
    const uint32_t hash = HashOf(key);
    if (const uint32_t found = Locate(key, hash); found != EMPTY) {
        if (!replace)
            throw Exception("An item with the same key has already been added.", ExceptionKind::Argument);
        slots_[found].entry.value = std::move(value);
        ++version_;
        return;
    }
    ReserveOne();
    slots_.push_back(Slot{Entry{std::move(key), std::move(value)}, hash, true});
    ++count_;
    if (!index_.empty())
        Place(static_cast<uint32_t>(slots_.size() - 1));
    ++version_;
}

void Dictionary::ReserveOne() {
    if (index_.empty() ? slots_.size() + 1 > SCAN_LIMIT : (count_ + 1) * 2 > index_.size())
        Adopt(FreshIndex(count_ + 1));
}

std::vector<uint32_t> Dictionary::FreshIndex(size_t entries) {
    size_t size = 16;
    while (size < entries * 2)
        size *= 2;
    return std::vector<uint32_t>(size, EMPTY);
}

// Indexes every live slot afresh; the index is allocated before, so this cannot fail half-way.
void Dictionary::Adopt(std::vector<uint32_t> index) noexcept {
    index_ = std::move(index);
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live)
            Place(static_cast<uint32_t>(i));
    }
}

void Dictionary::Place(uint32_t slot) noexcept {
    const size_t mask = index_.size() - 1;
    size_t at = slots_[slot].hash & mask;
    while (index_[at] != EMPTY)
        at = (at + 1) & mask;
    index_[at] = slot;
}

// Takes the slot out of the index and moves later members of its probe run back into the gap, so that
// every lookup still finds its key before it meets a free position.
void Dictionary::Unplace(uint32_t slot) noexcept {
    const size_t mask = index_.size() - 1;
    size_t gap = slots_[slot].hash & mask;
    while (index_[gap] != slot)
        gap = (gap + 1) & mask;
    for (size_t at = (gap + 1) & mask; index_[at] != EMPTY; at = (at + 1) & mask) {
        const size_t home = slots_[index_[at]].hash & mask;
        // The member may move back when its home is not inside the run (gap, at].
        if (((at - home) & mask) >= ((at - gap) & mask)) {
            index_[gap] = index_[at];
            gap = at;
        }
    }
    index_[gap] = EMPTY;
}

const Value* Dictionary::Find(const Value& key) const {
    CheckKey(key);
    const uint32_t found = Locate(key, HashOf(key));
    return found == EMPTY ? nullptr : &slots_[found].entry.value;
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
    const uint32_t found = Locate(key, HashOf(key));
    if (found == EMPTY)
        return false;
    if (!index_.empty())
        Unplace(found);
    Slot& slot = slots_[found];
    slot.live = false;
    slot.entry = Entry{};
    --count_;
    ++version_;
    if (slots_.size() > SCAN_LIMIT && count_ < slots_.size() / 2)
        Compact();
    return true;
}

// Drops the dead slots; positions move, which is safe because the version has moved on with the removal
// and no enumerator may use its position again.
void Dictionary::Compact() {
    std::vector<uint32_t> index = count_ > SCAN_LIMIT ? FreshIndex(count_) : std::vector<uint32_t>();
    std::erase_if(slots_, [](const Slot& slot) { return !slot.live; });
    // A dictionary that has shrunk a long way gives its memory back.
    slots_.shrink_to_fit();
    Adopt(std::move(index));
}

void Dictionary::Clear() {
    slots_.clear();
    index_.clear();
    count_ = 0;
    ++version_;
}

ArrayPtr Dictionary::GetKeys() const {
    std::vector<Value> keys;
    keys.reserve(count_);
    ForEach([&](const Value& k, const Value&) { keys.push_back(k); });
    return Array::FromValues(KeyType(), std::move(keys));
}

ArrayPtr Dictionary::GetValues() const {
    std::vector<Value> values;
    values.reserve(count_);
    ForEach([&](const Value&, const Value& v) { values.push_back(v); });
    return Array::FromValues(ValueType(), std::move(values));
}

DictionaryEnumerator Dictionary::GetEnumerator() const {
    return DictionaryEnumerator(std::static_pointer_cast<const Dictionary>(shared_from_this()));
}

} // namespace Runtime
