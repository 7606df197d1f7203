#pragma once

#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Runtime/Array.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

// The array-valued shader properties of the material and shader bindings: a script's list or array of
// values handed to the engine, and the engine's values put into a script's list. The container must hold
// exactly the property's element type (else the host's invalid-cast failure), and a missing one is refused
// before anything changes.
class PropertyArrays {
public:
    PropertyArrays() = delete;

    template <class T> static std::vector<T> Items(const Runtime::ListPtr& values) {
        Runtime::List& list = CoreContainers::ListOf(Checked(values), Runtime::TypeOf<T>());
        return Read<T>(list.Items());
    }
    template <class T> static std::vector<T> Items(const Runtime::ArrayPtr& values) {
        Runtime::Array& array = CoreContainers::ArrayOf(Checked(values), Runtime::TypeOf<T>());
        return Read<T>(array.Items());
    }

    // The list's content becomes the values, in place of what it held.
    template <class T> static void Fill(const Runtime::ListPtr& values, const std::vector<T>& items) {
        Runtime::List& list = CoreContainers::ListOf(Checked(values), Runtime::TypeOf<T>());
        list.Clear();
        for (const T& item : items)
            list.Add(Runtime::Value::From(item));
    }

private:
    template <class P> static const P& Checked(const P& values) {
        if (!values)
            throw Runtime::Exception("Value cannot be null.\nParameter name: values",
                                     Runtime::ExceptionKind::ArgumentNull);
        return values;
    }
    template <class T> static std::vector<T> Read(const std::vector<Runtime::Value>& values) {
        std::vector<T> items;
        items.reserve(values.size());
        for (const Runtime::Value& value : values)
            items.push_back(value.As<T>());
        return items;
    }
};

} // namespace Core
