#pragma once

#include "Corlib/CorlibAPIs.h"
#include "Corlib/Lua/Misc/ObjectIdMap.h"
#include "Runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Core {

// The storage that the object pool and the struct pool share: one slot array indexed by the VM's object
// id (one id space for every class) and, for objects only, the map back from object to id.
class LuaUdPool : protected CorlibAPIs {
public:
    static constexpr float FACTOR = 1.5f;
    static constexpr int32_t INIT_LENGTH = 1024;
    static constexpr int32_t MAX_LENGTH = 16777214;
    static constexpr int32_t NULL_ID = 0;

    LuaUdPool() = delete;

    static void Init();
    // Drops the storage, then asserts that no object was still pooled ("lua udpool object leak.
    // count={0}"); holders do not count. The storage goes even when the assertion fails, so a shutdown
    // that reports the leak still finishes.
    static void Shutdown();
    // Grows the slot array to at least `minLength` slots: to one and a half times its length, or to
    // `minLength` when that is larger, never beyond MAX_LENGTH. It never shrinks.
    static void Expand(int32_t minLength);

    static size_t Length() { return idToObjs_.size(); }
    // The number of pooled objects (holders not counted).
    static size_t ObjectCount() { return objToIds_.Size(); }

protected:
    static const Runtime::ObjectPtr* Slot(int32_t objectId);

    static std::vector<Runtime::ObjectPtr> idToObjs_;
    static ObjectIdMap objToIds_;
};

} // namespace Core
