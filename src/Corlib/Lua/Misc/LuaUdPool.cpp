/*
 * Stores pooled objects in a slot array indexed by id, beside a reverse map from object to id.
 */
#include "Corlib/Lua/Misc/LuaUdPool.h"

#include "Foundation/Diagnostics.h"

#include <algorithm>

namespace Core {

using Orrin::Diagnostics;

std::vector<Runtime::ObjectPtr> LuaUdPool::idToObjs_;
ObjectIdMap LuaUdPool::objToIds_;

void LuaUdPool::Init() {
    objToIds_.Clear();
    idToObjs_.assign(INIT_LENGTH, nullptr);
}

void LuaUdPool::Shutdown() {
    // The count is read before Clear() resets it to zero, so the assertion below still sees the
    // leak.
    size_t count = objToIds_.Size();
    // Moved out first: releasing the last reference to a pooled object may run code that reaches the pool.
    auto objects = std::move(idToObjs_);
    idToObjs_.clear();
    objToIds_.Clear();
    objects.clear();
    Diagnostics::Assert(count == 0, "lua udpool object leak. count={0}", count);
}

void LuaUdPool::Expand(int32_t minLength) {
    auto length = static_cast<int32_t>(idToObjs_.size());
    if (length >= minLength)
        return;
    Diagnostics::Assert(minLength < MAX_LENGTH + 1);
    // From 1024 slots, a request for 1025 gives 1536 and one for 2000 gives 2000.
    auto candidate = static_cast<int32_t>(static_cast<float>(length) * FACTOR);
    int32_t newLength = candidate < minLength ? minLength : std::min(candidate, MAX_LENGTH);
    idToObjs_.resize(static_cast<size_t>(newLength));
}

const Runtime::ObjectPtr* LuaUdPool::Slot(int32_t objectId) {
    // Ids out of range and empty slots both give null. The returned pointer refers into the
    // vector, so an Expand that grows it invalidates the pointer.
    if (objectId <= NULL_ID || static_cast<size_t>(objectId) >= idToObjs_.size())
        return nullptr;
    const auto& slot = idToObjs_[static_cast<size_t>(objectId)];
    return slot ? &slot : nullptr;
}

} // namespace Core
