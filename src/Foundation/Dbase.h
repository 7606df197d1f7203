#pragma once

#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orrin {

class Dbase;
using DbasePtr = std::shared_ptr<Dbase>;

template <class T> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type {};

// A string-keyed record of loosely typed values that keeps insertion order; every configuration,
// version and notice file is read into one. Its inner map is a Dictionary<string, object> that Data()
// hands out as the same object.
class Dbase : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Dbase)
public:
    using Pair = std::pair<std::string, Runtime::Value>;

    Dbase();
    explicit Dbase(int32_t capacity);
    // Every pair of the map, in its order, stored through Set.
    explicit Dbase(const Runtime::Dictionary& db);
    // A shallow copy: nested values are shared.
    Dbase(const Dbase& db);
    // Pairs (paras[0], paras[1]), (paras[2], paras[3]), ... stored through Set; a pair whose key is not a
    // text is skipped and an odd last element is ignored.
    explicit Dbase(std::span<const Runtime::Value> paras);
    Dbase& operator=(const Dbase&) = delete;

    // The stored value, or null for a missing key.
    Runtime::Value Get(const std::string& key) const;
    // Typed read: T's default for a missing key or null; an enumeration from its member name, a decimal
    // text or a stored integer; a float from an int32 or a double; a std::vector<E> copied element by
    // element; anything else exactly as stored. Another kind raises an invalid-cast exception.
    template <class T> T Get(const std::string& key) const;
    // False with T's default for a missing key or null; otherwise the stored value exactly as T, and a
    // value of another kind raises an invalid-cast exception instead of answering false.
    template <class T> bool TryGet(const std::string& key, T& value) const;

    // Stores the value, replacing any value of the key in its place.
    virtual void Set(const std::string& key, Runtime::Value value);
    template <class T> void Set(const std::string& key, T value) {
        Set(key, Runtime::Value::From(std::move(value)));
    }
    // Adds replace as well: an add never fails on an existing key.
    template <class T> void Add(const std::string& key, T value) {
        Set(key, Runtime::Value::From(std::move(value)));
    }
    void Add(const Pair& item) { Set(item.first, item.second); }

    // The pair's value is ignored.
    bool ContainsKey(const std::string& key) const;
    bool Contains(const Pair& item) const { return ContainsKey(item.first); }
    bool Remove(const std::string& key);
    bool Remove(const Pair& item) { return Remove(item.first); }
    void Clear();

    int32_t Count() const noexcept { return data_->Count(); }
    std::vector<std::string> Keys() const;
    std::vector<Runtime::Value> Values() const;
    std::vector<Pair> Pairs() const;
    // Calls f(key, value) for each entry in order; f must not change the record.
    template <class F> void ForEach(F&& f) const {
        data_->ForEach(
            [&](const Runtime::Value& key, const Runtime::Value& value) { f(key.As<std::string>(), value); });
    }

    // The inner map itself, not a copy; a replacement must map strings to objects.
    const Runtime::DictionaryPtr& Data() const noexcept { return data_; }
    void SetData(Runtime::DictionaryPtr data);

    std::string ToString() const override { return "Dbase"; }

    static Runtime::DictionaryPtr CreateMap(int32_t capacity = 0);

private:
    template <class T> static T Convert(const Runtime::Value& v);
    template <class E> static E ParseEnum(const std::string& text);

    Runtime::DictionaryPtr data_;
};

template <class E> E Dbase::ParseEnum(const std::string& text) {
    if (auto* member = Runtime::TypeOf<E>().FindEnumMember(std::string_view(text)))
        return static_cast<E>(member->value);
    std::string_view digits(text);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::underlying_type_t<E> number{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw Runtime::Exception("Requested value '" + text + "' was not found.",
                                 Runtime::ExceptionKind::Argument);
    return static_cast<E>(number);
}

template <class T> T Dbase::Convert(const Runtime::Value& v) {
    if constexpr (std::is_enum_v<T>) {
        if (v.Is<std::string>())
            return ParseEnum<T>(v.As<std::string>());
        if (v.Is<std::underlying_type_t<T>>())
            return static_cast<T>(v.As<std::underlying_type_t<T>>());
        return v.As<T>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (v.Is<int32_t>())
            return static_cast<float>(v.As<int32_t>());
        if (v.Is<double>())
            return static_cast<float>(v.As<double>());
        return v.As<float>();
    } else if constexpr (IsVector<T>::value) {
        auto array = v.As<Runtime::ArrayPtr>();
        if (!array)
            return T{};
        T items;
        items.reserve(static_cast<size_t>(array->Length()));
        for (const auto& item : array->Items())
            items.push_back(item.As<typename T::value_type>());
        return items;
    } else {
        return v.As<T>();
    }
}

template <class T> T Dbase::Get(const std::string& key) const {
    const Runtime::Value* v = data_->Find(Runtime::Value(key));
    if (!v || v->IsNull())
        return T{};
    return Convert<T>(*v);
}

template <class T> bool Dbase::TryGet(const std::string& key, T& value) const {
    const Runtime::Value* v = data_->Find(Runtime::Value(key));
    if (!v || v->IsNull()) {
        value = T{};
        return false;
    }
    if constexpr (std::is_same_v<T, Runtime::Value>)
        value = *v;
    else
        value = v->As<T>();
    return true;
}

} // namespace Orrin
