/*
 * Wraps corlib's nvkLua_ calls in typed C++ operations for registering classes and members,
 * reading and pushing stack values, and compiling scripts. Most native calls return a status where
 * nonzero means success. TryGet functions hand that status to the caller, while Get functions,
 * pushes and most registrations assert it. Functions, tables and generic values cross as uint32
 * handles: a read wraps the handle in a host object, and a push sends the object's Handle back.
 */
#include "Corlib/Lua/LuaStack.h"

#include "Corlib/Foundation/NativeObject.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Object/LuaValue.h"
#include "Foundation/Diagnostics.h"

namespace Core {

using Orrin::Diagnostics;

// Null text becomes none, because building a std::string from a null pointer is undefined. The
// result is a copy and does not depend on the native buffer afterwards.
std::optional<std::string> LuaStack::CopyString(const char* text) {
    if (text == nullptr)
        return std::nullopt;
    return std::string(text);
}

void LuaStack::AssertRead(bool ok) {
    Diagnostics::Assert(ok);
}

std::string LuaStack::GetRootPath() {
    return CopyString(nvkLua_GetRootPath()).value_or(std::string());
}

// Being noexcept, it must let nothing escape: a std::exception is caught and reported here, so a
// caller may use it from its own error handling.
void LuaStack::RaiseException(const std::string& message) noexcept {
    try {
        nvkLua_RaiseException(message.c_str());
    } catch (const std::exception& e) {
        // Only a missing corlib can fail here, and the caller is already on its error path.
        Diagnostics::ReportException(e, "Lua.RaiseException");
    }
}

void LuaStack::BeginModule(const std::string& moduleName) {
    Diagnostics::Assert(nvkLua_BeginModule(moduleName.c_str()) != 0);
}

// The id comes back unasserted, unlike the status of the neighbouring calls, so checking it is up
// to the caller. A null baseName is passed on as it is.
int32_t LuaStack::RegisterClass(const std::string& className, const char* baseName) {
    return nvkLua_RegisterClass(className.c_str(), baseName);
}

void LuaStack::BeginStaticMethod(int32_t classId) {
    Diagnostics::Assert(nvkLua_BeginStaticMethod(classId) != 0);
}

void LuaStack::BeginStaticMethod(const std::string& className) {
    Diagnostics::Assert(nvkLua_BeginStaticMethodByName(className.c_str()) != 0);
}

void LuaStack::BeginObjectMethod(int32_t classId) {
    Diagnostics::Assert(nvkLua_BeginObjectMethod(classId) != 0);
}

void LuaStack::BeginObjectMethod(const std::string& className) {
    Diagnostics::Assert(nvkLua_BeginObjectMethodByName(className.c_str()) != 0);
}

void LuaStack::RegisterFunction(const std::string& name, LuaFuncPInvoke function) {
    Diagnostics::Assert(nvkLua_RegisterFunction(name.c_str(), function) != 0);
}

void LuaStack::RegisterVariable(const std::string& name, LuaFuncPInvoke varGet, LuaFuncPInvoke varSet) {
    Diagnostics::Assert(nvkLua_RegisterVariable(name.c_str(), varGet, varSet) != 0);
}

void LuaStack::RegisterIndexopr(LuaFuncPInvoke oprGet, LuaFuncPInvoke oprSet) {
    Diagnostics::Assert(nvkLua_RegisterIndexopr(oprGet, oprSet) != 0);
}

void LuaStack::RegisterConstantBool(const std::string& name, bool value) {
    Diagnostics::Assert(nvkLua_RegisterConstantBool(name.c_str(), value ? 1 : 0) != 0);
}

void LuaStack::RegisterConstantInteger(const std::string& name, int64_t value) {
    Diagnostics::Assert(nvkLua_RegisterConstantInteger(name.c_str(), value) != 0);
}

void LuaStack::RegisterConstantNumber(const std::string& name, double value) {
    Diagnostics::Assert(nvkLua_RegisterConstantNumber(name.c_str(), value) != 0);
}

void LuaStack::RegisterConstantString(const std::string& name, const std::string& value) {
    Diagnostics::Assert(nvkLua_RegisterConstantString(name.c_str(), value.c_str()) != 0);
}

// Registers the pointer value itself, not what it points to, so the pointee has to outlive any use
// made of the pointer.
void LuaStack::RegisterConstantLightUserData(const std::string& name, void* value) {
    Diagnostics::Assert(nvkLua_RegisterConstantLightUserData(name.c_str(), value) != 0);
}

// A null name comes back as an empty string, so callers cannot tell the two apart.
std::string LuaStack::GetClassName(int32_t index) {
    return CopyString(nvkLua_GetClassName(index)).value_or(std::string());
}

std::string LuaStack::ClassIdToName(int32_t classId) {
    return CopyString(nvkLua_ClassIdToName(classId)).value_or(std::string());
}

bool LuaStack::TryGetBool(int32_t index, bool& value) {
    int32_t flag = 0;
    bool ok = nvkLua_GetBool(index, &flag) != 0;
    // Written on failure as well: false, unless the native call changed the flag.
    value = flag != 0;
    return ok;
}

bool LuaStack::TryGetChar(int32_t index, char16_t& value) {
    int16_t unit = 0;
    bool ok = nvkLua_GetInt16(index, &unit) != 0;
    // Characters travel as signed 16-bit integers. U+FFFF arrives as -1, and the step through
    // uint16_t restores 65535.
    value = static_cast<char16_t>(static_cast<uint16_t>(unit));
    return ok;
}

bool LuaStack::TryGetString(int32_t index, std::optional<std::string>& value) {
    const char* text = nullptr;
    int32_t length = 0;
    bool ok = nvkLua_GetString(index, &text, &length) != 0;
    // Decided by the text alone, not by the status, so a successful read can still give none. A
    // length of 0 with non-null text gives an empty string rather than none.
    if (text == nullptr || length < 0)
        value.reset();
    else
        value.emplace(text, static_cast<size_t>(length));
    return ok;
}

namespace {

// Shared by the function and table reads. The handle is bound only after a successful read; on
// failure the output is reset to null, dropping whatever the caller's pointer held.
template <class T, class Entry>
bool ReadHandle(const Entry& entry, int32_t index, std::shared_ptr<T>& value) {
    uint32_t handle = NativeObject::NIL;
    bool ok = entry(index, &handle) != 0;
    value = ok ? NativeObject::Bind<T>(handle) : nullptr;
    return ok;
}

} // namespace

bool LuaStack::TryGetFunction(int32_t index, std::shared_ptr<LuaFunction>& value) {
    return ReadHandle(nvkLua_GetFunction, index, value);
}

bool LuaStack::TryGetTable(int32_t index, std::shared_ptr<LuaTable>& value) {
    return ReadHandle(nvkLua_GetTable, index, value);
}

bool LuaStack::TryGetValue(int32_t index, std::shared_ptr<LuaValue>& value) {
    uint32_t handle = NativeObject::NIL;
    bool ok = nvkLua_GetValue(index, &handle) != 0;
    // Goes through LuaValue::Create instead of ReadHandle, which would bind the handle to one
    // fixed type.
    value = ok ? LuaValue::Create(handle) : nullptr;
    return ok;
}

bool LuaStack::TryGetEnum(int32_t index, const Runtime::Type& enumType, Runtime::Value& value) {
    int32_t number = 0;
    bool ok = TryGetInt32(index, number);
    // Keeps the address of enumType, so the type must outlive the value. A failed read still
    // stores an enumeration value, not null; only the returned flag tells them apart.
    value = Runtime::Value(Runtime::EnumValue{&enumType, number});
    return ok;
}

std::shared_ptr<LuaFunction> LuaStack::GetFunction(int32_t index) {
    std::shared_ptr<LuaFunction> value;
    AssertRead(TryGetFunction(index, value));
    return value;
}

std::shared_ptr<LuaTable> LuaStack::GetTable(int32_t index) {
    std::shared_ptr<LuaTable> value;
    AssertRead(TryGetTable(index, value));
    return value;
}

std::shared_ptr<LuaValue> LuaStack::GetValue(int32_t index) {
    std::shared_ptr<LuaValue> value;
    AssertRead(TryGetValue(index, value));
    return value;
}

Runtime::Value LuaStack::GetEnum(int32_t index, const Runtime::Type& enumType) {
    Runtime::Value value;
    AssertRead(TryGetEnum(index, enumType, value));
    return value;
}

// Range check for enumerations wider than 32 bits. 2147483647 passes, while 2147483648 throws an
// overflow exception instead of wrapping to -2147483648.
int32_t LuaStack::EnumToInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw Runtime::Exception("Value was either too large or too small for an Int32.",
                                 Runtime::ExceptionKind::Overflow);
    return static_cast<int32_t>(value);
}

void LuaStack::PushNil() {
    Diagnostics::Assert(nvkLua_PushNil() != 0);
}
void LuaStack::Push(bool value) {
    Diagnostics::Assert(nvkLua_PushBool(value ? 1 : 0) != 0);
}
void LuaStack::Push(char16_t value) {
    // The reverse of TryGetChar: 65535 is sent as -1, with the same 16 bits.
    Diagnostics::Assert(nvkLua_PushInt16(static_cast<int16_t>(value)) != 0);
}
void LuaStack::Push(int8_t value) {
    Diagnostics::Assert(nvkLua_PushInt8(value) != 0);
}
void LuaStack::Push(int16_t value) {
    Diagnostics::Assert(nvkLua_PushInt16(value) != 0);
}
void LuaStack::Push(int32_t value) {
    Diagnostics::Assert(nvkLua_PushInt32(value) != 0);
}
void LuaStack::Push(int64_t value) {
    Diagnostics::Assert(nvkLua_PushInt64(value) != 0);
}
void LuaStack::Push(uint8_t value) {
    Diagnostics::Assert(nvkLua_PushUInt8(value) != 0);
}
void LuaStack::Push(uint16_t value) {
    Diagnostics::Assert(nvkLua_PushUInt16(value) != 0);
}
void LuaStack::Push(uint32_t value) {
    Diagnostics::Assert(nvkLua_PushUInt32(value) != 0);
}
void LuaStack::Push(uint64_t value) {
    Diagnostics::Assert(nvkLua_PushUInt64(value) != 0);
}
void LuaStack::Push(float value) {
    Diagnostics::Assert(nvkLua_PushFloat(value) != 0);
}
void LuaStack::Push(double value) {
    Diagnostics::Assert(nvkLua_PushDouble(value) != 0);
}
void LuaStack::Push(const std::string& value) {
    Diagnostics::Assert(nvkLua_PushString(value.c_str()) != 0);
}
// Without this overload a string literal would pick Push(bool), since pointer to bool is a
// standard conversion and ranks ahead of building a std::string.
void LuaStack::Push(const char* value) {
    Diagnostics::Assert(nvkLua_PushString(value) != 0);
}
void LuaStack::Push(void* value) {
    Diagnostics::Assert(nvkLua_PushLightUserData(value) != 0);
}
// Takes a reference, as do the table and value overloads, so a caller holding an empty shared_ptr
// must use PushNil instead of dereferencing it.
void LuaStack::Push(const LuaFunction& value) {
    Diagnostics::Assert(nvkLua_PushFunction(value.Handle) != 0);
}
void LuaStack::Push(const LuaTable& value) {
    Diagnostics::Assert(nvkLua_PushTable(value.Handle) != 0);
}
void LuaStack::Push(const LuaValue& value) {
    Diagnostics::Assert(nvkLua_PushValue(value.Handle) != 0);
}

// Failure is an ordinary result here, not an assertion: the native call returns a handle rather
// than a status, and NIL means that nothing was compiled. Callers should test the returned bool
// before using the function.
bool LuaStack::Compile(const std::string& path, std::shared_ptr<LuaFunction>& function) {
    uint32_t handle = nvkLua_Compile(path.c_str());
    function = NativeObject::Bind<LuaFunction>(handle);
    return handle != NativeObject::NIL;
}

bool LuaStack::CompileText(const std::string& buffer, const std::string& chunkName,
                           std::shared_ptr<LuaFunction>& function) {
    uint32_t handle = nvkLua_CompileText(buffer.c_str(), chunkName.c_str());
    function = NativeObject::Bind<LuaFunction>(handle);
    return handle != NativeObject::NIL;
}

// The handle is bound without a check or an assertion, and each call asks corlib again rather than
// caching the table.
std::shared_ptr<LuaTable> LuaStack::GetGlobalTable() {
    return NativeObject::Bind<LuaTable>(nvkLua_GetGlobalTable());
}

std::shared_ptr<LuaTable> LuaStack::GetRegistryTable() {
    return NativeObject::Bind<LuaTable>(nvkLua_GetRegistryTable());
}

} // namespace Core
