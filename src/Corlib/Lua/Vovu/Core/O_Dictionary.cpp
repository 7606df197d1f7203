/*
 * Binds the host's dictionaries to one script class for all key and value types. Script arguments
 * are first read as the types of the dictionary at hand, by Key and Val, and the operation is then
 * invoked by name through Call. TryGetValue has its own path, which Get shares.
 */
#include "Corlib/Lua/Vovu/Core/O_Dictionary.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Runtime/Array.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <array>

namespace Core {

int32_t O_Dictionary::ID = -1;

namespace {

using Binder::Arg;
using Binder::Out;
using Runtime::Dictionary;

// Reads the script argument as this dictionary's key type; Val does the same for values.
Runtime::Value Key(const Dictionary& d, Arg key) {
    return VovuBase::GET(key.Index, O_Dictionary::GET_TKEY(d));
}
Runtime::Value Val(const Dictionary& d, Arg value) {
    return VovuBase::GET(value.Index, O_Dictionary::GET_TVAL(d));
}

// The name must be the operation's exact name, with properties under their accessors: "get_Count",
// "set_Item". A misspelt one still compiles.
Runtime::Value Call(Dictionary& d, std::string_view name, auto&&... args) {
    return VovuBase::INVOKE(name, d, args...);
}

// The try-get chosen by its parameter types, since its out argument starts as nil and so has no
// run-time type; the value is left in `value`, the type's default when the key is absent.
bool TryGetValue(Dictionary& d, Arg key, Runtime::Value& value) {
    // shared_from_this makes self share ownership of the dictionary, which must therefore already
    // be held by a shared_ptr.
    Runtime::Value self(d.shared_from_this());
    std::array<const Runtime::Type*, 2> types{&O_Dictionary::GET_TKEY(d), &O_Dictionary::GET_TVAL(d)};
    // Same order as types: the key, then the slot the call fills.
    std::array<Runtime::Value, 2> arguments{Key(d, key), Runtime::Value()};
    bool found = VovuBase::INVOKE("TryGetValue", self, types, arguments).As<bool>();
    // The result is read back from the argument array, whether or not the key was found.
    value = std::move(arguments[1]);
    return found;
}

} // namespace

void O_Dictionary::Bind() {
    using namespace Binder;
    using Runtime::Type;
    ObjectClass<Dictionary>(NAME, O_Object::NAME, ID)
        .Factory([](const Type* key, const Type* value) { return Dictionary::Create(*key, *value); },
                 [](const Type* key, const Type* value, int32_t capacity) {
                     return Dictionary::Create(*key, *value, capacity);
                 })
        .CountedRelease()
        .Property("Count", [](Dictionary& d) { return Call(d, "get_Count").As<int32_t>(); })
        .Method("Add", [](Dictionary& d, Arg key, Arg value) { Call(d, "Add", Key(d, key), Val(d, value)); })
        .Method("Get",
                [](Dictionary& d, Arg key) {
                    Runtime::Value value;
                    // A missing key gives nil, not the default. With integer values, Get on an
                    // absent key returns nil, while the script's TryGetValue returns false
                    // together with 0.
                    return TryGetValue(d, key, value) ? value : Runtime::Value();
                })
        .Method("Set",
                [](Dictionary& d, Arg key, Arg value) { Call(d, "set_Item", Key(d, key), Val(d, value)); })
        .Method("Clear", [](Dictionary& d) { Call(d, "Clear"); })
        .Method("ContainsKey",
                [](Dictionary& d, Arg key) { return Call(d, "ContainsKey", Key(d, key)).As<bool>(); })
        .Method("ContainsValue",
                [](Dictionary& d, Arg value) { return Call(d, "ContainsValue", Val(d, value)).As<bool>(); })
        .Method("TryGetValue", [](Dictionary& d, Arg key,
                                  Out<Runtime::Value>& value) { return TryGetValue(d, key, value.Value); })
        .Method("Remove", [](Dictionary& d, Arg key) { return Call(d, "Remove", Key(d, key)).As<bool>(); })
        .Method("GetKeys", [](Dictionary& d) { return Call(d, "get_Keys"); })
        .Method("GetValues", [](Dictionary& d) { return Call(d, "get_Values"); })
        .Method("GetEnumerator",
                [](Dictionary& d) { return Call(d, "GetEnumerator").As<Runtime::DictionaryEnumerator>(); })
        .End();
}

} // namespace Core
