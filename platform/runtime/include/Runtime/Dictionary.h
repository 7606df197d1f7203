#pragma once

#include "Runtime/Array.h"
#include "Runtime/Object.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Runtime {

class Dictionary;
class DictionaryEnumerator;
using DictionaryPtr = std::shared_ptr<Dictionary>;

// A map from keys of one type to values of another, shared by scripts, bindings and the engine. It
// enumerates in insertion order (a replaced value keeps its key's place), which is the order the
// documents read into it keep. Every change moves its version on and invalidates its enumerators.
// Not synchronised: it belongs to the main thread, as the scripts that share it do.
class Dictionary : public Object {
public:
    // Its descriptor is "Dictionary", the generic definition; GetType() gives the constructed one.
    static const Type& StaticType() { return Type::DictionaryDefinition(); }
    const Type& GetType() const override { return *type_; }

    static DictionaryPtr Create(const Type& keyType, const Type& valueType, int32_t capacity = 0);
    template <class K, class V> static DictionaryPtr Create(int32_t capacity = 0) {
        return Create(TypeOf<K>(), TypeOf<V>(), capacity);
    }

    const Type& KeyType() const noexcept { return *type_->GenericArguments()[0]; }
    const Type& ValueType() const noexcept { return *type_->GenericArguments()[1]; }
    int32_t Count() const noexcept { return static_cast<int32_t>(count_); }
    uint32_t Version() const noexcept { return version_; }

    // A null key raises ArgumentNull; a key or value not of its type raises InvalidCast.
    // Add raises Argument for a key already present; Set adds or replaces.
    void Add(Value key, Value value);
    void Set(Value key, Value value);
    // The value of a key; an absent key raises KeyNotFound.
    const Value& Get(const Value& key) const;
    template <class T> T Get(const Value& key) const { return Get(key).As<T>(); }
    // The value of a key, or the value type's default when it is absent.
    bool TryGetValue(const Value& key, Value& value) const;
    // The stored value, or null when the key is absent.
    const Value* Find(const Value& key) const;

    bool ContainsKey(const Value& key) const { return Find(key) != nullptr; }
    bool ContainsValue(const Value& value) const;
    bool Remove(const Value& key);
    void Clear();

    // New arrays of the key (value) type holding every key (value) in enumeration order.
    ArrayPtr GetKeys() const;
    ArrayPtr GetValues() const;

    // An enumerator positioned before the first entry.
    DictionaryEnumerator GetEnumerator() const;

    struct Entry {
        Value key;
        Value value;
    };
    // Calls f(key, value) for each entry in enumeration order; f must not change the dictionary.
    template <class F> void ForEach(F&& f) const {
        for (const auto& slot : slots_) {
            if (slot.live)
                f(slot.entry.key, slot.entry.value);
        }
    }

    // A typed view of the same dictionary for C++ code.
    template <class K, class V> class View {
    public:
        explicit View(DictionaryPtr dictionary) : dictionary_(std::move(dictionary)) {}
        int32_t Count() const { return dictionary_->Count(); }
        V Get(const K& key) const { return dictionary_->Get(Value::From(key)).template As<V>(); }
        bool TryGetValue(const K& key, V& value) const {
            Runtime::Value v;
            if (!dictionary_->TryGetValue(Value::From(key), v))
                return false;
            value = v.template As<V>();
            return true;
        }
        void Set(K key, V value) {
            dictionary_->Set(Value::From(std::move(key)), Value::From(std::move(value)));
        }
        void Add(K key, V value) {
            dictionary_->Add(Value::From(std::move(key)), Value::From(std::move(value)));
        }
        bool ContainsKey(const K& key) const { return dictionary_->ContainsKey(Value::From(key)); }
        bool Remove(const K& key) { return dictionary_->Remove(Value::From(key)); }
        const DictionaryPtr& Dictionary() const noexcept { return dictionary_; }

    private:
        DictionaryPtr dictionary_;
    };
    template <class K, class V> View<K, V> Of() {
        return View<K, V>(std::static_pointer_cast<Dictionary>(shared_from_this()));
    }

    std::string ToString() const override { return type_->Name(); }

private:
    struct Token {};

public:
    Dictionary(Token, const Type& dictionaryType, int32_t capacity);

private:
    friend class DictionaryEnumerator;

    // An entry keeps its key's hash, so that growing the index or compacting never hashes a key again
    // and a probe compares a hash before it compares keys.
    struct Slot {
        Entry entry;
        uint32_t hash;
        bool live;
    };
    static constexpr uint32_t EMPTY = UINT32_MAX;
    // Up to this many slots a scan of them is faster than an index, and small dictionaries (the records
    // of a document) need none.
    static constexpr size_t SCAN_LIMIT = 8;

    static uint32_t HashOf(const Value& key);
    void CheckKey(const Value& key) const;
    void Insert(Value key, Value value, bool replace);
    // The slot holding the key, or EMPTY.
    uint32_t Locate(const Value& key, uint32_t hash) const;
    // Makes room in the index for one more entry before the slot is added, so that adding the slot and
    // indexing it cannot fail half-way.
    void ReserveOne();
    // A free index with room for `entries`, and the index taken over and filled with every live slot.
    static std::vector<uint32_t> FreshIndex(size_t entries);
    void Adopt(std::vector<uint32_t> index) noexcept;
    void Place(uint32_t slot) noexcept;
    void Unplace(uint32_t slot) noexcept;
    void Compact();

    const Type* type_;
    // Entries in insertion order; a removed entry leaves a dead slot until the next compaction.
    std::vector<Slot> slots_;
    // Open addressing with linear probing over slot numbers (EMPTY where free), a power of two in size
    // and at most half full; empty while the slots are few enough to scan.
    std::vector<uint32_t> index_;
    size_t count_ = 0;
    uint32_t version_ = 0;
};

} // namespace Runtime
