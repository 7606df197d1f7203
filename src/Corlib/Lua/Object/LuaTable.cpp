/*
 * Reads entries of a script table through three parallel families of native entry points: Find
 * takes a path, Lookup a string key and Get an integer index. A typed read passes its entry point
 * to a shared template, which calls it, asserts a nonzero status and converts the output value. An
 * untyped read first asks for the entry's type, then uses the typed read of the same family, so it
 * crosses into the VM twice.
 */
#include "Corlib/Lua/Object/LuaTable.h"

#include "Corlib/Lua/Object/LuaFunction.h"
#include "Foundation/Diagnostics.h"

namespace Core {

using Orrin::Diagnostics;

ORRIN_DEFINE_OBJECT_TYPE(LuaTable, "LuaTable", LuaValue)

namespace {

// The three read families differ only in their entry points and key type; each read below takes the
// family's entry point for its kind.
template <class Entry, class Key> bool ReadBool(const Entry& entry, uint32_t table, const Key& key) {
    // The entry point writes a bool as a 32-bit integer, so the output variable must be that wide;
    // any nonzero value counts as true.
    int32_t value = 0;
    Diagnostics::Assert(entry(table, key, &value) != 0);
    return value != 0;
}

template <class Entry, class Key> double ReadNumber(const Entry& entry, uint32_t table, const Key& key) {
    // The initial zero is only a placeholder: a failed status raises at the assertion before it
    // can be returned.
    double value = 0;
    Diagnostics::Assert(entry(table, key, &value) != 0);
    return value;
}

template <class Entry, class Key> std::string ReadString(const Entry& entry, uint32_t table, const Key& key) {
    const char* value = nullptr;
    // The status is tested first, and the pointer as well, because constructing a std::string from
    // null is undefined.
    Diagnostics::Assert(entry(table, key, &value) != 0 && value != nullptr);
    // The characters are copied, so the caller's string does not depend on how long the VM keeps
    // its buffer.
    return std::string(value);
}

template <class T, class Entry, class Key>
std::shared_ptr<T> ReadHandle(const Entry& entry, uint32_t table, const Key& key) {
    // T only selects the wrapper class and is not checked here against the value. Each caller must
    // therefore pair it with the entry point of the same kind, as FindTable does with LuaTable.
    uint32_t handle = NativeObject::NIL;
    Diagnostics::Assert(entry(table, key, &handle) != 0);
    return NativeObject::Bind<T>(handle);
}

} // namespace

// No assertion guards the type queries, so callers can probe an entry here before choosing a typed
// read that would raise.
LuaType LuaTable::FindType(const std::string& path) const {
    return static_cast<LuaType>(nvkLuaTable_FindType(Handle, path.c_str()));
}
// The pointer from c_str() stays valid for the whole native call, because the caller's string
// outlives it.
bool LuaTable::FindBool(const std::string& path) const {
    return ReadBool(nvkLuaTable_FindBool, Handle, path.c_str());
}
double LuaTable::FindNumber(const std::string& path) const {
    return ReadNumber(nvkLuaTable_FindNumber, Handle, path.c_str());
}
std::string LuaTable::FindString(const std::string& path) const {
    return ReadString(nvkLuaTable_FindString, Handle, path.c_str());
}
std::shared_ptr<LuaTable> LuaTable::FindTable(const std::string& path) const {
    return ReadHandle<LuaTable>(nvkLuaTable_FindTable, Handle, path.c_str());
}
std::shared_ptr<LuaFunction> LuaTable::FindFunction(const std::string& path) const {
    return ReadHandle<LuaFunction>(nvkLuaTable_FindFunction, Handle, path.c_str());
}

LuaType LuaTable::LookupType(const std::string& key) const {
    return static_cast<LuaType>(nvkLuaTable_LookupType(Handle, key.c_str()));
}
bool LuaTable::LookupBool(const std::string& key) const {
    return ReadBool(nvkLuaTable_LookupBool, Handle, key.c_str());
}
double LuaTable::LookupNumber(const std::string& key) const {
    return ReadNumber(nvkLuaTable_LookupNumber, Handle, key.c_str());
}
std::string LuaTable::LookupString(const std::string& key) const {
    return ReadString(nvkLuaTable_LookupString, Handle, key.c_str());
}
std::shared_ptr<LuaTable> LuaTable::LookupTable(const std::string& key) const {
    return ReadHandle<LuaTable>(nvkLuaTable_LookupTable, Handle, key.c_str());
}
std::shared_ptr<LuaFunction> LuaTable::LookupFunction(const std::string& key) const {
    return ReadHandle<LuaFunction>(nvkLuaTable_LookupFunction, Handle, key.c_str());
}

// This family passes the index by value, so the shared templates are instantiated with an integer
// key instead of a C string.
LuaType LuaTable::GetType(int32_t index) const {
    return static_cast<LuaType>(nvkLuaTable_GetType(Handle, index));
}
bool LuaTable::GetBool(int32_t index) const {
    return ReadBool(nvkLuaTable_GetBool, Handle, index);
}
double LuaTable::GetNumber(int32_t index) const {
    return ReadNumber(nvkLuaTable_GetNumber, Handle, index);
}
std::string LuaTable::GetString(int32_t index) const {
    return ReadString(nvkLuaTable_GetString, Handle, index);
}
std::shared_ptr<LuaTable> LuaTable::GetTable(int32_t index) const {
    return ReadHandle<LuaTable>(nvkLuaTable_GetTable, Handle, index);
}
std::shared_ptr<LuaFunction> LuaTable::GetFunction(int32_t index) const {
    return ReadHandle<LuaFunction>(nvkLuaTable_GetFunction, Handle, index);
}

// Asking for the type first keeps the typed read's assertion from firing on an entry of another
// kind. A new case needs the typed read that matches its type, or the assertion will raise.
Runtime::Value LuaTable::Find(const std::string& path) const {
    switch (FindType(path)) {
    case LuaType::Bool:
        return Runtime::Value(FindBool(path));
    case LuaType::Number:
        // Numbers are always boxed as double, so a script value of 3 comes back as 3.0 and not as
        // an integer.
        return Runtime::Value(FindNumber(path));
    case LuaType::String:
        return Runtime::Value(FindString(path));
    case LuaType::Table:
        return Runtime::Value(FindTable(path));
    case LuaType::Function:
        return Runtime::Value(FindFunction(path));
    default:
        return Runtime::Value();
    }
}

// Follows the same steps as Find, but each read must stay in the Lookup family, so that the type
// query and the value read treat the key alike.
Runtime::Value LuaTable::Lookup(const std::string& key) const {
    switch (LookupType(key)) {
    case LuaType::Bool:
        return Runtime::Value(LookupBool(key));
    case LuaType::Number:
        return Runtime::Value(LookupNumber(key));
    case LuaType::String:
        return Runtime::Value(LookupString(key));
    case LuaType::Table:
        return Runtime::Value(LookupTable(key));
    case LuaType::Function:
        return Runtime::Value(LookupFunction(key));
    default:
        return Runtime::Value();
    }
}

Runtime::Value LuaTable::Get(int32_t index) const {
    switch (GetType(index)) {
    case LuaType::Bool:
        return Runtime::Value(GetBool(index));
    case LuaType::Number:
        return Runtime::Value(GetNumber(index));
    case LuaType::String:
        return Runtime::Value(GetString(index));
    case LuaType::Table:
        return Runtime::Value(GetTable(index));
    case LuaType::Function:
        return Runtime::Value(GetFunction(index));
    // A type without a case gives an empty Value instead of raising, unlike the typed reads.
    default:
        return Runtime::Value();
    }
}

} // namespace Core
