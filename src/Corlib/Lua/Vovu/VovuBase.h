#pragma once

#include "Corlib/CorlibAPIs.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"

#include "Runtime/Exception.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

// The base of every binding class: the argument record and its tests for overload choice, the typed
// reads that raise the script's error texts, the pushes, the release of userdata, and the conversion of
// a failure into a Lua error. Everything is static and runs on the main thread; the record is one
// process-wide state that every ARGN() overwrites.
class VovuBase : public CorlibAPIs {
public:
    using LuaFuncPInvoke = nvkLuaFunction;

    static constexpr const char* L_USERDEF_ID = "__id";
    static constexpr const char* L_USERDEF_TYPE = "__type";
    static constexpr const char* L_USERDEF_CALL = "__event_call";
    static constexpr const char* L_USERDEF_GC = "__event_gc";
    static constexpr const char* L_USERDEF_TOSTR = "__event_tostring";
    static constexpr const char* L_USERDEF_UNM = "__event_unm";
    static constexpr const char* L_USERDEF_ADD = "__event_add";
    static constexpr const char* L_USERDEF_SUB = "__event_sub";
    static constexpr const char* L_USERDEF_MUL = "__event_mul";
    static constexpr const char* L_USERDEF_DIV = "__event_div";
    static constexpr const char* L_USERDEF_MOD = "__event_mod";
    static constexpr const char* L_USERDEF_LT = "__event_lt";
    static constexpr const char* L_USERDEF_LE = "__event_le";
    static constexpr const char* L_USERDEF_EQ = "__event_eq";
    static constexpr const char* L_USERDEF_GETI = "__geti";
    static constexpr const char* L_USERDEF_SETI = "__seti";
    static constexpr int32_t MAX_STACK_ARG_NUM = 64;

    VovuBase() = delete;

    // The count of a name with one signature: raises "Argument missmatch, expect {0}, got {1}".
    static void ARGN(int32_t argn);
    // Records the count and the class id of every argument, for the tests below; returns the count.
    static int32_t ARGN();
    static void QueryStackArgumentTypes();
    static int32_t StackArgNum() noexcept { return stackArgNum_; }
    static int32_t StackArgId(int32_t index) noexcept {
        return index >= 1 && index <= MAX_STACK_ARG_NUM ? stackArgIds_[index] : LuaClassId::None;
    }

    // The test of a recorded argument against a parameter's class id.
    static bool IS_ARG(int32_t index, int32_t classId);
    static bool IS(int32_t index, int32_t classId) { return IS_ARG(index, classId); }
    static bool IS_BOOL(int32_t index) { return IS_ARG(index, LuaClassId::Bool); }
    static bool IS_CHAR(int32_t index) { return IS_ARG(index, LuaClassId::Char); }
    static bool IS_INT8(int32_t index) { return IS_ARG(index, LuaClassId::Int8); }
    static bool IS_INT16(int32_t index) { return IS_ARG(index, LuaClassId::Int16); }
    static bool IS_INT32(int32_t index) { return IS_ARG(index, LuaClassId::Int32); }
    static bool IS_INT64(int32_t index) { return IS_ARG(index, LuaClassId::Int64); }
    static bool IS_UINT8(int32_t index) { return IS_ARG(index, LuaClassId::UInt8); }
    static bool IS_UINT16(int32_t index) { return IS_ARG(index, LuaClassId::UInt16); }
    static bool IS_UINT32(int32_t index) { return IS_ARG(index, LuaClassId::UInt32); }
    static bool IS_UINT64(int32_t index) { return IS_ARG(index, LuaClassId::UInt64); }
    static bool IS_FLOAT(int32_t index) { return IS_ARG(index, LuaClassId::Float); }
    static bool IS_DOUBLE(int32_t index) { return IS_ARG(index, LuaClassId::Double); }
    static bool IS_STRING(int32_t index) { return IS_ARG(index, LuaClassId::String); }
    static bool IS_FUNCTION(int32_t index) { return IS_ARG(index, LuaClassId::Function); }
    static bool IS_TABLE(int32_t index) { return IS_ARG(index, LuaClassId::Table); }
    static bool IS_LIGHTUSERDATA(int32_t index) { return IS_ARG(index, LuaClassId::LightUserData); }
    static bool IS_SYSTEM_TYPE(int32_t index) { return IS_ARG(index, LuaClassId::Int32); }
    static bool IS_ENUM(int32_t index) { return IS_ARG(index, LuaClassId::Int32); }
    // A type the class-id table knows by its id; else a host type or an enumeration passes any integer.
    template <class T> static bool IS(int32_t index);

    // Raises "Bad type of argument {0}, expect '{1}', got '{2}'." for the argument at `index`.
    [[noreturn]] static void BadType(int32_t index, int32_t expectedClassId);
    [[noreturn]] static void BadSystemType(int32_t index);
    [[noreturn]] static void BadEnum(int32_t index);
    // A read that reports failure becomes the bad-type error.
    static void CheckRead(bool ok, int32_t index, int32_t expectedClassId) {
        if (!ok)
            BadType(index, expectedClassId);
    }

    static const Runtime::Type* GET_SYSTEM_TYPE(int32_t index);
    template <class T>
    requires std::is_enum_v<T>
    static T GET_ENUM(int32_t index) {
        T value{};
        if (!Lua::TryGetEnum(index, value))
            BadEnum(index);
        return value;
    }

    // The mixed read of the argument as `type`: an element, key or value of a container. An object or
    // struct of another class raises the bad-type text; a plain or math kind of another kind fails the
    // read's own assertion.
    static Runtime::Value GET(int32_t index, const Runtime::Type& type);

    // Calls the public method `name` of the receiver's run-time type whose parameters accept the
    // run-time types of the arguments. A nil argument has no run-time type, so nothing matches it and
    // the call raises a null reference, as a method that was not found does.
    static Runtime::Value INVOKE(std::string_view name, Runtime::Value& self,
                                 std::span<Runtime::Value> arguments) {
        return Runtime::Type::InvokeMember(name, self, arguments);
    }
    template <class... A>
    static Runtime::Value INVOKE(std::string_view name, Runtime::Object& obj, A&&... args) {
        Runtime::Value self(obj.shared_from_this());
        std::array<Runtime::Value, sizeof...(A)> arguments{Runtime::Value(std::forward<A>(args))...};
        return Runtime::Type::InvokeMember(name, self, arguments);
    }
    // The same with the method chosen by its parameter types; an out parameter's value is left in its
    // argument.
    static Runtime::Value INVOKE(std::string_view name, Runtime::Value& self,
                                 std::span<const Runtime::Type* const> types,
                                 std::span<Runtime::Value> arguments);

    // Releases the userdata at index 1: what "__event_gc" of a class calls.
    static void DESTROY_OBJECT(int32_t classId) { Lua::DeleteObject(1, classId); }
    static void DESTROY_STRUCT(int32_t classId) { Lua::DeleteStruct(1, classId); }

    // Raises the exception's full text as the Lua error of the call; returns 0 results.
    static int32_t ERROR(const std::exception& e) noexcept;
    static int32_t ERROR(std::exception_ptr e) noexcept;
    [[noreturn]] static int32_t THROW_EXCEPTION(const std::string& content);

    // Our generated functions are plain native functions already: the address is the function's own.
    static LuaFuncPInvoke GetFunctionPtr(LuaFuncPInvoke func) noexcept { return func; }

private:
    static int32_t stackArgNum_;
    static std::array<int32_t, MAX_STACK_ARG_NUM + 1> stackArgIds_;
};

template <class T> bool VovuBase::IS(int32_t index) {
    if (index < 1 || index > stackArgNum_)
        return false;
    int32_t classId = LuaSymbol::GetClassId<T>();
    if (classId != LuaClassId::None)
        return IS_ARG(index, classId);
    int32_t recorded = stackArgIds_[index];
    bool isTypeOrEnum = std::is_same_v<T, Runtime::Type> || std::is_enum_v<T>;
    return isTypeOrEnum && recorded >= LuaClassId::Char && recorded <= LuaClassId::UInt64;
}

} // namespace Core
