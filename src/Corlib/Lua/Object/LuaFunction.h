#pragma once

#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaValue.h"
#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Core {

class LuaTable;

// A script function by handle, and the call protocol over it: BeginCall, the pushes, Call, the
// GetReturn reads by negative index, EndCall. Calls of one function may nest (a callback whose script
// makes the same callback run again): each BeginCall keeps its own mark and EndCall ends the innermost.
// A script error inside a call stays in the VM; the call returns normally.
class LuaFunction : public LuaValue {
    ORRIN_OBJECT_TYPE(LuaFunction)
public:
    void BeginCall() { m_Top.push_back(Lua::BeginCall(Handle)); }
    // Ends the innermost call begun on this object and returns the stack to its mark.
    void EndCall();
    void Call(int32_t nargs, int32_t nres) { Lua::ProtectedCall(nargs, nres); }

    // The push of the value's own kind when the facade has one, else the mixed push.
    template <class T> void Push(const T& value) {
        if constexpr (requires { Lua::Push(value); })
            Lua::Push(value);
        else
            Lua::PushMixed(Runtime::Value::From(value));
    }
    void Push(const Runtime::Value& value) { Lua::PushMixed(value); }
    template <class T>
    requires std::is_enum_v<T>
    void PushEnum(T value) { Lua::PushEnum(value); }
    void Push(const Runtime::Type& type) { Lua::Push(type); }
    void PushObject(const Runtime::ObjectPtr& value) { Lua::PushObject(value); }
    template <class T> void PushStruct(const T& value) { Lua::PushStruct(value); }

    bool GetReturnBool(int32_t index) const { return Lua::GetBool(index); }
    char16_t GetReturnChar(int32_t index) const { return Lua::GetChar(index); }
    int8_t GetReturnInt8(int32_t index) const { return Lua::GetInt8(index); }
    int16_t GetReturnInt16(int32_t index) const { return Lua::GetInt16(index); }
    int32_t GetReturnInt32(int32_t index) const { return Lua::GetInt32(index); }
    int64_t GetReturnInt64(int32_t index) const { return Lua::GetInt64(index); }
    uint8_t GetReturnUInt8(int32_t index) const { return Lua::GetUInt8(index); }
    uint16_t GetReturnUInt16(int32_t index) const { return Lua::GetUInt16(index); }
    uint32_t GetReturnUInt32(int32_t index) const { return Lua::GetUInt32(index); }
    uint64_t GetReturnUInt64(int32_t index) const { return Lua::GetUInt64(index); }
    float GetReturnFloat(int32_t index) const { return Lua::GetFloat(index); }
    double GetReturnDouble(int32_t index) const { return Lua::GetDouble(index); }
    std::optional<std::string> GetReturnString(int32_t index) const { return Lua::GetString(index); }
    std::shared_ptr<LuaFunction> GetReturnFunction(int32_t index) const { return Lua::GetFunction(index); }
    std::shared_ptr<LuaTable> GetReturnTable(int32_t index) const { return Lua::GetTable(index); }
    std::shared_ptr<LuaValue> GetReturnValue(int32_t index) const { return Lua::GetValue(index); }
    template <class T>
    requires std::is_enum_v<T> T GetReturnEnum(int32_t index)
    const { return Lua::GetEnum<T>(index); }
    // None for an id that no type has.
    const Runtime::Type* GetReturnType(int32_t index) const;
    template <class T> std::shared_ptr<T> GetReturnObject(int32_t index) const {
        return Lua::GetObject<T>(index);
    }
    template <class T> T GetReturnStruct(int32_t index) const { return Lua::GetStruct<T>(index)->Value; }
    // The mixed read of any kind, asserted; the math kinds come back as the engine's values.
    template <class T> T GetReturn(int32_t index) const { return Lua::Get<T>(index); }

    // Calls with no arguments and no results.
    void Execute();
    // Calls with the arguments, each through the mixed push, and no results. A push that fails ends the
    // call and raises; the function is then not called.
    void ExecuteV(std::span<const Runtime::Value> args);
    void ExecuteV(std::initializer_list<Runtime::Value> args) {
        ExecuteV(std::span<const Runtime::Value>(args.begin(), args.size()));
    }

    // The adapters through which the function serves as a host callback. Each reports an exception of its
    // own steps through Diagnostics::ReportException and returns normally; the stack is back at its mark.
    void OrrinAction();
    // The text, the character index and the added character; the script's character, or 0 after a report.
    char16_t InputField_OnValidateInput(const std::string& text, int32_t charIndex, char16_t addedChar);
    void Camera_CameraCallback(const Runtime::ObjectPtr& camera);
    void OnTweenCompletedFunc(bool success);
    void OnResourceRequestLoadedCallback(const Runtime::ObjectPtr& request);
    void OnSdkLoginCallback(bool success);
    void OnTriggerEnterCallback(const Runtime::ObjectPtr& other);
    void OnTriggerStayCallback(const Runtime::ObjectPtr& other);
    void OnTriggerExitCallback(const Runtime::ObjectPtr& other);
    void OnUSliderEventListener(float value);

private:
    // Runs one adapter call: pushes, the protected call with `nres` results, then `read`.
    template <class PushArgs, class ReadResults>
    void Adapt(int32_t nres, PushArgs&& push, ReadResults&& read);
    void AdaptObject(const Runtime::ObjectPtr& value);

    // The marks of the calls begun and not yet ended, innermost last.
    std::vector<int32_t> m_Top;
};

} // namespace Core
