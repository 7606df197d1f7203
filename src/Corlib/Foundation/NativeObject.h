#pragma once

#include "Corlib/CorlibAPIs.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Core {

// Base of every host object that owns a handle in corlib. A handle has at most one live wrapper, found
// again through Bind. A wrapper owns its handle: Dispose frees it at once; a wrapper dropped without
// Dispose has its handle freed by the first Update after it is gone, never by its destructor, which may
// run on any thread.
class NativeObject : public Runtime::Object, protected CorlibAPIs {
    ORRIN_OBJECT_TYPE(NativeObject)
public:
    static constexpr uint32_t NIL = NVK_NO_HANDLE;

    // The handle this wrapper owns; NIL when it owns none.
    uint32_t Handle = NIL;

    NativeObject() = default;
    NativeObject(const NativeObject&) = delete;
    NativeObject& operator=(const NativeObject&) = delete;
    ~NativeObject() override = default;

    static void Init();
    // The one live wrapper of `handle`, made when there is none; none for NIL. A live wrapper of another
    // type raises an invalid-cast exception.
    template <class T> static std::shared_ptr<T> Bind(uint32_t handle);
    // Removes the entry of `handle` and frees the handle, when it has an entry.
    static void Unbind(uint32_t handle);
    // Frees the handles of wrappers that are gone.
    static void Update();
    // Frees every handle still owned, warning with their count; live wrappers lose their handle.
    static void Shutdown();

    // The number of handles with an entry, live or awaiting the next Update.
    static size_t Count();

    // Frees the handle now; a second call does nothing.
    virtual void Dispose();

    // Both must be native objects: none raises a null-reference exception and any other object an
    // invalid-cast exception. Equal when the handles are.
    bool Equals(const Runtime::Object* other) const override;
    size_t GetHashCode() const override { return static_cast<size_t>(static_cast<int32_t>(Handle)); }

protected:
    static const NativeObject& CheckNativeObject(const Runtime::Object* other);

private:
    // The live wrapper of `handle`, or none. An entry whose wrapper is gone is dropped without freeing:
    // corlib handed the handle out again and the caller's new wrapper takes it over.
    static std::shared_ptr<NativeObject> Find(uint32_t handle);
    static void Enter(uint32_t handle, const std::shared_ptr<NativeObject>& wrapper);

    static std::map<uint32_t, std::weak_ptr<NativeObject>> weakMap_;
    static std::vector<uint32_t> collected_;
};

template <class T> std::shared_ptr<T> NativeObject::Bind(uint32_t handle) {
    if (handle == NIL)
        return nullptr;
    if (auto existing = Find(handle)) {
        auto wrapper = std::dynamic_pointer_cast<T>(existing);
        if (!wrapper)
            throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
        return wrapper;
    }
    auto wrapper = std::make_shared<T>();
    wrapper->Handle = handle;
    Enter(handle, wrapper);
    return wrapper;
}

} // namespace Core
