/*
 * Checks the arguments of a Lua call for the binding functions and turns failures into errors. A
 * function with several signatures first calls the ARGN() that takes no count, which stores the
 * argument count and class ids in static state; IS_ARG then tests parameters against that record.
 * The typed reads go to the Lua stack itself and end in one of the Bad... errors when a value does
 * not fit. ERROR passes a caught exception's text to Lua.
 */
#include "Corlib/Lua/Vovu/VovuBase.h"

#include "Foundation/Diagnostics.h"
#include "Runtime/Format.h"

namespace Core {

int32_t VovuBase::stackArgNum_ = 0;
// One slot more than the limit, so Lua's indices, which start at 1, are used unshifted.
std::array<int32_t, VovuBase::MAX_STACK_ARG_NUM + 1> VovuBase::stackArgIds_{};

// Compares the live stack only and leaves the record alone, so IS_ARG after this overload would
// still test an earlier call's arguments.
void VovuBase::ARGN(int32_t argn) {
    int32_t top = Lua::GetTop();
    if (top != argn)
        Orrin::Diagnostics::RaiseException("Argument missmatch, expect {0}, got {1}", argn, top);
}

int32_t VovuBase::ARGN() {
    QueryStackArgumentTypes();
    return stackArgNum_;
}

void VovuBase::QueryStackArgumentTypes() {
    stackArgNum_ = Lua::GetTop();
    for (int32_t i = 1; i <= stackArgNum_; ++i) {
        int32_t classId = Lua::GetClassId(i);
        // The record holds 64 arguments; a longer call fails here, before any signature is tried.
        if (i > MAX_STACK_ARG_NUM)
            throw Runtime::Exception(
                Runtime::Format("Index was outside the bounds of the array. index={0}, length={1}", i,
                                MAX_STACK_ARG_NUM + 1),
                Runtime::ExceptionKind::IndexOutOfRange);
        stackArgIds_[i] = classId;
    }
}

bool VovuBase::IS_ARG(int32_t index, int32_t classId) {
    // Slots past the current count keep ids from earlier calls: after five arguments and then two,
    // slots 3 to 5 are stale, and this test hides them.
    if (index < 1 || index > stackArgNum_ || index > MAX_STACK_ARG_NUM)
        return false;
    // A System.Object parameter takes any recorded argument, nil included. The None check keeps an
    // unset symbol id from matching everything.
    if (classId == LuaSymbol::SystemObjectId && classId != LuaClassId::None)
        return true;
    int32_t recorded = stackArgIds_[index];
    if (recorded == classId)
        return true;
    // Integer kinds are interchangeable here: a recorded Int32 passes for UInt8. Overloads that
    // differ only in integer width are therefore decided by the order of their tests.
    if (classId >= LuaClassId::Char && classId <= LuaClassId::UInt64)
        return recorded >= LuaClassId::Char && recorded <= LuaClassId::UInt64;
    if (classId == LuaClassId::Float || classId == LuaClassId::Double)
        return recorded >= LuaClassId::Char && recorded <= LuaClassId::Double;
    // A light-userdata parameter takes only a light userdata, which the recorded id already answered.
    if (classId == LuaClassId::LightUserData)
        return false;
    if (classId < LuaClassId::Count)
        return false;
    // Nil fits every class id from Count upward, so it cannot tell two such overloads apart.
    if (recorded == LuaClassId::Nil)
        return true;
    // Asks the live stack, not the record, so the arguments must still be in place.
    return Lua::IsUserData(index, classId, true);
}

void VovuBase::BadType(int32_t index, int32_t expectedClassId) {
    Orrin::Diagnostics::RaiseException("Bad type of argument {0}, expect '{1}', got '{2}'.", index,
                                       Lua::ClassIdToName(expectedClassId), Lua::GetClassName(index));
}

void VovuBase::BadSystemType(int32_t index) {
    Orrin::Diagnostics::RaiseException("Bad type of argument {0}, expect '{1}(System.Type)', got '{2}'.",
                                       index, Lua::ClassIdToName(LuaClassId::Int32),
                                       Lua::GetClassName(index));
}

void VovuBase::BadEnum(int32_t index) {
    Orrin::Diagnostics::RaiseException("Bad type of argument {0}, expect '{1}(System.Enum)', got '{2}'.",
                                       index, Lua::ClassIdToName(LuaClassId::Int32),
                                       Lua::GetClassName(index));
}

const Runtime::Type* VovuBase::GET_SYSTEM_TYPE(int32_t index) {
    const Runtime::Type* type = nullptr;
    // A read that succeeds with a null type is refused too, so callers never get null.
    if (!Lua::TryGetSystemType(index, type) || type == nullptr)
        BadSystemType(index);
    return type;
}

Runtime::Value VovuBase::GET(int32_t index, const Runtime::Type& type) {
    Runtime::Value value;
    if (!Lua::TryGetMixed(index, type, value))
        BadType(index, LuaSymbol::GetClassId(type));
    return value;
}

Runtime::Value VovuBase::INVOKE(std::string_view name, Runtime::Value& self,
                                std::span<const Runtime::Type* const> types,
                                std::span<Runtime::Value> arguments) {
    // An empty receiver, an unmatched method and differing counts all end in the same null
    // reference error.
    const Runtime::Type* type = self.GetType();
    const Runtime::Method* method = type ? type->GetMethod(name, types) : nullptr;
    if (method == nullptr || types.size() != arguments.size())
        Runtime::ThrowNullReference();
    return method->invoke(self, arguments);
}

int32_t VovuBase::ERROR(const std::exception& e) noexcept {
    try {
        Lua::RaiseException(Runtime::FullTextOf(e));
    } catch (...) {
        // Formatting the text failed (no memory): the call still fails, with the bare message.
        Lua::RaiseException(e.what());
    }
    return 0;
}

int32_t VovuBase::ERROR(std::exception_ptr e) noexcept {
    try {
        Lua::RaiseException(Runtime::FullTextOf(e));
    } catch (...) {
        // An exception_ptr offers no what() to fall back on, hence the fixed text.
        Lua::RaiseException("Exception: unknown exception");
    }
    return 0;
}

int32_t VovuBase::THROW_EXCEPTION(const std::string& content) {
    Orrin::Diagnostics::RaiseException(content);
}

} // namespace Core
