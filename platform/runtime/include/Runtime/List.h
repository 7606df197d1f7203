#pragma once

#include "Runtime/Array.h"
#include "Runtime/Object.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Runtime {

class List;
class ListEnumerator;
using ListPtr = std::shared_ptr<List>;

// A growable list of Values of one element type, shared by scripts, bindings and the engine. Every
// change moves its version on, which invalidates the enumerators taken before it.
// Not synchronised: it belongs to the main thread, as the scripts that share it do.
class List : public Object {
public:
    // Its descriptor is "List", the generic definition; GetType() gives the constructed one.
    static const Type& StaticType() { return Type::ListDefinition(); }
    const Type& GetType() const override { return *type_; }

    static ListPtr Create(const Type& elementType, int32_t capacity = 0);
    template <class T> static ListPtr Create(int32_t capacity = 0) { return Create(TypeOf<T>(), capacity); }

    const Type& ElementType() const noexcept { return *type_->GenericArguments()[0]; }
    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    int32_t Capacity() const noexcept { return capacity_; }
    // A capacity below Count raises ArgumentOutOfRange.
    void SetCapacity(int32_t capacity);
    uint32_t Version() const noexcept { return version_; }

    // Index errors raise ArgumentOutOfRange; a value not of the element type raises InvalidCast and
    // leaves the list unchanged.
    const Value& Get(int32_t index) const;
    void Set(int32_t index, Value value);
    template <class T> T Get(int32_t index) const { return Get(index).As<T>(); }

    void Add(Value value);
    void Insert(int32_t index, Value value);
    bool Remove(const Value& value);
    void RemoveAt(int32_t index);
    void RemoveRange(int32_t index, int32_t count);
    void Clear();

    bool Contains(const Value& value) const { return IndexOf(value) >= 0; }
    int32_t IndexOf(const Value& value) const { return IndexOf(value, 0, Count()); }
    int32_t IndexOf(const Value& value, int32_t start) const;
    int32_t IndexOf(const Value& value, int32_t start, int32_t count) const;
    int32_t LastIndexOf(const Value& value) const;
    int32_t LastIndexOf(const Value& value, int32_t start) const;
    int32_t LastIndexOf(const Value& value, int32_t start, int32_t count) const;
    int32_t BinarySearch(const Value& value) const;

    // Copies the whole list, or `count` elements from `index`, into `array` at `arrayIndex`.
    void CopyTo(Array& array, int32_t arrayIndex = 0) const { CopyTo(0, array, arrayIndex, Count()); }
    void CopyTo(int32_t index, Array& array, int32_t arrayIndex, int32_t count) const;
    ArrayPtr ToArray() const;

    // An enumerator positioned before the first element.
    ListEnumerator GetEnumerator() const;

    const std::vector<Value>& Items() const noexcept { return items_; }

    // A typed view of the same list for C++ code.
    template <class T> class View {
    public:
        explicit View(ListPtr list) : list_(std::move(list)) {}
        int32_t Count() const { return list_->Count(); }
        T operator[](int32_t index) const { return list_->Get(index).template As<T>(); }
        void Add(T value) { list_->Add(Value::From(std::move(value))); }
        void Set(int32_t index, T value) { list_->Set(index, Value::From(std::move(value))); }
        const ListPtr& List() const noexcept { return list_; }

    private:
        ListPtr list_;
    };
    template <class T> View<T> Of() { return View<T>(std::static_pointer_cast<List>(shared_from_this())); }

    std::string ToString() const override { return type_->Name(); }

private:
    struct Token {};

public:
    List(Token, const Type& listType, int32_t capacity);

private:
    void Grow(size_t needed);
    void CheckIndex(int32_t index) const;

    const Type* type_;
    std::vector<Value> items_;
    int32_t capacity_;
    uint32_t version_ = 0;
};

} // namespace Runtime
