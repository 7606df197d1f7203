#pragma once

#include "Runtime/Array.h"
#include "Runtime/List.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

// What the core bindings do with the engine's containers: engine results become script arrays of the
// member's own element type, and a script's array or list handed to the engine must hold exactly the
// element type the member expects, else the host's invalid-cast failure is raised before anything is
// read or written.
class CoreContainers {
public:
    CoreContainers() = delete;

    template <class T> static Runtime::ArrayPtr Objects(const std::vector<std::shared_ptr<T>>& items) {
        return Objects(items, Runtime::TypeOf<T>());
    }
    template <class T>
    static Runtime::ArrayPtr Objects(const std::vector<std::shared_ptr<T>>& items,
                                     const Runtime::Type& elementType) {
        std::vector<Runtime::Value> values;
        values.reserve(items.size());
        for (const auto& item : items)
            values.emplace_back(item);
        return Runtime::Array::FromValues(elementType, std::move(values));
    }
    template <class T> static Runtime::ArrayPtr Values(const std::vector<T>& items) {
        std::vector<Runtime::Value> values;
        values.reserve(items.size());
        for (const T& item : items)
            values.push_back(Runtime::Value::From(item));
        return Runtime::Array::FromValues(Runtime::TypeOf<T>(), std::move(values));
    }

    // The script's array or list, checked; null raises a null reference.
    static Runtime::Array& ArrayOf(const Runtime::ArrayPtr& array, const Runtime::Type& elementType);
    static Runtime::List& ListOf(const Runtime::ListPtr& list, const Runtime::Type& elementType);
    template <class T> static std::vector<T> Items(const Runtime::ArrayPtr& array) {
        Runtime::Array& checked = ArrayOf(array, Runtime::TypeOf<T>());
        std::vector<T> items;
        items.reserve(static_cast<size_t>(checked.Length()));
        for (const Runtime::Value& value : checked.Items())
            items.push_back(value.As<T>());
        return items;
    }

    // The types a script's array of types names.
    static std::vector<const Runtime::Type*> Types(const Runtime::ArrayPtr& array);

    // A type argument; the read of a type never gives null, but a member must not trust that.
    static const Runtime::Type& TypeArg(const Runtime::Type* type);
};

} // namespace Core
