#pragma once

#include "Runtime/Object.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Runtime {

class Array;
using ArrayPtr = std::shared_ptr<Array>;

// A one-dimensional array of fixed length whose elements are Values of one element type. Scripts,
// bindings and the engine share the one object; Of<T>() is a typed view for C++ code.
// Not synchronised: it belongs to the main thread, as the scripts that share it do.
class Array : public Object {
public:
    // Its descriptor is "Array", the base of every array type; GetType() gives the constructed one.
    static const Type& StaticType() { return Type::ArrayBase(); }
    const Type& GetType() const override { return *type_; }

    // `length` elements at the element type's default. A negative length raises.
    static ArrayPtr Create(const Type& elementType, int32_t length);
    template <class T> static ArrayPtr Create(int32_t length) { return Create(TypeOf<T>(), length); }
    // The values in order, each checked against the element type.
    static ArrayPtr FromValues(const Type& elementType, std::vector<Value> values);

    const Type& ElementType() const noexcept { return *type_->ElementType(); }
    int32_t Length() const noexcept { return static_cast<int32_t>(items_.size()); }

    // Index errors raise IndexOutOfRange; a value that is not of the element type raises InvalidCast.
    const Value& Get(int32_t index) const;
    void Set(int32_t index, Value value);
    template <class T> T Get(int32_t index) const { return Get(index).As<T>(); }

    // The first (last) index of the value among `count` elements from `start` (searching backwards from
    // `start` for LastIndexOf); -1 when absent. Ranges outside the array raise ArgumentOutOfRange.
    int32_t IndexOf(const Value& value) const { return IndexOf(value, 0, Length()); }
    int32_t IndexOf(const Value& value, int32_t start) const {
        return IndexOf(value, start, Length() - start);
    }
    int32_t IndexOf(const Value& value, int32_t start, int32_t count) const;
    int32_t LastIndexOf(const Value& value) const { return LastIndexOf(value, Length() - 1, Length()); }
    int32_t LastIndexOf(const Value& value, int32_t start) const {
        return LastIndexOf(value, start, start + 1);
    }
    int32_t LastIndexOf(const Value& value, int32_t start, int32_t count) const;
    // Binary search of a range sorted in the default order (Value::Compare): the index of an equal
    // element, else the bitwise complement of the index of the first larger one.
    int32_t BinarySearch(const Value& value) const { return BinarySearch(0, Length(), value); }
    int32_t BinarySearch(int32_t index, int32_t length, const Value& value) const;

    // Copies `count` elements from `sourceIndex` of `source` into this array at `destinationIndex`.
    void CopyFrom(const std::vector<Value>& source, int32_t sourceIndex, int32_t destinationIndex,
                  int32_t count);

    const std::vector<Value>& Items() const noexcept { return items_; }

    // A typed view: T-valued reads and writes of the same storage.
    template <class T> class View {
    public:
        explicit View(ArrayPtr array) : array_(std::move(array)) {}
        int32_t Length() const { return array_->Length(); }
        T operator[](int32_t index) const { return array_->Get(index).template As<T>(); }
        void Set(int32_t index, T value) { array_->Set(index, Value::From(std::move(value))); }
        const ArrayPtr& Array() const noexcept { return array_; }

    private:
        ArrayPtr array_;
    };
    template <class T> View<T> Of() { return View<T>(std::static_pointer_cast<Array>(shared_from_this())); }

    std::string ToString() const override { return type_->Name(); }

private:
    struct Token {};

public:
    // Use Create or FromValues; the token keeps the element checks from being bypassed.
    Array(Token, const Type& arrayType, std::vector<Value> items);

private:
    const Type* type_;
    std::vector<Value> items_;
};

} // namespace Runtime
