/*
 * Runs script functions from host code, either step by step through the marks in m_Top or as one
 * whole call. The whole calls keep their mark in a local guard, so they leave m_Top alone and can
 * run between a caller's own BeginCall and EndCall. The callback adapters share Adapt, which
 * pushes arguments, calls, reads results and reports exceptions instead of letting them reach the
 * host.
 */
#include "Corlib/Lua/Object/LuaFunction.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Foundation/Diagnostics.h"

#include <exception>

namespace Core {

using Orrin::Diagnostics;

ORRIN_DEFINE_OBJECT_TYPE(LuaFunction, "LuaFunction", LuaValue)

namespace {

// Ends a call at its own mark on every path, also when what ran inside it raised.
class CallEnd {
public:
    explicit CallEnd(int32_t mark) : mark_(mark) {}
    CallEnd(const CallEnd&) = delete;
    CallEnd& operator=(const CallEnd&) = delete;
    ~CallEnd() { Lua::EndCall(mark_); }

private:
    int32_t mark_;
};

} // namespace

void LuaFunction::EndCall() {
    Diagnostics::Assert(!m_Top.empty());
    int32_t mark = m_Top.back();
    // The mark leaves the list before the VM call, so m_Top already describes the enclosing call
    // when Lua::EndCall runs.
    m_Top.pop_back();
    Lua::EndCall(mark);
}

const Runtime::Type* LuaFunction::GetReturnType(int32_t index) const {
    // The script hands a type back as its integer class id, which the symbol table turns into the
    // host type.
    return LuaSymbol::GetType(Lua::GetInt32(index));
}

void LuaFunction::Execute() {
    CallEnd end(Lua::BeginCall(Handle));
    Lua::ProtectedCall(0, 0);
}

void LuaFunction::ExecuteV(std::span<const Runtime::Value> args) {
    CallEnd end(Lua::BeginCall(Handle));
    // Arguments go on in span order. If a push throws, the guard still returns the stack to the
    // mark.
    for (const auto& arg : args)
        Lua::PushMixed(arg);
    Lua::ProtectedCall(static_cast<int32_t>(args.size()), 0);
}

template <class PushArgs, class ReadResults>
void LuaFunction::Adapt(int32_t nres, PushArgs&& push, ReadResults&& read) {
    // The guard stands outside the try block, so an exception is reported first and the stack is
    // cut back afterwards.
    CallEnd end(Lua::BeginCall(Handle));
    try {
        // The push step returns how many values it pushed; this must equal the real number, since
        // the call takes it as its argument count.
        int32_t nargs = push();
        Lua::ProtectedCall(nargs, nres);
        read();
    } catch (const std::exception& e) {
        Diagnostics::ReportException(e);
    } catch (...) {
        Diagnostics::ReportException(std::current_exception());
    }
}

void LuaFunction::AdaptObject(const Runtime::ObjectPtr& value) {
    // Capturing by reference is enough, because Adapt runs the lambdas before it returns.
    Adapt(
        0,
        [&] {
            Lua::PushObject(value);
            return 1;
        },
        [] {});
}

void LuaFunction::OrrinAction() {
    Adapt(
        0, [] { return 0; }, [] {});
}

char16_t LuaFunction::InputField_OnValidateInput(const std::string& text, int32_t charIndex,
                                                 char16_t addedChar) {
    char16_t result = 0;
    // One result is requested, so index -1 names it. It is read before the guard ends the call,
    // while it is still on the stack; if a step throws first, the result stays 0.
    Adapt(
        1,
        [&] {
            Lua::Push(text);
            Lua::Push(charIndex);
            Lua::Push(addedChar);
            return 3;
        },
        [&] { result = Lua::GetChar(-1); });
    return result;
}

void LuaFunction::Camera_CameraCallback(const Runtime::ObjectPtr& camera) {
    AdaptObject(camera);
}

void LuaFunction::OnTweenCompletedFunc(bool success) {
    Adapt(
        0,
        [&] {
            Lua::Push(success);
            return 1;
        },
        [] {});
}

void LuaFunction::OnResourceRequestLoadedCallback(const Runtime::ObjectPtr& request) {
    AdaptObject(request);
}

void LuaFunction::OnSdkLoginCallback(bool success) {
    Adapt(
        0,
        [&] {
            Lua::Push(success);
            return 1;
        },
        [] {});
}

void LuaFunction::OnTriggerEnterCallback(const Runtime::ObjectPtr& other) {
    AdaptObject(other);
}

void LuaFunction::OnTriggerStayCallback(const Runtime::ObjectPtr& other) {
    AdaptObject(other);
}

void LuaFunction::OnTriggerExitCallback(const Runtime::ObjectPtr& other) {
    AdaptObject(other);
}

void LuaFunction::OnUSliderEventListener(float value) {
    Adapt(
        0,
        [&] {
            Lua::Push(value);
            return 1;
        },
        [] {});
}

} // namespace Core
