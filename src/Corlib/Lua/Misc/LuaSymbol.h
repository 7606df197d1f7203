#pragma once

#include "Runtime/Type.h"

#include <cstdint>
#include <unordered_map>

namespace Core {

// The two-way table between host types and class ids. Types are folded by LuaTypeHelp before the
// lookup, so every enumeration reads as Int32 and every list as "List"; a type not in the table reads
// as class id 0.
class LuaSymbol {
public:
    LuaSymbol() = delete;

    // The class id of the root object type ("Object"); 0 until it registers. Kept across Shutdown: the
    // binding that set it keeps its id for the life of the process.
    static int32_t SystemObjectId;

    // Both tables with the builtin kinds: ids 2 to 16 and 20 to 34.
    static void Init();
    static void Shutdown();

    // A type or id already present raises a duplicate-key exception. Registering the root object type
    // sets SystemObjectId; a value type also gets its struct holder.
    static void Add(const Runtime::Type& classType, int32_t classId);
    template <class T> static void Add(int32_t classId);

    static int32_t GetClassId(const Runtime::Type& classType);
    // Kept per T until the table next changes, for the reads and pushes of bound functions.
    template <class T> static int32_t GetClassId() {
        static uint64_t seen = 0;
        static int32_t classId = 0;
        if (seen != generation_) {
            classId = GetClassId(Runtime::TypeOf<T>());
            seen = generation_;
        }
        return classId;
    }
    // None for an id no type has.
    static const Runtime::Type* GetType(int32_t classId);

private:
    // Changes with every change of the table; never 0, so a cache that has seen nothing is stale.
    static uint64_t generation_;
    static std::unordered_map<const Runtime::Type*, int32_t> typeToIds_;
    static std::unordered_map<int32_t, const Runtime::Type*> idToTypes_;
};

} // namespace Core

#include "Corlib/Lua/Misc/LuaStructPool.h"

template <class T> void Core::LuaSymbol::Add(int32_t classId) {
    if constexpr (std::is_copy_constructible_v<T> && !std::is_enum_v<T> &&
                  !std::is_base_of_v<Runtime::Object, T>) {
        if (Runtime::TypeOf<T>().IsValueType())
            LuaStructPool::RegisterHolder<T>();
    }
    Add(Runtime::TypeOf<T>(), classId);
}
