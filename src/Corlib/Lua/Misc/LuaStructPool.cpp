/*
 * Stores each struct pushed to scripts in a holder of its own, at the slot its id names. A boxed
 * value gets its holder from the factory registered for its type, or a BoxedStruct when there is
 * none; the holder is then filled and put in its slot. Lookup hands out that same shared holder,
 * so a change made through it shows in later lookups until Remove empties the slot.
 */
#include "Corlib/Lua/Misc/LuaStructPool.h"

#include <mutex>
#include <unordered_map>

namespace Core {

namespace {

// The holder of a value type that has no typed holder: the boxed value itself, kept to its type.
class BoxedStruct final : public ILuaStruct {
public:
    explicit BoxedStruct(const Runtime::Type& type) : type_(type) {}

    const Runtime::Type& ValueType() const override { return type_; }
    Runtime::Value GetObject() const override { return value_; }
    void SetObject(const Runtime::Value& value) override {
        // Types compare by address, so a value whose type is null is refused as well.
        if (value.GetType() != &type_)
            throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
        value_ = value;
    }

private:
    const Runtime::Type& type_;
    Runtime::Value value_;
};

// Registration may happen from any binding's first use; the lookups that follow are on the main thread.
std::mutex factoriesLock;

std::unordered_map<const Runtime::Type*, LuaStructPool::HolderFactory>& Factories() {
    // Built on first use, so a registration made during static initialization finds the map ready.
    static std::unordered_map<const Runtime::Type*, LuaStructPool::HolderFactory> factories;
    return factories;
}

} // namespace

void LuaStructPool::RegisterHolder(const Runtime::Type& type, HolderFactory factory) {
    std::lock_guard lock(factoriesLock);
    // emplace keeps the first factory when a type is registered again.
    Factories().emplace(&type, factory);
}

std::shared_ptr<ILuaStruct> LuaStructPool::Add(const Runtime::Value& obj, int32_t objectId) {
    const Runtime::Type* type = obj.GetType();
    if (type == nullptr)
        Runtime::ThrowNullReference();
    return Add(obj, *type, objectId);
}

std::shared_ptr<ILuaStruct> LuaStructPool::Add(const Runtime::Value& obj, const Runtime::Type& type,
                                               int32_t objectId) {
    HolderFactory factory = nullptr;
    {
        // The lock covers only the search; the factory itself runs after its release.
        std::lock_guard lock(factoriesLock);
        auto it = Factories().find(&type);
        if (it != Factories().end())
            factory = it->second;
    }
    std::shared_ptr<ILuaStruct> holder = factory ? factory() : std::make_shared<BoxedStruct>(type);
    // Filled before it is stored: a value of another type throws here, and the slot stays as it
    // was.
    holder->SetObject(obj);
    Put(holder, objectId);
    return holder;
}

void LuaStructPool::Put(const std::shared_ptr<ILuaStruct>& holder, int32_t objectId) {
    Expand(objectId + 1);
    idToObjs_[static_cast<size_t>(objectId)] = holder;
}

std::shared_ptr<ILuaStruct> LuaStructPool::Lookup(int32_t objectId) {
    const auto* slot = Slot(objectId);
    if (slot == nullptr)
        return nullptr;
    auto holder = std::dynamic_pointer_cast<ILuaStruct>(*slot);
    if (!holder)
        ThrowInvalidCast();
    return holder;
}

void LuaStructPool::Remove(int32_t, int32_t objectId) {
    if (objectId == NULL_ID || Slot(objectId) == nullptr)
        return;
    Runtime::ObjectPtr holder = std::move(idToObjs_[static_cast<size_t>(objectId)]);
    // The slot is already empty when the local holder lets go of the object at the end of the
    // scope.
    idToObjs_[static_cast<size_t>(objectId)] = nullptr;
}

void LuaStructPool::ThrowInvalidCast() {
    throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
}

} // namespace Core
