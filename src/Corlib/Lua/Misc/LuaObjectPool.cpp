/*
 * Keeps two views of the pooled objects in step, slots indexed by id that own the objects and a
 * map from object address back to id, with each change made to both.
 */
#include "Corlib/Lua/Misc/LuaObjectPool.h"

#include "Corlib/Lua/Misc/ILuaStruct.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Foundation/Diagnostics.h"

#include <utility>

namespace Core {

using Orrin::Diagnostics;

void LuaObjectPool::Add(const Runtime::ObjectPtr& obj, int32_t objectId) {
    if (!obj)
        return;
    // Ids index the slots directly, so id 7 needs at least 8 of them.
    Expand(objectId + 1);
    idToObjs_[static_cast<size_t>(objectId)] = obj;
    objToIds_.Set(obj.get(), objectId);
}

Runtime::ObjectPtr LuaObjectPool::Lookup(int32_t objectId) {
    const auto* slot = Slot(objectId);
    return slot ? *slot : nullptr;
}

void LuaObjectPool::Remove(int32_t, int32_t objectId) {
    const auto* slot = Slot(objectId);
    if (slot == nullptr)
        return;
    // Kept alive here until it is unmapped; its destructor may re-enter the pool.
    Runtime::ObjectPtr obj = std::move(idToObjs_[static_cast<size_t>(objectId)]);
    objToIds_.Erase(obj.get(), objectId);
}

void LuaObjectPool::OnObjectIdChanged(int32_t classId, int32_t oldObjectId, int32_t newObjectId) {
    // A copy rather than a slot pointer: it keeps the object alive once the old slot is cleared,
    // even if Expand moves the slots.
    Runtime::ObjectPtr item = Lookup(oldObjectId);
    Diagnostics::Assert(item != nullptr && classId == LuaSymbol::GetClassId(item->GetType()));
    Expand(newObjectId + 1);
    idToObjs_[static_cast<size_t>(oldObjectId)] = nullptr;
    idToObjs_[static_cast<size_t>(newObjectId)] = item;
    objToIds_.Set(item.get(), newObjectId);
}

} // namespace Core
