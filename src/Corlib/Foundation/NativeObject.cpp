/*
 * Tracks which wrapper owns which corlib handle, in a static map from handle to weak pointer. Bind
 * goes through Find and Enter; Dispose and Update both end in Unbind, which frees a handle only
 * while it has an entry. Shutdown empties the map and frees what is left.
 */
#include "Corlib/Foundation/NativeObject.h"

#include "Foundation/Diagnostics.h"

namespace Core {

using Orrin::Diagnostics;

ORRIN_DEFINE_OBJECT_TYPE(NativeObject, "NativeObject", Runtime::Object)

std::map<uint32_t, std::weak_ptr<NativeObject>> NativeObject::weakMap_;
std::vector<uint32_t> NativeObject::collected_;

void NativeObject::Init() {
    weakMap_.clear();
    collected_.clear();
}

std::shared_ptr<NativeObject> NativeObject::Find(uint32_t handle) {
    auto it = weakMap_.find(handle);
    if (it == weakMap_.end())
        return nullptr;
    if (auto wrapper = it->second.lock())
        return wrapper;
    weakMap_.erase(it);
    return nullptr;
}

void NativeObject::Enter(uint32_t handle, const std::shared_ptr<NativeObject>& wrapper) {
    weakMap_[handle] = wrapper;
}

void NativeObject::Unbind(uint32_t handle) {
    if (handle == NIL)
        return;
    auto it = weakMap_.find(handle);
    if (it == weakMap_.end())
        return;
    // Erased before the free, so even if the free raises, a second Unbind finds no entry and
    // cannot free the handle again.
    weakMap_.erase(it);
    nvkNativeObject_Free(handle);
}

void NativeObject::Update() {
    // Handles are gathered first and freed afterwards, because Unbind erases from the map and
    // would invalidate this iteration. If a free raises, the handles after it keep their entries
    // and the next Update gathers them again.
    for (const auto& [handle, wrapper] : weakMap_) {
        if (wrapper.expired())
            collected_.push_back(handle);
    }
    // Cleared even when a free raises, so no handle is freed twice by a later update.
    std::vector<uint32_t> handles;
    handles.swap(collected_);
    for (uint32_t handle : handles)
        Unbind(handle);
}

void NativeObject::Shutdown() {
    // With the entries moved out, an Unbind during the loop finds nothing to free twice.
    auto entries = std::move(weakMap_);
    weakMap_.clear();
    collected_.clear();
    if (!entries.empty())
        Diagnostics::LogWarn("{0} objects not disposed when shutdown", entries.size());
    for (const auto& [handle, weak] : entries) {
        if (auto wrapper = weak.lock())
            wrapper->Handle = NIL;
        if (handle != NIL) {
            nvkNativeObject_Free(handle);
            Diagnostics::LogWarn("native object freed when shutdown. handle={0}", handle);
        }
    }
}

size_t NativeObject::Count() {
    return weakMap_.size();
}

void NativeObject::Dispose() {
    if (Handle == NIL)
        return;
    uint32_t handle = Handle;
    // Cleared before the free, so a repeated or nested Dispose returns at the check above.
    Handle = NIL;
    Unbind(handle);
}

const NativeObject& NativeObject::CheckNativeObject(const Runtime::Object* other) {
    if (other == nullptr)
        Runtime::ThrowNullReference();
    auto* native = dynamic_cast<const NativeObject*>(other);
    if (native == nullptr)
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    return *native;
}

bool NativeObject::Equals(const Runtime::Object* other) const {
    // Two wrappers that own no handle both hold NIL and so compare equal.
    return Handle == CheckNativeObject(other).Handle;
}

} // namespace Core
