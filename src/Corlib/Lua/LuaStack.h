#pragma once

#include "Corlib/CorlibAPIs.h"
#include "Corlib/Lua/LuaType.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Core {

class LuaFunction;
class LuaTable;
class LuaValue;

// The plain layer of the VM facade: chunks, calls, registration, the raw stack, queries, and typed reads
// and pushes of the plain kinds and of script values held by handle. Every operation acts on the VM's
// current stack. The asserted forms raise "Assert failed" when corlib refuses; the TryGet forms report it.
class LuaStack : public CorlibAPIs {
public:
    // A host function callable from scripts: receives the VM state and returns the number of results.
    using LuaFuncPInvoke = nvkLuaFunction;

    LuaStack() = delete;

    // Chunks: the steps of running a file or a text; marks are opaque.
    static int32_t BeginExecute() { return nvkLua_BeginExecute(); }
    static bool ExecuteInternal(const std::string& path) { return nvkLua_Execute(path.c_str()) != 0; }
    static bool ExecuteTextInternal(const std::string& buffer, const std::string& chunkName) {
        return nvkLua_ExecuteText(buffer.c_str(), chunkName.c_str()) != 0;
    }
    static void EndExecute(int32_t mark) { nvkLua_EndExecute(mark); }

    // Calls: begin, push the arguments, protected call, read results by negative index, end at the mark.
    static int32_t BeginCall(uint32_t function) { return nvkLua_BeginCall(function); }
    static int32_t BeginCall(int32_t index) { return nvkLua_BeginCallFromStack(index); }
    // False when the script raised an error; the VM reports it and it never reaches the host.
    static bool ProtectedCall(int32_t narg, int32_t nres) { return nvkLua_ProtectedCall(narg, nres) != 0; }
    static void EndCall(int32_t mark) { nvkLua_EndCall(mark); }

    // VM settings and errors.
    static void SetRootPath(const std::string& path) { nvkLua_SetRootPath(path.c_str()); }
    static std::string GetRootPath();
    static void EnableStackTrace(bool enabled) { nvkLua_EnableStackTrace(enabled ? 1 : 0); }
    // Turns the message into a Lua error of the script call in progress, raised once the bound function
    // that called it has returned. Never throws.
    static void RaiseException(const std::string& message) noexcept;
    static void CloseVM() { nvkLua_CloseVM(); }

    // Registration. Scopes do not nest; what is registered goes into the scope opened last.
    static void BeginModule(const std::string& moduleName);
    static void EndModule() { nvkLua_EndModule(); }
    // The id is returned as corlib gives it; the base may be registered later (null for the root class).
    static int32_t RegisterClass(const std::string& className, const char* baseName);
    static void BeginStaticMethod(int32_t classId);
    static void BeginStaticMethod(const std::string& className);
    static void EndStaticMethod() { nvkLua_EndStaticMethod(); }
    static void BeginObjectMethod(int32_t classId);
    static void BeginObjectMethod(const std::string& className);
    static void EndObjectMethod() { nvkLua_EndObjectMethod(); }
    static void RegisterFunction(const std::string& name, LuaFuncPInvoke function);
    // A null writer makes the variable read-only.
    static void RegisterVariable(const std::string& name, LuaFuncPInvoke varGet, LuaFuncPInvoke varSet);
    static void RegisterIndexopr(LuaFuncPInvoke oprGet, LuaFuncPInvoke oprSet);
    static void RegisterConstantBool(const std::string& name, bool value);
    static void RegisterConstantInteger(const std::string& name, int64_t value);
    static void RegisterConstantNumber(const std::string& name, double value);
    static void RegisterConstantString(const std::string& name, const std::string& value);
    static void RegisterConstantLightUserData(const std::string& name, void* value);

    // The raw stack.
    static int32_t GetTop() { return nvkLua_GetTop(); }
    static void SetTop(int32_t n) { nvkLua_SetTop(n); }
    static void Pop(int32_t n) { nvkLua_Pop(n); }
    static const void* GetPointer(int32_t index) { return nvkLua_GetPointer(index); }
    static bool Next(int32_t index) { return nvkLua_Next(index) != 0; }
    static void RawGet(int32_t index) { nvkLua_RawGet(index); }
    static void RawSet(int32_t index) { nvkLua_RawSet(index); }
    static void RawGetI(int32_t index, int64_t key) { nvkLua_RawGetI(index, key); }
    static void RawSetI(int32_t index, int64_t key) { nvkLua_RawSetI(index, key); }
    static void Remove(int32_t index) { nvkLua_Remove(index); }
    static int32_t GetRef(int32_t index) { return nvkLua_GetRef(index); }
    static void ReleaseRef(int32_t table, int32_t ref) { nvkLua_ReleaseRef(table, ref); }
    static void CreateTable(int32_t na, int32_t nh) { nvkLua_CreateTable(na, nh); }
    // A copy of the value at `index` on top.
    static void PushValue(int32_t index) { nvkLua_PushStackValue(index); }

    // Queries.
    static LuaType GetType(int32_t index) { return static_cast<LuaType>(nvkLua_GetType(index)); }
    // 0 (None) means no class to the host.
    static int32_t GetClassId(int32_t index) { return nvkLua_GetClassId(index); }
    static std::string GetClassName(int32_t index);
    static std::string ClassIdToName(int32_t classId);
    static int32_t ClassNameToId(const std::string& className) {
        return nvkLua_ClassNameToId(className.c_str());
    }
    static bool IsNil(int32_t index) { return nvkLua_IsNil(index) != 0; }
    static bool IsBool(int32_t index) { return nvkLua_IsBool(index) != 0; }
    static bool IsNumber(int32_t index) { return nvkLua_IsNumber(index) != 0; }
    static bool IsInteger(int32_t index) { return nvkLua_IsInteger(index) != 0; }
    static bool IsString(int32_t index) { return nvkLua_IsString(index) != 0; }
    static bool IsLightUserData(int32_t index) { return nvkLua_IsLightUserData(index) != 0; }
    static bool IsFunction(int32_t index) { return nvkLua_IsFunction(index) != 0; }
    static bool IsTable(int32_t index) { return nvkLua_IsTable(index) != 0; }
    static bool IsThread(int32_t index) { return nvkLua_IsThread(index) != 0; }
    // Userdata of the class or, with `inherit`, of a class derived from it.
    static bool IsUserData(int32_t index, int32_t classId, bool inherit) {
        return nvkLua_IsUserData(index, classId, inherit ? 1 : 0) != 0;
    }

    // Reads that report failure; on failure the value is the kind's zero or none.
    static bool TryGetBool(int32_t index, bool& value);
    // A char crosses as a signed 16-bit integer: code units from 0x8000 reach scripts as negative numbers.
    static bool TryGetChar(int32_t index, char16_t& value);
    static bool TryGetInt8(int32_t index, int8_t& value) { return Read(nvkLua_GetInt8, index, value); }
    static bool TryGetInt16(int32_t index, int16_t& value) { return Read(nvkLua_GetInt16, index, value); }
    static bool TryGetInt32(int32_t index, int32_t& value) { return Read(nvkLua_GetInt32, index, value); }
    static bool TryGetInt64(int32_t index, int64_t& value) { return Read(nvkLua_GetInt64, index, value); }
    static bool TryGetUInt8(int32_t index, uint8_t& value) { return Read(nvkLua_GetUInt8, index, value); }
    static bool TryGetUInt16(int32_t index, uint16_t& value) { return Read(nvkLua_GetUInt16, index, value); }
    static bool TryGetUInt32(int32_t index, uint32_t& value) { return Read(nvkLua_GetUInt32, index, value); }
    static bool TryGetUInt64(int32_t index, uint64_t& value) { return Read(nvkLua_GetUInt64, index, value); }
    static bool TryGetFloat(int32_t index, float& value) { return Read(nvkLua_GetFloat, index, value); }
    static bool TryGetDouble(int32_t index, double& value) { return Read(nvkLua_GetDouble, index, value); }
    // nil reads as none, with success.
    static bool TryGetString(int32_t index, std::optional<std::string>& value);
    static bool TryGetLightUserData(int32_t index, void*& value) {
        return Read(nvkLua_GetLightUserData, index, value);
    }
    // Wrapped through NativeObject::Bind: one wrapper per handle. nil reads as none, with success.
    static bool TryGetFunction(int32_t index, std::shared_ptr<LuaFunction>& value);
    static bool TryGetTable(int32_t index, std::shared_ptr<LuaTable>& value);
    static bool TryGetValue(int32_t index, std::shared_ptr<LuaValue>& value);
    // Any int32 converts, named or not.
    template <class T>
    requires std::is_enum_v<T>
    static bool TryGetEnum(int32_t index, T& value) {
        int32_t number = 0;
        bool ok = TryGetInt32(index, number);
        value = static_cast<T>(number);
        return ok;
    }
    static bool TryGetEnum(int32_t index, const Runtime::Type& enumType, Runtime::Value& value);

    // Asserted reads.
    static bool GetBool(int32_t index) { return Asserted<bool>(&LuaStack::TryGetBool, index); }
    static char16_t GetChar(int32_t index) { return Asserted<char16_t>(&LuaStack::TryGetChar, index); }
    static int8_t GetInt8(int32_t index) { return Asserted<int8_t>(&LuaStack::TryGetInt8, index); }
    static int16_t GetInt16(int32_t index) { return Asserted<int16_t>(&LuaStack::TryGetInt16, index); }
    static int32_t GetInt32(int32_t index) { return Asserted<int32_t>(&LuaStack::TryGetInt32, index); }
    static int64_t GetInt64(int32_t index) { return Asserted<int64_t>(&LuaStack::TryGetInt64, index); }
    static uint8_t GetUInt8(int32_t index) { return Asserted<uint8_t>(&LuaStack::TryGetUInt8, index); }
    static uint16_t GetUInt16(int32_t index) { return Asserted<uint16_t>(&LuaStack::TryGetUInt16, index); }
    static uint32_t GetUInt32(int32_t index) { return Asserted<uint32_t>(&LuaStack::TryGetUInt32, index); }
    static uint64_t GetUInt64(int32_t index) { return Asserted<uint64_t>(&LuaStack::TryGetUInt64, index); }
    static float GetFloat(int32_t index) { return Asserted<float>(&LuaStack::TryGetFloat, index); }
    static double GetDouble(int32_t index) { return Asserted<double>(&LuaStack::TryGetDouble, index); }
    static std::optional<std::string> GetString(int32_t index) {
        return Asserted<std::optional<std::string>>(&LuaStack::TryGetString, index);
    }
    static void* GetLightUserData(int32_t index) {
        return Asserted<void*>(&LuaStack::TryGetLightUserData, index);
    }
    static std::shared_ptr<LuaFunction> GetFunction(int32_t index);
    static std::shared_ptr<LuaTable> GetTable(int32_t index);
    static std::shared_ptr<LuaValue> GetValue(int32_t index);
    template <class T>
    requires std::is_enum_v<T>
    static T GetEnum(int32_t index) { return static_cast<T>(GetInt32(index)); }
    static Runtime::Value GetEnum(int32_t index, const Runtime::Type& enumType);

    // Asserted pushes.
    static void PushNil();
    static void Push(bool value);
    static void Push(char16_t value);
    static void Push(int8_t value);
    static void Push(int16_t value);
    static void Push(int32_t value);
    static void Push(int64_t value);
    static void Push(uint8_t value);
    static void Push(uint16_t value);
    static void Push(uint32_t value);
    static void Push(uint64_t value);
    static void Push(float value);
    static void Push(double value);
    static void Push(const std::string& value);
    // A null pointer pushes nil.
    static void Push(const char* value);
    static void Push(const std::optional<std::string>& value) { Push(value ? value->c_str() : nullptr); }
    // A light userdata.
    static void Push(void* value);
    static void Push(const LuaFunction& value);
    static void Push(const LuaTable& value);
    static void Push(const LuaValue& value);
    // A value outside the int32 range raises an overflow exception.
    template <class T>
    requires std::is_enum_v<T>
    static void PushEnum(T value) { Push(EnumToInt32(static_cast<int64_t>(value))); }

    // Script chunks loaded and not run, and the VM's root tables, by handle.
    static bool Compile(const std::string& path, std::shared_ptr<LuaFunction>& function);
    static bool CompileText(const std::string& buffer, const std::string& chunkName,
                            std::shared_ptr<LuaFunction>& function);
    static std::shared_ptr<LuaTable> GetGlobalTable();
    static std::shared_ptr<LuaTable> GetRegistryTable();

protected:
    static int32_t EnumToInt32(int64_t value);
    // A copy of a string that corlib owns; null reads as none.
    static std::optional<std::string> CopyString(const char* text);

private:
    template <class Entry, class T> static bool Read(const Entry& entry, int32_t index, T& value) {
        value = T{};
        return entry(index, &value) != 0;
    }
    template <class T, class U> static T Asserted(bool (*read)(int32_t, U&), int32_t index) {
        T value{};
        AssertRead(read(index, value));
        return value;
    }
    static void AssertRead(bool ok);
};

} // namespace Core
