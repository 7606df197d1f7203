#pragma once

#include "FreeIdSet.h"

#include <lua.hpp>

#include <cstdint>
#include <vector>

namespace nvk {

// Object ids of registered-class userdata: one id space for all classes, smallest free id first. An id stays
// taken until nvkLua_DeleteUserData, whatever happens to its userdata, so it is never handed out twice.
class UserDataIds {
public:
    static constexpr int32_t MAX_ID = 16777213;
    static_assert(MAX_ID < FreeIdSet::ID_BOUND);

    // Creates the weak id -> userdata table.
    void Install(lua_State* L);
    int WeakTableRef() const noexcept { return weakRef_; }

    // A fresh id for an object of `classId`, or 0 when every id is taken.
    int32_t Acquire(int32_t classId, uint32_t& serial);
    void Release(int32_t id) noexcept;
    bool IsLive(int32_t id) const noexcept;
    int32_t ClassOf(int32_t id) const noexcept { return IsLive(id) ? entries_[id].classId : 0; }
    uint32_t SerialOf(int32_t id) const noexcept { return IsLive(id) ? entries_[id].serial : 0; }
    int32_t LargestId() const noexcept { return static_cast<int32_t>(entries_.size()) - 1; }
    // Whether `id` is live for an object of `classId` made with `serial`: what a userdata's header must
    // repeat to stand for the object.
    bool Names(int32_t id, int32_t classId, uint32_t serial) const noexcept {
        if (id <= 0 || id >= static_cast<int32_t>(entries_.size()))
            return false;
        const Entry& entry = entries_[static_cast<size_t>(id)];
        return entry.classId != 0 && entry.classId == classId && entry.serial == serial;
    }

private:
    struct Entry {
        int32_t classId = 0; // 0: free
        uint32_t serial = 0;
    };

    int weakRef_ = LUA_NOREF;
    std::vector<Entry> entries_{1};
    FreeIdSet free_;
    uint32_t nextSerial_ = 1;
};

} // namespace nvk
