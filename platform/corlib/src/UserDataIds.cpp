/*
 * Hands out object ids that index entries_, each entry holding a class and a serial. Released ids
 * come back through free_, and the new serial from each Acquire tells the next object from the
 * last one under that id. Slot 0 is never used, so 0 can mean no id.
 */
#include "UserDataIds.h"

#include "Log.h"
#include "UserDataLayout.h"

namespace nvk {

void UserDataIds::Install(lua_State* L) {
    lua_createtable(L, 0, 0);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    weakRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

int32_t UserDataIds::Acquire(int32_t classId, uint32_t& serial) {
    int32_t id;
    if (!free_.Empty()) {
        id = free_.TakeSmallest();
    } else {
        if (LargestId() >= MAX_ID)
            return 0;
        entries_.emplace_back();
        id = LargestId();
    }
    serial = nextSerial_++;
    // After wrapping past 4294967295 the counter skips 0, the serial of a free entry.
    if (nextSerial_ == 0)
        nextSerial_ = 1;
    entries_[id] = Entry{classId, serial};
    return id;
}

void UserDataIds::Release(int32_t id) noexcept {
    if (!IsLive(id))
        return;
    // Cleared before the insert, so the id is dead even when free_ cannot take it back.
    entries_[id] = Entry{};
    if (!free_.Insert(id))
        Log::Warning("object id list is full; the id is not reused");
}

bool UserDataIds::IsLive(int32_t id) const noexcept {
    return id > 0 && id < static_cast<int32_t>(entries_.size()) && entries_[id].classId != 0;
}

} // namespace nvk
