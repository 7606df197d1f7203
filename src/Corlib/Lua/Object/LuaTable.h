#pragma once

#include "Corlib/Lua/Object/LuaValue.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>

namespace Core {

class LuaFunction;

// A script table by handle, read by path ("a.b[2].c", the syntax is corlib's), by string key or by
// integer index. The typed reads raise "Assert failed" when the entry is missing or of another kind; the
// untyped reads give a bool, a double, a string, a table or a function, and none for any other kind.
class LuaTable : public LuaValue {
    ORRIN_OBJECT_TYPE(LuaTable)
public:
    LuaType FindType(const std::string& path) const;
    bool FindBool(const std::string& path) const;
    double FindNumber(const std::string& path) const;
    std::string FindString(const std::string& path) const;
    std::shared_ptr<LuaTable> FindTable(const std::string& path) const;
    std::shared_ptr<LuaFunction> FindFunction(const std::string& path) const;
    Runtime::Value Find(const std::string& path) const;

    LuaType LookupType(const std::string& key) const;
    bool LookupBool(const std::string& key) const;
    double LookupNumber(const std::string& key) const;
    std::string LookupString(const std::string& key) const;
    std::shared_ptr<LuaTable> LookupTable(const std::string& key) const;
    std::shared_ptr<LuaFunction> LookupFunction(const std::string& key) const;
    Runtime::Value Lookup(const std::string& key) const;
    Runtime::Value operator[](const std::string& key) const { return Lookup(key); }

    // The index goes to the VM unchanged.
    LuaType GetType(int32_t index) const;
    bool GetBool(int32_t index) const;
    double GetNumber(int32_t index) const;
    std::string GetString(int32_t index) const;
    std::shared_ptr<LuaTable> GetTable(int32_t index) const;
    std::shared_ptr<LuaFunction> GetFunction(int32_t index) const;
    Runtime::Value Get(int32_t index) const;
    Runtime::Value operator[](int32_t index) const { return Get(index); }
};

} // namespace Core
